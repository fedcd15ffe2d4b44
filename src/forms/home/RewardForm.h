// Hands over what was left unclaimed when a timed event ended.
#pragma once

#include "forms/widgets/ItemNumBg.h"
#include "framework/ui/UGuiForm.h"
#include "meta/economy/PendingRewards.h"
#include "meta/events/TimedEvent.h"

namespace Lumbrook {

class RewardForm : public UGuiForm {
public:
    explicit RewardForm(Mount mount);

    /// The rewards are the player's from this call on, whatever becomes of the form.
    static void Open(std::vector<TrackReward> rewards);

private:
    struct Args {
        std::vector<TrackReward> rewards;
        RewardTicket ticket{};
    };

    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;
    void Claim();

    Widget& BgTransform = Bind<Widget>("Bg");
    std::deque<ItemNumBg> RewardViews = Each<ItemNumBg>("RewardViews");

    Args args;
    bool closing = false;
};

} // namespace Lumbrook
