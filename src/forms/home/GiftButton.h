// One running gift offer on the home screen.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"
#include "meta/shop/ShopGift.h"

#include <optional>

namespace Lumbrook {

class GiftButton : public View {
public:
    explicit GiftButton(Mount mount);

    void Init(const ShopGift& gift);

private:
    void Click();

    Image& Icon = Bind<Image>("Icon");
    Label& TimeText = Bind<Label>("TimeText");
    std::optional<ShopGift> shopGift;
    Job countdown;
};

} // namespace Lumbrook
