/*
 * Exercises ResManager's lookups over a few table rows, its record of discovered items, and the
 * loading of data tables from built files. The fixture sets up what these need around the manager:
 * a clock, a random source, a store and a GameSetting. It doesn't call Init, so a test that needs
 * saved records plants them first and then starts the setting and the manager. Table loading is
 * asynchronous: a request returns at once, and the file is read when the resource service updates.
 */
#include "data/ResManager.h"

#include "data/DataTableExtension.h"
#include "data/GameSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/runtime/AudioDevice.h"
#include "engine/runtime/ResourceService.h"
#include "engine/runtime/SettingStore.h"
#include "engine/runtime/Surroundings.h"
#include "support/BuiltFiles.h"
#include "support/Faults.h"
#include "support/FewRows.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <set>

using namespace Lumbrook;
using testing::ElementsAre;

namespace {

FewRows Content()
{
    FewRows tables;
    tables.Set<DRItem>({{1101}, {1102}, {1103}});
    // Chest 1 lists 1102 twice, and the second entry of chest 2 lacks its weight. Both matter to
    // the lookup test.
    tables.Set<DRChest>({{.Id = 1, .MayDrop = "1102-5,1101-1,1102-3"}, {.Id = 2, .MayDrop = "1101-1,1102"}});
    tables.Set<DRRewardTreasure>({{.Id = 1, .Reward_1 = 1, .Reward_Num_1 = 50, .Reward_3 = 1101, .Reward_Num_3 = 2}});
    tables.Set<DRInventoryPrice>({{6, 200}});
    tables.Set<DRTaskDaily>({{1, 1}, {2, 3}, {3, 5}, {4, 5}, {5, 7}});
    return tables;
}

// Members are built from top to bottom, and later ones take earlier ones by reference or value, so
// a new member must stand below whatever it is built from.
struct Resources : testing::Test {
    ScratchFolder folder;
    SimulatedClock clock{DateTime{}};
    Random random{1};
    AudioDevice audio;
    Living<Surroundings> outside{Surroundings{clock, random, audio}};
    Living<DataTableService> tables{Content()};
    SettingStore store{folder.path};
    Living<GameSetting> setting{store, *tables};
    ResManager res;
};

} // namespace

TEST_F(Resources, EachItemIsDiscoveredOnce)
{
    // This has to come before Init, which reads the records from the store.
    store.SetString("ShowItemData", R"({"Items":[1101,1102,1101]})");
    GameSetting::Init();
    res.Init();
    EXPECT_TRUE(res.IsUnlcokItem(1101));
    EXPECT_FALSE(res.IsUnlcokItem(1103));

    // Loading keeps the later of the two 1101s, which leaves 1102, 1101. Then 1103 is added at the
    // end once, and the known 1102 changes nothing.
    for (const int item : {1103, 1102, 1103})
        res.ReflashShowItem(item);
    EXPECT_TRUE(res.IsUnlcokItem(1103));
    EXPECT_EQ(store.GetString("ShowItemData"), R"({"Items":[1102,1101,1103]})");
}

// A player belongs to the lowest band that isn't below their level, so level 4 draws from the
// orders of band 5. The previous order is left out: after 3 only 4 remains, and at level 3, where
// 2 is the sole order, the result is null. Level 8 is past the last band and gets null as well.
TEST_F(Resources, AnOrderComesFromThePlayersBandAndIsNotTheLastOne)
{
    const struct {
        int level, previous;
        std::set<int> dealt;
    } cases[] = {{5, 0, {3, 4}}, {4, 3, {4}}, {3, 2, {0}}, {8, 0, {0}}};
    for (const auto& [level, previous, expected] : cases) {
        std::set<int> dealt;
        // Thirty draws give each order of the band ample chance to turn up, so the set shows all
        // that can be dealt.
        for (int draw = 0; draw < 30; ++draw) {
            const DRTaskDaily* order = res.GetOneDaily(level, previous);
            dealt.insert(order ? order->Id : 0);
        }
        EXPECT_EQ(dealt, expected) << "at level " << level;
    }
}

TEST_F(Resources, LookupsSkipRepeatsAndGaps)
{
    EXPECT_THAT(res.GetChestDrops(1), ElementsAre(1102, 1101));
    EXPECT_EQ(ErrorOf([&] { res.GetChestDrops(2); }), "Chest 2: expected item-weight in MayDrop, found '1102'");
    EXPECT_THAT(res.GetTreasureReward(1), ElementsAre(ItemCount{1, 50}, ItemCount{1101, 2}));
    EXPECT_EQ(res.GetBagPrice(6), 200);
    // A place without a price row costs 10000; it isn't free and isn't an error.
    EXPECT_EQ(res.GetBagPrice(7), 10000);
}

TEST_F(Resources, ATableIsLoadedByNameOnALaterFrame)
{
    Living<ResourceService> files(folder.path, "Assets/Game");
    WriteBuilt(folder.path / "Game", "music.bytes", "\x03\x07\x01m", 1);
    int loaded = 0;
    // Only the last name leads to a table. The others are passed over without an error, and their
    // callbacks never run.
    for (const char* name : {"", "Tunes", "Music_a_b", "Music_Spare"})
        DataTableExtension::LoadDataTable(*tables, name, "Assets/Game/music.bytes", res, [&] { ++loaded; });
    EXPECT_EQ(loaded, 0);
    files->Update();
    EXPECT_EQ(loaded, 1);
    // The part after the underscore names a separate table with the same kind of row, so the plain
    // Music table stays empty.
    EXPECT_EQ(tables->Get<DRMusic>("Music_Spare")[7].AssetName, "m");
    EXPECT_EQ(tables->Get<DRMusic>().Count(), 0);

    // The request itself succeeds even though these bytes aren't item rows. The error comes out of
    // the Update that reads them.
    DataTableExtension::LoadDataTable(*tables, "Item", "Assets/Game/music.bytes", res, [] {});
    EXPECT_THAT(ErrorOf([&] { files->Update(); }), testing::HasSubstr("Assets/Game/music.bytes: row 1"));
}

TEST_F(Resources, ATableOfOtherRowsThanWereBuiltEndsTheRun)
{
    // The bytes are as built, but the builder counted them otherwise than this reader does.
    Living<ResourceService> files(folder.path, "Assets/Game");
    WriteBuilt(folder.path / "Game", "music.bytes", "\x03\x07\x01m", 2);
    bool loaded = false;
    DataTableExtension::LoadDataTable(*tables, "Music", "Assets/Game/music.bytes", res, [&] { loaded = true; });
    // The last argument of WriteBuilt is the number of rows the builder claims, and the reader
    // checks its own count against it. On a mismatch the callback must not run, or the game would
    // go on with a doubtful table.
    EXPECT_THAT(ErrorOf([&] { files->Update(); }), testing::HasSubstr("Game/music.bytes: 1 rows where 2 were built"));
    EXPECT_FALSE(loaded);
}
