/*
 * Draws the home map's buttons, tips and gift offers from the state that the managers hold. OnOpen
 * subscribes to their messages, draws everything once and then lets the guide's progress decide
 * which bars are seen; later messages redraw just the part they concern. The start button hands
 * control to the procedure given at opening, while the two event buttons first look for unclaimed
 * rewards of an event that has ended.
 */
#include "forms/home/MainForm.h"

#include "engine/scene/Tweens.h"
#include "forms/home/RewardForm.h"
#include "framework/GameConstant.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/assets/ArtComponent.h"
#include "framework/assets/SoundExtension.h"
#include "framework/procedures/ProcedureMain.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIHelper.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/events/ActivityManager.h"
#include "meta/events/BranchManager.h"
#include "meta/guide/GuideManager.h"
#include "meta/map/MapManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/story/TaskManager.h"

namespace Lumbrook {
namespace {

constexpr int EventsShowLevel = 2; ///< from here their entries are seen, though locked
constexpr int PalaceFair = 1;      ///< the one activity
constexpr float StarFlightTime = 1;

} // namespace

MainForm::MainForm(Mount mount) : UGuiForm(mount)
{
    openFade = false;
    OnClick("StartBtn", &MainForm::StartBtnClick);
    OnClick("BranchGameBtn", &MainForm::BranchBtnClick);
    OnClick("ActivityGameBtn", &MainForm::ActivityBtnClick);
    OnClick("TaskBtn", TaskBtnClick);
    OnClick("ShopBtn", [] { OpenForm(UIFormId::ShopForm, ShopType::Gift); });
    OnClick("RoleBtn", [] { OpenForm(UIFormId::RoleForm); });
    OnClick("LotteryBtn", [] { OpenForm(UIFormId::LuckyForm); });
    OnClick("TreasureBtn", [] { OpenForm(UIFormId::TreasureForm); });
    OnClick("MiniGameBtn", [] { OpenForm(UIFormId::MiniGameForm); });
    OnClick("SettingBtn", [] { OpenForm(UIFormId::SettingForm); });
    OnClick("SignInBtn", [] { OpenForm(UIFormId::SignInForm, GameMain::MainUseDataManager().GetSignNum()); });
}

void MainForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    SubscribeAll();
    UIHelper::MainRewardPos().Set(StartBtn);
    // Not owned: the procedure has to stay alive while the form is open, and StartBtnClick uses
    // the pointer without a check.
    procedureMain = userData.As<ProcedureMain*>();
    topPanel.Open();
    BgMask.SetActive(false);
    StarTrans.SetActive(false);
    StarNumText.SetNumber(GameMain::TaskManager().StarNum());
    ShowTips();
    ShowStarTip();
    ShowGates();
    ShowGifts();

    GuideManager& guide = GameMain::GuideManager();
    guide.SetMainForm(this);
    // The top and left bars are seen outside the guide and also while it has the player do a task.
    // The bottom and right bars start hidden for the whole guide; ShowGameEnter brings back the
    // bottom one.
    topPanel.SetActive(!guide.IsGuide() || guide.IsDoingTask());
    LeftObj.SetActive(topPanel.Active());
    BottomObj.SetActive(!guide.IsGuide());
    RightObj.SetActive(!guide.IsGuide());
}

void MainForm::OnResume()
{
    UGuiForm::OnResume();
    // Takes down the mask that StartBtnClick put up, which would otherwise still be there when the
    // player comes back.
    BgMask.SetActive(false);
}

void MainForm::SubscribeAll()
{
    Subscribe<RoleChangeEventArgs>([this] { ShowTip(TipType::Role, GameMain::GameManager().HasRoleReward()); });
    // The shop, lucky and sign-in tips have no message of their own here, so after opening they
    // change through this one.
    Subscribe<TipChangeEventArgs>([this](const TipChangeEventArgs& tip) { ShowTip(tip.Index, tip.Show); });
    Subscribe<TaskTreasureReflashEventArgs>(
        [this] { ShowTip(TipType::Treasure, GameMain::MainUseDataManager().TreasureKeyNum() > 0); });
    Subscribe<GiftCountChangeEventArgs>([this] { ShowGifts(); });
    Subscribe<LevelUpEventArgs>([this] { ShowGates(); });
    Subscribe<TaskStarChangeEventArgs>([this] { FlyStar(); });
    Subscribe<TaskReflashEventArgs>([this] { ShowStarTip(); });
}

void MainForm::ShowTip(TipType type, bool show)
{
    // A type without a tip is ignored. A negative value is caught too, since the cast turns it
    // into a huge index.
    if (const auto index = static_cast<size_t>(type); index < Tips.size())
        Tips[index]->SetActive(show);
}

void MainForm::ShowTips()
{
    const MainUseDataManager& daily = GameMain::MainUseDataManager();
    ShowTip(TipType::Role, GameMain::GameManager().HasRoleReward());
    ShowTip(TipType::Shop, GameMain::ShopManager().HasTip());
    ShowTip(TipType::Treasure, daily.TreasureKeyNum() > 0);
    ShowTip(TipType::Lucky, daily.LuckyFree());
    ShowTip(TipType::SignIn, daily.GetSignState());
}

