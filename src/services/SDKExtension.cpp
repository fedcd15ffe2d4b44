#include "services/SDKExtension.h"

#include "engine/runtime/FormService.h"
#include "framework/Game.h"
#include "framework/ui/UIExtension.h"
#include "services/SDKComponent.h"

#include <utility>

namespace Lumbrook::SDKExtension {

void Buy(const std::string& productId, ResultCallback done)
{
    // By its serial id the overlay can be closed while it is still loading, and a late result closes no later one.
    const std::optional<int> waitForm = UIExtension::OpenUIForm(UIFormId::WaitForm);
    Game::SDK().BuyProduct(productId, [waitForm, done = std::move(done)](const std::string& id, bool ok) {
        if (waitForm)
            Game::UI().CloseUIForm(*waitForm);
        done(id, ok);
    });
}

} // namespace Lumbrook::SDKExtension
