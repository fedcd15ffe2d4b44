/*
 * Changes the player's saved record in place and tells the rest of the game about it. A gain or a
 * payment ends in Changed, which saves and, if asked, fires the event at once; a gain with a
 * flight is credited silently first and announced when its form is gone. Experience may pass
 * through LevelUp on the way, which queues the level-up form. Items take another path, to the main
 * board's reward items. Init has to run before resuming or midnight can start a new day.
 */
#include "meta/economy/GameManager.h"

#include "board/BoardMainManager.h"
#include "data/GameSetting.h"
#include "data/ResManager.h"
#include "engine/runtime/FormService.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/time/TimeComponent.h"
#include "framework/time/TimeUtility.h"
#include "framework/ui/PopupSteps.h"
#include "framework/ui/UIExtension.h"
#include "meta/economy/LevelUpArgs.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/economy/Saturating.h"
#include "meta/events/ActivityManager.h"
#include "meta/events/BranchManager.h"
#include "meta/shop/ShopManager.h"
#include "services/EventTrack.h"

#include <algorithm>

namespace Lumbrook {
namespace {

UserData& User()
{
    return GameSetting::CurUserData();
}

} // namespace

void GameManager::Init()
{
    GameComponent::Init();
    CheckEnergy();
    CheckToday();
    Game::PauseEvent().Add(*this, [this](bool paused, double) {
        if (!paused)
            CheckToday();
    });
    // A game left open overnight starts the new day at midnight, as a start would.
    Game::Time().AddTimer(*this, Timer::Create(1, 1, [this](int) {
        if (!TimeUtility::IsToday(User().PlayTime))
            CheckToday();
    }));
}

void GameManager::CheckToday()
{
    // The stored time has to be tested before it is overwritten below, or the old day would
    // already look like today and StartNewDay would be skipped.
    if (!TimeUtility::IsToday(User().PlayTime))
        GameMain::MainUseDataManager().StartNewDay();
    // At start-up the shop is not ready yet, and sees to its own day when it is.
    if (ShopManager& shop = GameMain::ShopManager(); shop.Inited())
        shop.CheckToday();
    // Written on each check, also within the same day. It keeps the timer in Init quiet until the
    // date changes again.
    User().PlayTime = TimeUtility::currentTimeSecs();
    GameSetting::SaveUser();
    GameSetting::SaveRole();
}

Vec3 GameManager::CameraInitPos() const
{
    return {User().CameraX, User().CameraY, 0};
}

void GameManager::SetCameraInitPos(Vec3 position)
{
    User().CameraX = position.x;
    User().CameraY = position.y;
    GameSetting::SaveUser();
}

int GameManager::Gold() const
{
    return User().Gold;
}

int GameManager::Diamond() const
{
    return User().Diamond;
}

void GameManager::AddGold(int num, bool reflash)
{
    SaturatingAdd(User().Gold, num);
    Changed(RewardType::Gold, num, reflash);
}

void GameManager::AddDiamond(int num, bool reflash)
{
    SaturatingAdd(User().Diamond, num);
    Changed(RewardType::Diamond, num, reflash);
}

void GameManager::Changed(RewardType type, int num, bool reflash)
{
    // Saving doesn't depend on `reflash`: a silent change is stored just the same, and only the
    // event is left out.
    GameSetting::SaveUser();
    if (reflash)
        Fire<RewardChangeEventArgs>(type, num);
}

bool GameManager::ConsumeReward(RewardType type, int num, bool goShop)
{
    const auto spend = [&](int held, void (GameManager::*add)(int, bool), ShopType soldAt) {
        if (held >= num)
            (this->*add)(-num, true);
        else if (goShop)
            UIExtension::OpenUIForm(UIFormId::ShopForm, soldAt);
        // `held` is the amount before the payment, so the answer stays right after it: with 50
        // held and 30 asked, 20 remain, yet 50 is compared and the result is true.
        return held >= num;
    };
    switch (type) {
    case RewardType::Gold: return spend(Gold(), &GameManager::AddGold, ShopType::Gold);
    case RewardType::Diamond: return spend(Diamond(), &GameManager::AddDiamond, ShopType::Diamond);
    case RewardType::Energy: return spend(Energy(), &GameManager::AddEnergy, ShopType::Energy);
    default: return true;
    }
}

int GameManager::Level() const
{
    return User().Level;
}

int GameManager::MaxLevel() const
{
    return Table<DRLevel>().Count();
}

int GameManager::Exp() const
{
    return User().Exp;
}

int GameManager::CurMaxExp() const
{
    // After the last level, Level is one more than the number of rows, so it is capped: with 30
    // levels, 31 reads row 30.
    return Table<DRLevel>()[std::min(Level(), MaxLevel())].Exp;
}

float GameManager::ExpAmount() const
{
    // The bar is cut at 1 because one gain raises one level at most, and what is left over can
    // exceed the next requirement.
    return LevelIsMax() || Exp() >= CurMaxExp() ? 1 : static_cast<float>(Exp()) / static_cast<float>(CurMaxExp());
}

void GameManager::AddExp(int num, bool reflash)
{
    // At the top the gain is dropped whole: nothing is added, saved or announced from here.
    if (LevelIsMax())
        return;
    SaturatingAdd(User().Exp, num);
    // One level at a time: what is left over waits for the next gain.
    if (Exp() >= CurMaxExp())
        LevelUp();
    // This comes after LevelUp so that the save holds the new level and the remainder, and
    // listeners to the event read both.
    Changed(RewardType::Exp, num, reflash);
}

void GameManager::LevelUp()
{
    // The row is fetched before the level rises. Going from 4 to 5 takes the cost and rewards of
    // row 4, while the gift and the openings below go by 5. With 120 experience and a cost of 100,
    // 20 remain.
    const DRLevel& passed = Table<DRLevel>()[Level()];
    User().Exp -= passed.Exp;
    const int level = ++User().Level;
    // The rewards are not credited here: they are added to Pending, and the form gets the ticket
    // for them.
    const RewardTicket rewards = GameMain::Pending().Add(passed.Rewards());

    // Find gives null for a level without a gift.
    if (const int* gift = GameConstant::LevelGift.Find(level))
        GameMain::ShopManager().AddGift(*gift);

    if (level == GameConstant::ReviewLevel)
        Game::Task().GenerateTask<ReviewTask>(GameConstant::TaskPriority::Review);
    else if (level == GameConstant::BranchOpenLevel)
        GameMain::BranchManager().ShowArrow = true;
    else if (level == GameConstant::ActivityOpenLevel)
        GameMain::ActivityManager().ShowArrow = true;

    Game::Task().GenerateTask<LevelUpTask>(GameConstant::TaskPriority::LevelUp, LevelUpArgs{level, true, rewards});
    Fire<LevelUpEventArgs>();
    EventTrack::LevelUp(level);
}

void GameManager::Grant(ItemCount reward, std::optional<Vec3> from)
{
    const auto [id, count] = reward;
    if (id < GameConstant::FirstItemId) {
        const auto type = static_cast<RewardType>(id);
        // The false says that `from` lies on the interface. Without a point, the other overload
        // credits the reward and announces it at once.
        from ? AddReward(type, count, *from, false) : AddReward(type, count, true);
    } else if (Table<DRItem>()[id].Category == GameConstant::BridgeCategory) {
        GameMain::BranchManager().DoBranchClearInMain(id);
    } else if (from) {
        AddItemReward(id, count, *from);
    } else {
        AddPieces(id, count);
    }
}

void GameManager::AddReward(RewardType type, int num, bool reflash)
{
    switch (type) {
    case RewardType::Gold: AddGold(num, reflash); return EventTrack::GetGold(num);
    // Tracking sits here and not in AddGold or AddDiamond, because ConsumeReward calls those with
    // negative amounts and spending would be counted as a gain.
    case RewardType::Diamond: AddDiamond(num, reflash); return EventTrack::GetDiamond(num);
    case RewardType::Exp: return AddExp(num, reflash);
    case RewardType::Energy: return AddEnergy(num, reflash);
    default: return;
    }
}

void GameManager::AddReward(RewardType type, int num, Vec3 position, bool world)
{
    // The credit is made and saved before the flight opens, so closing the game midway loses only
    // the animation. The false holds back the event, which AnnounceOnArrival fires later.
    AddReward(type, num, false);
    Start(AnnounceOnArrival(UIExtension::OpenGoldEffectForm(type, num, position, world), type, num));
}

Routine GameManager::AnnounceOnArrival(std::optional<int> flight, RewardType type, int num)
{
    // The top bar hears of it even if the flight never starts or is cut short.
    while (flight && Game::UI().IsOpenOrLoading(*flight))
        co_await NextFrame{};
    Fire<RewardChangeEventArgs>(type, num);
}

void GameManager::AddReward(int id, int num, Vec3 position, bool world)
{
    if (id < GameConstant::FirstItemId)
        AddReward(static_cast<RewardType>(id), num, position, world);
    else
        AddPieces(id, num);
}

void GameManager::AddItemReward(int itemId, int num, Vec3 position, const Sprite* image)
{
    // All pieces are credited before the first icon starts, so the flights are for show only: 3
    // units give 3 pieces and ask for 3 flights.
    AddPieces(itemId, num);
    for (int piece = 0; piece < num; ++piece)
        UIExtension::OpenItemEffectForm(image ? image : ResManager::GetItemSprite(itemId), position);
}

void GameManager::AddPieces(int itemId, int num)
{
    for (int piece = 0; piece < num; ++piece)
        GameMain::BoardMain().AddRewardItem(itemId, false);
    // Saved once after the loop, however many pieces were added.
    GameMain::BoardMain().SaveRewardItem();
}

} // namespace Lumbrook