void MainForm::ShowStarTip()
{
    const TaskManager& story = GameMain::TaskManager();
    StarTip.SetActive(story.HasReward() || story.HasReady());
    // With both a reward and a ready task waiting, the gift bag wins.
    StarTip.Show(ArtExtension::GetUISprite(story.HasReward() ? "UI_Icon_Giftbag_AA" : "Icon_Tips"));
}

void MainForm::ShowGates()
{
    const int level = GameMain::GameManager().Level();
    const MainUseDataManager& daily = GameMain::MainUseDataManager();
    RoleBtn.SetActive(level >= GameConstant::RoleOpenLevel);
    TreasureBtn.SetActive(daily.TreasureIsOpen());
    ShopBtn.SetActive(GameMain::ShopManager().ShopIsOpen());
    SignInBtn.SetActive(level >= GameConstant::SignOpenLevel && daily.ShowSignBtn());
    LotteryBtn.SetActive(level >= GameConstant::LuckyOpenLevel);

    const BranchManager& branch = GameMain::BranchManager();
    // Between this level and the opening level the entry is seen but grey, with the level it needs
    // written on it.
    BranchGameBtn.SetActive(level >= EventsShowLevel);
    BranchGameBtn.Show(BranchIsOpen(), GameConstant::BranchOpenLevel);
    // Has to follow Show, which turns the arrow off. A branch that is already running gets no
    // arrow, even if the flag is still set.
    BranchGameBtn.SetArrow(branch.ShowArrow && !branch.IsRunning());
    ActivityGameBtn.SetActive(level >= EventsShowLevel);
    ActivityGameBtn.Show(ActivityIsOpen(), GameConstant::ActivityOpenLevel);
    ActivityGameBtn.SetArrow(GameMain::ActivityManager().ShowArrow);
}

void MainForm::ShowGifts()
{
    const auto& gifts = GameMain::ShopManager().CurGifts();
    // The number of buttons is fixed by the layout: with three buttons, two gifts leave the last
    // one hidden, and a fourth gift would not be shown.
    for (size_t i = 0; i < GiftButtons.size(); ++i) {
        GiftButtons[i].SetActive(i < gifts.size());
        if (i < gifts.size())
            GiftButtons[i].Init(gifts[i]);
    }
}

void MainForm::FlyStar()
{
    StarNumText.SetNumber(GameMain::TaskManager().StarNum());
    // There is one star node for all flights, so a new star ends the flight before it. Otherwise
    // the old tween would go on moving the node and hide it too early.
    StarTrans.KillTweens();
    StarTrans.SetActive(true);
    StarTrans.SetWorldPosition(StarBtnTrans.WorldPosition());
    Play(Tweens::MoveWorld(StarTrans, Vec3{0}, StarFlightTime).Then([this] { StarTrans.SetActive(false); }));
}

bool MainForm::BranchIsOpen()
{
    // A running branch stays open whatever the player's level.
    return GameMain::BranchManager().IsRunning() || GameMain::GameManager().Level() >= GameConstant::BranchOpenLevel;
}

bool MainForm::ActivityIsOpen()
{
    return GameMain::GameManager().Level() >= GameConstant::ActivityOpenLevel;
}

// Static, so the constructor's lambdas can call it without capturing the form.
void MainForm::OpenForm(UIFormId id, Argument userData)
{
    SoundExtension::PlayUISound(SoundID::UI_Click);
    UIExtension::OpenUIForm(id, std::move(userData));
}

void MainForm::StartBtnClick()
{
    GuideManager& guide = GameMain::GuideManager();
    if (guide.IsDoingTask() || GameMain::MapManager().isMapChanging)
        return;
    // The guide hears of the tap before the game starts, while the home map is still up.
    guide.ClickEnterChecker();
    BgMask.SetActive(true);
    procedureMain->StartGame();
}

bool MainForm::PayIfEnded(TimedEvent& event)
{
    // Rewards are asked for only once the time is out. An ended event with two unclaimed rewards
    // opens the reward form and returns true; one with none returns false, and the caller goes on
    // as for a running event.
    std::vector<TrackReward> left = event.IsTimeOut() ? event.GetUnGetReward() : std::vector<TrackReward>{};
    if (left.empty())
        return false;
    RewardForm::Open(std::move(left));
    return true;
}

void MainForm::BranchBtnClick()
{
    if (!BranchIsOpen())
        return;
    // The flag is cleared as well as the arrow, because ShowGates draws the arrow from the flag
    // and would bring it back at the next level-up.
    GameMain::BranchManager().ShowArrow = false;
    BranchGameBtn.SetArrow(false);
    SoundExtension::PlayUISound(SoundID::UI_Click);
    if (!PayIfEnded(GameMain::BranchManager()))
        UIExtension::OpenUIForm(UIFormId::BranchEventForm, procedureMain);
}

void MainForm::ActivityBtnClick()
{
    if (!ActivityIsOpen())
        return;
    GameMain::ActivityManager().ShowArrow = false;
    ActivityGameBtn.SetArrow(false);
    SoundExtension::PlayUISound(SoundID::UI_Click);
    if (!PayIfEnded(GameMain::ActivityManager()))
        GameMain::ActivityManager().GoActivity(PalaceFair);
}

void MainForm::TaskBtnClick()
{
    // During the guide the button does nothing and makes no sound, as the click is played in
    // OpenForm.
    if (!GameMain::GuideManager().IsGuide())
        OpenForm(UIFormId::TaskForm);
}

} // namespace Lumbrook
