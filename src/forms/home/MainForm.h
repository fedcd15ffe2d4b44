// The HUD of the home map. Opened with the ProcedureMain.
#pragma once

#include "forms/home/BranchBtn.h"
#include "forms/home/GiftButton.h"
#include "forms/widgets/TopPanel.h"
#include "framework/ui/UGuiForm.h"

#include <array>

namespace Lumbrook {

class ProcedureMain;
class TimedEvent;

class MainForm : public UGuiForm {
public:
    explicit MainForm(Mount mount);

    /// Shows the bottom bar, which the guide holds back at first.
    void ShowGameEnter() { BottomObj.SetActive(true); }

private:
    bool ClickBgClose() const override { return false; }
    void OnOpen(const Argument& userData) override;
    void OnResume() override;
    void SubscribeAll();

    void ShowTip(TipType type, bool show);
    void ShowTips();
    void ShowStarTip();
    void ShowGates();
    void ShowGifts();
    void FlyStar();

    static bool BranchIsOpen();
    static bool ActivityIsOpen();
    static void OpenForm(UIFormId id, Argument userData = {});
    /// True if the event had run out with rewards left, which are then on their way to the player.
    static bool PayIfEnded(TimedEvent& event);
    void StartBtnClick();
    void BranchBtnClick();
    void ActivityBtnClick();
    static void TaskBtnClick();

    TopPanel topPanel{Part("TopPanel")};
    Node& BottomObj = Bind("BottomObj");
    Node& LeftObj = Bind("LeftObj");
    Node& RightObj = Bind("RightObj");
    Node& BgMask = Bind("BgMask");
    Node& StartBtn = Bind("StartBtn");
    Node& RoleBtn = Bind("RoleBtn");
    Node& ShopBtn = Bind("ShopBtn");
    Node& TreasureBtn = Bind("TreasureBtn");
    Node& SignInBtn = Bind("SignInBtn");
    Node& LotteryBtn = Bind("LotteryBtn");
    /// By TipType.
    std::array<Node*, 5> Tips{&RoleBtn.Get("Tip"), &ShopBtn.Get("Tip"), &TreasureBtn.Get("Tip"), &LotteryBtn.Get("Tip"),
                              &SignInBtn.Get("Tip")};
    BranchBtn BranchGameBtn{Part("BranchGameBtn")};
    BranchBtn ActivityGameBtn{Part("ActivityGameBtn")};
    std::deque<GiftButton> GiftButtons = Each<GiftButton>("GiftButtons");
    Label& StarNumText = Bind<Label>("StarNumText");
    Image& StarTip = Bind<Image>("StarTip");
    Node& StarBtnTrans = Bind("StarBtnTrans");
    Node& StarTrans = Bind("StarTrans");

    ProcedureMain* procedureMain = nullptr;
};

} // namespace Lumbrook
