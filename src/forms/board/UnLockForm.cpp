/*
 * Works out the price of the next cell on opening, and on a tap takes the diamonds before it
 * unlocks the cell.
 */
#include "forms/board/UnLockForm.h"

#include "board/BoardManager.h"
#include "framework/GameMain.h"
#include "framework/assets/SoundExtension.h"
#include "meta/economy/GameManager.h"

namespace Lumbrook {
namespace {

constexpr int FirstCellPrice = 20;
constexpr int PriceStep = 10;

} // namespace

UnLockForm::UnLockForm(Mount mount) : UGuiForm(mount)
{
    OnClick("unLockBtn", &UnLockForm::UnLockChecker);
    OnClick("CloseBtn", [this] { CloseBtnClick(); });
}

void UnLockForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    // Each cell costs 10 more than the last: index 0 gives 20 and index 3 gives 50.
    needSpend = FirstCellPrice + GameMain::Board().GetUnlockIndex() * PriceStep;
    unLockSpendTxt.SetNumber(needSpend);
}

void UnLockForm::UnLockChecker()
{
    // With a second finger on the back button, the form can outlast its board.
    if (!GameMain::Board().IsOpen())
        return Close();
    // If the payment fails, the form stays open and the board is unchanged.
    if (!GameMain::GameManager().ConsumeReward(RewardType::Diamond, needSpend, true))
        return;
    GameMain::Board().UnlockTile();
    SoundExtension::PlayUISound(SoundID::UI_CheckerUnlock);
    Close();
}

} // namespace Lumbrook
