/*
 * Dresses the board screen for the mode it is opened in: one of three order panels, the buttons
 * that this mode and the player's progress allow, and the tips on them. OnOpen takes the running
 * procedure as its argument and reads the mode from it; BackBtnClick uses the same pointer to
 * leave. Tips are looked up once at opening and then follow TipChangeEventArgs, both through
 * SetTip.
 */
#include "forms/board/GameForm.h"

#include "board/BoardManager.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureGame.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/guide/GuideManager.h"
#include "meta/shop/ShopManager.h"

namespace Lumbrook {
namespace {

// Forms that need no argument get an empty one. ShopBtn passes the page to open at, and
// OpenInventory whether the guide led there.
void OpenFeature(UIFormId form, Argument argument = {})
{
    UIExtension::OpenUIForm(form, std::move(argument));
    SoundExtension::PlayUISound(SoundID::UI_Click);
}

} // namespace

GameForm::GameForm(Mount mount) : UGuiForm(mount)
{
    openFade = false;
    OnClick("ShopBtn", [] { OpenFeature(UIFormId::ShopForm, ShopType::Gift); });
    OnClick("RoleBtn", [] { OpenFeature(UIFormId::RoleForm); });
    OnClick("TreasureBtn", [] { OpenFeature(UIFormId::TreasureForm); });
    OnClick("BranchStoryBtn", [] { OpenFeature(UIFormId::BranchStoryForm); });
    OnClick("BackBtn", &GameForm::BackBtnClick);
    OnClick("InventoryBtn", &GameForm::OpenInventory);
    // Publishes the three buttons as places that other code can ask for by role, without knowing
    // this form.
    UIHelper::GameBackMainPos().Set(BackBtn);
    UIHelper::GameBagPos().Set(InventoryBtn);
    UIHelper::GameTreasurePos().Set(TreasureBtn);
}

void GameForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    // A plain pointer, not owned: the procedure must outlive the open form, as the back button
    // still calls it.
    procedureGame = userData.As<ProcedureGame*>();
    Subscribe<TipChangeEventArgs>([this](const TipChangeEventArgs& tip) { SetTip(tip.Index, tip.Show); });
    // The event carries the order, which goes to FavorForm unchanged as its opening argument.
    Subscribe<TaskDailyReflashEventArgs>(
        [](const TaskDailyReflashEventArgs& request) { UIExtension::OpenUIForm(UIFormId::FavorForm, request.Task); });

    TopPanel.Open();
    ItemInfoPanel.Open();
    OpenOrders(procedureGame->CurMode());
    InitTipState();
    InitFuncState(procedureGame->CurMode());
    GameMain::GuideManager().SetGameForm(this);
}

void GameForm::OpenOrders(GameMode mode)
{
    // Each comparison sets its own panel, so a panel left over from another mode is switched off
    // before the right one opens.
    MainTask.SetActive(mode == GameMode::Normal);
    BranchTaskPanel.SetActive(mode == GameMode::Branch);
    ActivityTask.SetActive(mode == GameMode::Activity);
    // Leaves early, so on the main board the target for rewards is not redirected to the back
    // button below.
    if (mode == GameMode::Normal)
        return MainTask.Open();

    if (mode == GameMode::Branch)
        BranchTaskPanel.Open();
    else
        ActivityTask.Open();
    // Items won during an event go to the main board, so they fly towards the way out.
    UIHelper::MainRewardPos().Set(BackBtn);
}

void GameForm::InitTipState() const
{
    SetTip(TipType::Role, GameMain::GameManager().HasRoleReward());
    SetTip(TipType::Shop, GameMain::ShopManager().HasTip());
    SetTip(TipType::Treasure, GameMain::MainUseDataManager().TreasureKeyNum() > 0);
}

void GameForm::SetTip(TipType type, bool show) const
{
    // The tip's type doubles as its index, so `Tips` must keep the order of the enum. A type
    // without an entry is ignored; a negative one would turn into a huge index and be ignored as
    // well.
    if (const auto index = static_cast<size_t>(type); index < Tips.size())
        Tips[index]->SetActive(show);
}

void GameForm::InitFuncState(GameMode mode) const
{
    const int level = GameMain::GameManager().Level();
    const bool mainBoard = mode == GameMode::Normal;
    // Hidden during the guide, so the player can't leave by this button halfway through.
    BackBtn.SetActive(!GameMain::GuideManager().IsGuide());
    // The level counts from its threshold on: a player exactly at BagOpenLevel already sees the
    // button, but on the main board alone.
    InventoryBtn.SetActive(mainBoard && level >= GameConstant::BagOpenLevel);
    RoleBtn.SetActive(mainBoard && level >= GameConstant::RoleOpenLevel);
    TreasureBtn.SetActive(mainBoard && GameMain::MainUseDataManager().TreasureIsOpen());
    // Doesn't depend on the mode, so an open shop can be reached from events too.
    ShopBtn.SetActive(GameMain::ShopManager().ShopIsOpen());
    BranchStoryBtn.SetActive(mode == GameMode::Branch);
}

void GameForm::BackBtnClick()
{
    procedureGame->GoMain();
    SoundExtension::PlayUISound(SoundID::UI_Click);
}

void GameForm::OpenInventory()
{
    // Read before ClickBag, which may move the guide on; the inventory is told what held at the
    // moment of the click.
    const bool guided = GameMain::GuideManager().CurStep() == NoviceGuideStep::WaitInventory;
    if (guided)
        GameMain::GuideManager().ClickBag();
    // The board learns that the bag is open before the form is requested.
    GameMain::Board().SetBagOpen(true);
    OpenFeature(UIFormId::InventoryForm, guided);
}

} // namespace Lumbrook
