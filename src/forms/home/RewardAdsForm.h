// Offers the treasure of a dig spot on the map for an ad. Opened with a Handle<BoxTreasureEntity>.
#pragma once

#include "forms/widgets/ItemNum.h"
#include "framework/ItemCount.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class BoxTreasureEntity;

class RewardAdsForm : public UGuiForm {
public:
    explicit RewardAdsForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void AdsBtnClick();

    Image& BoxImage = Bind<Image>("BoxImage");
    Label& TimeText = Bind<Label>("TimeText");
    std::deque<ItemNum> itemNums = Each<ItemNum>("itemNums");

    Handle<BoxTreasureEntity> treasureData;
    std::vector<ItemCount> rewards; ///< a copy, since the offer stands even if the spot vanishes meanwhile
    int Time = 0;                   ///< seconds until it does
};

} // namespace Lumbrook
