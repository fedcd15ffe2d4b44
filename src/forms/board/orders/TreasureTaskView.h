// The card of the treasure order.
#pragma once

#include "board/orders/TaskTreasure.h"
#include "forms/board/orders/OrderCard.h"

#include <memory>

namespace Lumbrook {

class TreasureTaskView : public OrderCard {
public:
    explicit TreasureTaskView(Mount mount) : OrderCard(mount, WithPortrait) { }

    /// Shows the treasure order that is open now, or hides the card. A card that is leaving does so when it has left.
    void Init();

private:
    void SetItemView();
    void OnReflash() override;
    bool Deliver(NeedImages images) override;
    Routine Leave() override;

    std::shared_ptr<TaskTreasure> task;
};

} // namespace Lumbrook
