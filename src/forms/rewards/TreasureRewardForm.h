// Shows a chest and what was in it, and pays when it closes. Opened with a TreasureRewardArgs.
#pragma once

#include "forms/rewards/CollectForm.h"
#include "forms/widgets/TreasureRewardItem.h"
#include "meta/economy/PendingRewards.h"

namespace Lumbrook {

class TreasureRewardForm : public CollectForm {
public:
    using CollectForm::CollectForm;

private:
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;
    void Collect() override { CloseBtnClick(); }

    Image& treasureImg = Bind<Image>("treasureImg");
    std::deque<TreasureRewardItem> treasureRewardItemList = Each<TreasureRewardItem>("treasureRewardItemList");
    RewardTicket ticket{};
};

} // namespace Lumbrook
