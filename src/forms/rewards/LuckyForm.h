// The lucky wheel: nine prizes a day, drawn one at a time, first for free and then for diamonds or ads.
#pragma once

#include "forms/rewards/DailyForm.h"
#include "forms/rewards/LuckyItem.h"
#include "meta/economy/PendingRewards.h"

namespace Lumbrook {

class LuckyForm : public DailyForm {
public:
    explicit LuckyForm(Mount mount);

private:
    /// A draw that is already recorded and owed; only its showing is left.
    struct Draw {
        std::vector<int> noGet; ///< the cells that it was drawn from
        int winner = 0;         ///< a position in that list
        RewardTicket ticket{};
    };

    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;
    void InitState() override;
    void ReflashUI();
    void UpdateTime();

    void DrawBtnClick();
    void AdsBtnClick();
    /// Draws even without a form, which may have closed while an ad played.
    static void StartAnim(bool ads);
    Routine RunDraw(Draw draw);
    Routine RunHighlight(std::vector<int> animList);
    void SetSelectPos(int slot);

    std::deque<LuckyItem> Items = Each<LuckyItem>("Items");
    Label& CountText = Bind<Label>("CountText");
    Node& Btns = Bind("Btns");
    Node& FreeBtnObj = Bind("FreeBtnObj");
    Node& DiamondBtnObj = Bind("DiamondBtnObj");
    Label& DiamondText = Bind<Label>("DiamondText");
    Node& AllWonText = Bind("AllWonText");
    Node& GetCanvas = Bind("GetCanvas");

    RewardTicket prize{};
    int curSelect = 0;
    int64_t time = 0; ///< the second that the countdown shows
    bool isAnim = false;
};

} // namespace Lumbrook
