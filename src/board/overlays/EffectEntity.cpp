/*
 * Shows an effect, sets the timer that hides it unless AutoRemove says no, and attaches it to its
 * parent if it names one.
 */
#include "board/overlays/EffectEntity.h"

#include "framework/Game.h"

namespace Lumbrook {

void EffectEntity::OnShow(const Argument& userData)
{
    Entity::OnShow(userData);
    if (AutoRemove())
        Delay(StandTime(), [this] { Hide(); });
    if (const int parentId = Data<EffectData>().TaskId; parentId > 0)
        Game::Entity().AttachEntity(*this, parentId);
}

} // namespace Lumbrook
