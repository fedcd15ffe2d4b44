// The card of a companion's order, with the time that is left for it.
#pragma once

#include "board/orders/TaskDaily.h"
#include "forms/board/orders/OrderCard.h"

#include <memory>

namespace Lumbrook {

class DailyTaskView : public OrderCard {
public:
    explicit DailyTaskView(Mount mount) : OrderCard(mount, WithPortrait) { }

    /// Shows the daily order that is open now, or hides the card.
    void Init();

private:
    void OnReflash() override;
    bool Deliver(NeedImages images) override;
    Routine Leave() override;

    Label& TimeText = Bind<Label>("TimeText");
    Image& RoleImage = Bind<Image>("RoleImage");
    std::shared_ptr<TaskDaily> task;
};

} // namespace Lumbrook
