/*
 * Keeps the state of the daily features in one saved record, which Daily() fetches anew for each
 * access. A change is typically written to the record, saved, and then announced by events, which
 * refresh the marks on the buttons. Infinite energy works differently: the seconds left are
 * counted down in memory by a timer, while the record holds the moment at which it ends. Init
 * turns that moment back into seconds.
 */
#include "meta/economy/MainUseDataManager.h"

#include "data/GameSetting.h"
#include "data/SavedRecords.h"
#include "data/TaskRows.h"
#include "engine/core/Random.h"
#include "framework/GameMain.h"
#include "framework/Messages.h"
#include "framework/Shorthands.h"
#include "framework/time/TimeComponent.h"
#include "framework/time/TimeUtility.h"

#include <algorithm>
#include <array>

namespace Lumbrook {
namespace {

/// The draw on which each of the player's first wheels gives its grand prize.
constexpr std::array RewardTime{3, 4, 6, 2, 4, 5, 1, 8, 3, 7, 5, 9, 2, 6, 7,
                                6, 4, 8, 5, 7, 9, 6, 2, 8, 6, 6, 3, 8, 4, 9};

constexpr int MapAdsPerDay = 5;
/// Infinite energy that would end this soon after the start isn't brought back.
constexpr int NegligibleSeconds = 10;

// The id of the first talk for each companion; GetFavorRandomTalk adds a random offset to it.
constexpr Lookup<int, 3> FirstFavorTalk{{{1002, 21001}, {1003, 22001}, {1004, 23001}}};
constexpr int FavorTalks = 6;

SignLotteryData& Daily()
{
    return GameSetting::CurSignLotteryData();
}

} // namespace

void MainUseDataManager::Init()
{
    GameComponent::Init();
    const int64_t now = TimeUtility::currentTimeSecs();
    // The record holds an end time, so the time away from the game counts as used. An end 600
    // seconds ahead restores 600; one exactly 10 seconds ahead restores nothing.
    if (Daily().InfiniteEnergyTime > now + NegligibleSeconds) {
        leftInfiniteEnergyTime = Daily().InfiniteEnergyTime - now;
        StartInfiniteTimer();
    }
}

void SettleOlderDaily()
{
    GameMain::MainUseDataManager().SettleOlder();
}

// Today's claims came back from a backup older than the wallet, which may hold them already: they count as made, which
// costs at most what is left of today's.
void MainUseDataManager::SettleOlder()
{
    // Signing is skipped if today is signed already or the last of the days is reached, so the
    // count can't pass SignDays here.
    if (GetSignState() && Daily().SignDayNum < SignDays)
        Sign();
    Daily().LuckyFree = std::max(Daily().LuckyFree, 1); // the day's free draw
    // Taking the larger number keeps a count that is already higher.
    Daily().RewardAdsNum = std::max(Daily().RewardAdsNum, MapAdsPerDay);
    Daily().TreasureKeyNum = 0;
    Log("the daily rewards are older than the wallet: today's count as claimed");
    GameSetting::SaveSignLottery();
    Fire<TipChangeEventArgs>(TipType::Lucky, LuckyFree());
    Fire<TaskTreasureReflashEventArgs>();
    Fire<TipChangeEventArgs>(TipType::Treasure, false);
}

void MainUseDataManager::StartNewDay()
{
    // The reset comes first, because LuckyFree and GetSignState read the record for the events
    // below.
    GameSetting::ResetSignLottery();
    // The marks on the buttons follow, in case the day changes in play.
    Fire<TipChangeEventArgs>(TipType::Lucky, LuckyFree());
    Fire<TipChangeEventArgs>(TipType::SignIn, GetSignState());
    Fire<TaskTreasureReflashEventArgs>();
    Fire<TipChangeEventArgs>(TipType::Treasure, false);
}

int MainUseDataManager::GetSignNum() const
{
    return Daily().SignDayNum;
}

bool MainUseDataManager::GetSignState() const
{
    return !TimeUtility::IsToday(Daily().SignTime);
}

// Doesn't ask GetSignState itself: each call counts one more day, so ask before calling. SignTime
// is set before the event, which therefore reports that nothing is left to sign.
void MainUseDataManager::Sign()
{
    Daily().SignTime = TimeUtility::currentTimeSecs();
    ++Daily().SignDayNum;
    GameSetting::SaveSignLottery();
    Fire<TipChangeEventArgs>(TipType::SignIn, GetSignState());
}

int MainUseDataManager::LuckyDiamondTime() const
{
    return Daily().LuckyFree;
}

const std::vector<int>& MainUseDataManager::LuckyGots() const
{
    return Daily().LuckyGots;
}

// The cells come in ascending order, and the list is empty once the whole wheel is won.
std::vector<int> MainUseDataManager::LuckyLeft() const
{
    std::vector<int> left;
    for (int cell = 0; cell < LuckyCells; ++cell)
        if (std::ranges::count(LuckyGots(), cell) == 0)
            left.push_back(cell);
    return left;
}

// LuckyDay counts the wheels begun, and Get raises it on a wheel's first draw. Before that draw it
// is already the index of the coming wheel; afterwards the index is one less. On the first wheel,
// after two draws, LuckyDay is 1 and the index 0: RewardTime[0] is 3, which equals 2 + 1, so the
// third draw gives the grand prize. Wheels beyond the array go by weight alone.
int MainUseDataManager::RandomReward(const std::vector<int>& noGet) const
{
    const auto weightOf = [](int cell) { return GetLotteryTable(cell).Probability; };
    // A wheel is counted by its first draw.
    const int wheel = Daily().LuckyDay - (LuckyGots().empty() ? 0 : 1);
    if (wheel >= 0 && wheel < std::ssize(RewardTime) && RewardTime[wheel] == std::ssize(LuckyGots()) + 1) {
        const auto grand = std::ranges::find(noGet, GrandPrizeWeight, weightOf);
        // If chance gave the grand prize on an earlier draw, the first cell left is taken instead.
        return grand == noGet.end() ? 0 : static_cast<int>(grand - noGet.begin());
    }
    // A negative result becomes 0. For an empty `noGet` that is no valid position, so check the
    // list before using it.
    return std::max(Game::Random().Weighted(noGet, weightOf), 0);
}

// Takes the cell itself, not its position in LuckyLeft. RandomReward returns a position, which has
// to be looked up in the list first.
void MainUseDataManager::Get(int index, bool ads)
{
    ++(ads ? Daily().LuckyAdsNum : Daily().LuckyFree);
    // Tested before the cell is added, so that a wheel raises LuckyDay just once.
    if (LuckyGots().empty())
        ++Daily().LuckyDay;
    Daily().LuckyGots.push_back(index);
    GameSetting::SaveSignLottery();
    if (LuckyGots().size() == LuckyCells)
        Fire<TipChangeEventArgs>(TipType::Lucky, false);
}

void MainUseDataManager::AddInfiniteEnergy(int64_t seconds)
{
    leftInfiniteEnergyTime += seconds;
    // The end is worked out anew from the current time: with 600 seconds left, adding 300 puts it
    // 900 seconds from now.
    Daily().InfiniteEnergyTime = TimeUtility::currentTimeSecs() + leftInfiniteEnergyTime;
    GameSetting::SaveSignLottery();
    // A second timer beside a running one would take off each second twice.
    if (!InfiniteTimer.Running())
        StartInfiniteTimer();
}

void MainUseDataManager::StartInfiniteTimer()
{
    // Only the seconds in memory change here. The saved end time is a fixed moment and needs no
    // update while they run down.
    const auto countDown = [this](int passed) {
        leftInfiniteEnergyTime = std::max<int64_t>(leftInfiniteEnergyTime - passed, 0);
        if (HasInfiniteEnergy())
            return;
        Fire<InfinityEnergyStateEventArgs>(false);
        TimeComponent::RemoveTimer(InfiniteTimer);
    };
    InfiniteTimer = Game::Time().AddTimer(*this, Timer::Create(1, 1, countDown));
}

bool MainUseDataManager::TreasureIsOpen() const
{
    return GameSetting::CurUserData().Level >= GameConstant::TreasureOpenLevel;
}

int MainUseDataManager::TreasureKeyNum() const
{
    return Daily().TreasureKeyNum;
}

// Doesn't save: AddTreasureKey does so after calling this, and any other caller has to see to it.
void MainUseDataManager::SetTreasureKeyNum(int keys)
{
    Daily().TreasureKeyNum = keys;
    Fire<TaskTreasureReflashEventArgs>();
    Fire<TipChangeEventArgs>(TipType::Treasure, keys > 0);
}

void MainUseDataManager::AddTreasureKey(int num)
{
    SetTreasureKeyNum(TreasureKeyNum() + num);
    GameSetting::SaveSignLottery();
}

const std::vector<int>& MainUseDataManager::TreasureDig() const
{
    return Daily().TreasureDone;
}

// A spot out of range is ignored before it can cost a key. The chest is written first, because
// AddTreasureKey saves the record and thereby stores both changes at once.
void MainUseDataManager::DigOneTreasure(int index, int chest)
{
    if (index < 0 || index >= SignLotteryData::DigSlots)
        return;
    Daily().TreasureDone.at(index) = chest;
    AddTreasureKey(-1);
}

bool MainUseDataManager::CanShowAds() const
{
    return Daily().RewardAdsNum < MapAdsPerDay;
}

void MainUseDataManager::AddAdsNum()
{
    ++Daily().RewardAdsNum;
    GameSetting::SaveSignLottery();
}

std::string MainUseDataManager::GetTalk(int id)
{
    return Localize(Table<DRTalk>()[id].English);
}

std::string MainUseDataManager::GetFavorRandomTalk(int roleId)
{
    const int* first = FirstFavorTalk.Find(roleId);
    // A companion without an entry gets one fixed line, the first talk of FirstDailyRole, and no
    // random offset.
    return GetTalk(first ? *first + Game::Random().Range(0, FavorTalks) : FirstFavorTalk[GameConstant::FirstDailyRole]);
}

const DRSignIn& MainUseDataManager::GetSignInTable(int num)
{
    return Table<DRSignIn>()[num];
}

const DRLottery& MainUseDataManager::GetLotteryTable(int id)
{
    return Table<DRLottery>()[id];
}

const DRLevel& MainUseDataManager::GetLevelTable(int level)
{
    return Table<DRLevel>()[level];
}

} // namespace Lumbrook
