// A game whose levels, wheel, sign-in week and chests pay round sums that a test can tell apart.
#pragma once

#include "data/RewardRows.h"
#include "framework/GameMain.h"
#include "meta/economy/GameManager.h"
#include "meta/economy/MainUseDataManager.h"
#include "meta/economy/PendingRewards.h"
#include "support/GameTest.h"

namespace Lumbrook {

class EconomyTest : public GameTest {
protected:
    static constexpr int Gold = 1, Diamond = 2, Exp = 3, Energy = 4;
    static constexpr int Seed = 1201; ///< any item
    static constexpr int LastLevel = 20;
    static constexpr int GrandCell = 4;
    static constexpr int Day = SecondsPerDay;

    /// Leaving level n takes 100 experience and pays n gold; cell n pays 2^n, day n 1000 n and chest n 10000 n.
    EconomyTest()
    {
        std::vector<DRLevel> levels;
        for (int level = 1; level <= LastLevel; ++level)
            levels.push_back({level, 100, Gold, level});
        GivenTable(levels);

        std::vector<DRLottery> cells;
        for (int cell = 0; cell < 9; ++cell)
            cells.push_back({cell, Gold, 1 << cell, cell == GrandCell ? 1 : 1'000'000});
        GivenTable(cells);

        std::vector<DRSignIn> days;
        for (int day = 1; day <= 7; ++day)
            days.push_back({day, Gold, 1000 * day, Seed, 2, Energy, 5});
        GivenTable(days);

        std::vector<DRRewardTreasure> chests;
        for (int chest = 1; chest <= 5; ++chest)
            chests.push_back(
                {.Id = chest, .Name{}, .Image{}, .Reward_1 = Gold, .Reward_Num_1 = 10000 * chest, .Probability = 1});
        GivenRows(chests);
    }

    /// The player last played at the moment at which the test starts.
    void GivenPlayer(UserData user)
    {
        user.PlayTime = Start();
        Given("UserData", user);
    }
    int64_t Start() const { return options.start.ToSeconds(); }

    static GameManager& Player() { return GameMain::GameManager(); }
    static MainUseDataManager& Daily() { return GameMain::MainUseDataManager(); }
    static const std::vector<int>& RewardBar() { return GameSetting::CurCheckerNeedData().BottomItemIds; }
};

} // namespace Lumbrook
