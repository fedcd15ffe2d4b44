// A test of the timed events, on short tracks and boards that already hold what the orders want.
#pragma once

#include "board/BoardManager.h"
#include "data/RewardRows.h"
#include "framework/GameMain.h"
#include "framework/Shorthands.h"
#include "meta/economy/GameManager.h"
#include "meta/events/TimedEvent.h"
#include "support/GameTest.h"
#include "support/SaveFiles.h"

#include <fmt/format.h>

namespace Lumbrook {

class EventTest : public GameTest {
protected:
    static constexpr int ExpPerLevel = 10;
    static constexpr int FreeGold = 100;   ///< the free reward of every level, unless a test says otherwise
    static constexpr int PassDiamonds = 7; ///< and the pass reward
    static constexpr int ThreeDays = 3 * 24 * 3600;

    EventTest()
    {
        GivenPlayer();
        // With the week signed, no pop-up greets a return to the map.
        Given(GameSetting::SignLotteryDataKey, SignLotteryData{.SignDayNum = 7});
    }

    void GivenPlayer(int level = 22, int diamonds = 0)
    {
        Given(GameSetting::UserDataKey, UserData{.Diamond = diamonds, .Level = level});
    }

    /// `free` replaces the free rewards of some levels.
    void GivenTrack(int firstRow, const std::map<int, ItemCount>& free = {})
    {
        std::vector<DRBranchLevel> rows;
        for (int level = 0; level <= 10; ++level) {
            const ItemCount reward = free.contains(level) ? free.at(level) : ItemCount{1, FreeGold};
            rows.push_back({firstRow + level, ExpPerLevel, reward.x, reward.y, 2, PassDiamonds, 1, 2});
        }
        GivenRows(rows);
    }

    /// The pieces stand in reading order on an otherwise empty board.
    void GivenLayout(std::string_view name, const std::vector<int>& pieces)
    {
        std::string text;
        for (size_t cell = 0; cell < GameConstant::MaxRow * GameConstant::MaxCol; ++cell) {
            text += cell < pieces.size() ? std::to_string(pieces[cell]) : ".";
            text += (cell + 1) % GameConstant::MaxCol == 0 ? '\n' : ' ';
        }
        GivenAsset(fmt::format("GameMain/Map/{}.asset", name), text);
    }

    void GoHome()
    {
        Click("GameForm/…/BackBtn");
        WaitForScene();
    }

    void CloseForm(std::string_view form) { Click(fmt::format("{}/…/CloseBtn", form)); }
    void ClaimFree(int level) { Click(fmt::format("…/Row{}/NormalReward", level + 1)); }
    void ClaimPass(int level) { Click(fmt::format("…/Row{}/TicketReward", level + 1)); }
    bool CanDeliver() const { return game->CanClick("GameForm/…/DoneBtn"); }

    struct Step {
        std::string name;
        std::function<void()> action;
        std::vector<std::string> sounds; ///< among those that it makes
    };

    /// The sounds that the action makes, in order.
    std::vector<std::string> SoundsOf(const std::function<void()>& action)
    {
        game->ear.heard.clear();
        action();
        return game->ear.heard;
    }

    /// The backup was written before the free and the pass rewards of level 1 were claimed and paid, the file after.
    /// The file's event and the backup's wallet are damaged, and the third file is gone too, so the event comes back
    /// from the older backup beside the wallet that holds the rewards: whatever was reached counts as claimed, of
    /// either kind, and nothing of the track pays again, nor its end. The event is given at level 2, with the pass.
    template <HasFields Record>
    void ExpectAnOlderTrackToPayNoRewardAgain(const char* key, const Record& running, TimedEvent& (*event)())
    {
        using namespace SaveFiles;
        Given(key, running);
        Launch();
        ASSERT_TRUE(event().CanClaim(1, RewardKind::Normal));
        ASSERT_TRUE(event().CanClaim(1, RewardKind::Ticket));
        game->Quit();
        const std::string before = folder.Read("settings.json");
        GivenNewPlayer(); // from here on, the files are all there is
        Launch();
        ASSERT_TRUE(event().GetReward(1, RewardKind::Normal));
        ASSERT_TRUE(event().GetReward(1, RewardKind::Ticket));
        GameMain::GameManager().Grant({1, FreeGold});
        game->Quit();
        const std::string after = folder.Read("settings.json");
        for (const bool ofTheBuildBefore : {false, true}) {
            SCOPED_TRACE(ofTheBuildBefore ? "the file of the build before" : "the file of this build");
            game.reset();
            const std::string file = Damaged(after, key);
            GivenTwoFiles(ofTheBuildBefore ? OfTheBuildBefore(file) : file, Damaged(before, GameSetting::UserDataKey));
            ExpectLog([&] { Launch(); });
            EXPECT_EQ(Gold(), FreeGold);
            for (int level = 0; level <= 2; ++level)
                for (const RewardKind kind : {RewardKind::Normal, RewardKind::Ticket})
                    EXPECT_FALSE(event().CanClaim(level, kind)) << level << (kind == RewardKind::Normal ? "" : " pass");
            EXPECT_FALSE(event().HasReward()) << "and no red dot says otherwise";
            ExpectLog([&] { EXPECT_THAT(event().GetUnGetReward(), testing::IsEmpty()) << "and its end pays nothing"; });
        }
    }

    static int Pieces(int item) { return GameMain::Board().CountItem(item); }
    static int Gold() { return GameSetting::CurUserData().Gold; }
    static int Diamonds() { return GameSetting::CurUserData().Diamond; }

    /// Everything that is saved of the main board.
    static std::string MainBoard()
    {
        return ToJson(GameSetting::CurCheckerItemData()) + ToJson(GameSetting::CurCheckerNeedData().BottomItemIds)
            + ToJson(GameSetting::CurGameTaskData().AllTasks);
    }

    /// The keys of the upper and the lower shelf that a flash stock was drawn from.
    static std::vector<int> Shelves(const std::vector<ItemCount>& stock)
    {
        const auto key = [](ItemCount entry) { return static_cast<int>(Table<DRShop>()[entry.x].ItemType); };
        return {key(stock.front()), key(stock.back())};
    }
};

} // namespace Lumbrook
