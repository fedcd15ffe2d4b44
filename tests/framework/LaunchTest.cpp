/*
 * Follows a start from the asset folder and the save to the running game: the first run's
 * settings, the splash, the first frame of the map, and what damaged files do. Saves and assets
 * are put in place before the game is started, which then reads them. A damaged asset must end the
 * run with an error that names it, at launch or, for a page damaged behind its header, at the
 * first drawing, and the damaged-install tests also require the save to stay as it was. The last
 * two tests call the text parsers directly, without a game.
 */
#include "data/Tables.h"
#include "engine/core/Files.h"
#include "engine/desktop/Desktop.h"
#include "engine/runtime/ConfigStore.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Rasterizer.h"
#include "engine/scene/Stage.h"
#include "framework/Game.h"
#include "framework/assets/TextReaders.h"
#include "framework/procedures/Splash.h"
#include "support/Faults.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Lumbrook {
namespace {

using testing::HasSubstr;
using LaunchTest = GameTest;

TEST_F(LaunchTest, AFirstRunPlaysTheMusicAndLeavesItsSettings)
{
    Launch();
    EXPECT_TRUE(Heard("Valley"));
    // The settings are read from the file only after quitting, so that what the run leaves behind
    // is on disk.
    game->Quit();

    const auto saved = nlohmann::json::parse(folder.Read("settings.json"));
    EXPECT_EQ(saved["Setting.Language"], "English");
    // 0.3 has no exact binary form, and float and double round it differently, hence the
    // tolerance.
    EXPECT_NEAR(saved["Setting.MusicVolume"].get<double>(), 0.3, 1e-6);
    EXPECT_EQ(saved["Setting.UISoundVolume"], 1);
    EXPECT_EQ(saved["Setting.SoundMuted"], false);
}

TEST_F(LaunchTest, TheSplashBarFillsStepByStepToHalfWhileEverythingLoads)
{
    // Started without Launch, so that the test can step through the loading frame by frame and
    // read the bar after each.
    game.emplace(options);
    std::vector<float> fills;
    // The limit of 600 frames ends the loop even if the map is never reached.
    for (int frame = 0; frame < 600 && Driver::ProcedureName() != "ProcedureMain"; ++frame) {
        game->Frame();
        if (Driver::ProcedureName() == "ProcedurePreload")
            fills.push_back(Splash::ProgressImage().fillAmount);
    }
    // Must stop the test here, since back() below needs at least one value.
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    // The set drops repeated values, so this counts distinct positions of the bar: a single jump
    // from empty to half would give two.
    EXPECT_GE(std::set(fills.begin(), fills.end()).size(), 4) << "it moves rather than jumps";
    EXPECT_FLOAT_EQ(fills.back(), 0.5f);
    WaitForScene();
    EXPECT_FALSE(The<Stage>().Interface().Find("Splash"));
}

/// Remembers what drawing asked for: in the window, what it asks for the first time is made then, in that frame.
struct FirstTimes final : Rasterizer {
    float Advance(const Font& /*font*/, char32_t /*character*/) override { return 0.5f; }
    Glyph GlyphOf(const Font& /*font*/, char32_t character, int pixelSize, int outlinePixels) override
    {
        // The same character at another size or outline is a new entry, as it needs a picture of
        // its own.
        asked.insert(fmt::format("glyph {} {} {}", static_cast<uint32_t>(character), pixelSize, outlinePixels));
        return {&page, {{0, 0}, {1, 1}}, {{0, 0}, {0.5f, 1}}};
    }
    const Sprite& GreyCopy(const Sprite& sprite) override
    {
        asked.insert("grey " + sprite.name);
        return sprite;
    }
    int Generation() const override { return 1; }

    /// Draws the stage as the window does after every frame.
    void Draw()
    {
        The<Stage>().Draw(list, *this);
        // Textures are known only once the batches are built, so they are gathered after the
        // drawing and not in the calls above.
        for (const DrawList::Batch& batch : list.Batches())
            asked.insert("texture " + batch.texture->file);
    }

    Texture page{"scratch"};
    DrawList list;
    std::set<std::string> asked;
};

TEST_F(LaunchTest, TheFirstFrameOfTheMapHasNothingToMakeThatTheSplashHid)
{
    for (const char* save : {"finished", "midway"}) {
        GivenNewPlayer();
        folder.Write("settings.json", ReadFile(fmt::format("{}/{}.json", LUMBROOK_SAVES, save)));
        // Leaves no backup from earlier beside the save just written.
        std::filesystem::remove(folder.path / "settings.json.bak");
        game.emplace(options);
        FirstTimes drawing;
        // Frames are drawn only while the splash is there. The loop ends with the first frame
        // without it still undrawn, and that one is drawn after the copy below is taken.
        for (game->Frame(); The<Stage>().Interface().Find("Splash"); game->Frame())
            drawing.Draw();

        // Has to be a copy, because the next Draw adds to the same set.
        const std::set<std::string> behindTheSplash = drawing.asked;
        drawing.Draw();
        std::vector<std::string> news;
        // Needs both ranges sorted, which std::set ensures. What remains was asked for by the
        // map's first frame and not before.
        std::ranges::set_difference(drawing.asked, behindTheSplash, std::back_inserter(news));
        EXPECT_THAT(news, testing::IsEmpty()) << save;
        game.reset();
    }
}

TEST_F(LaunchTest, OnlyTheTwoLanguagesAreKept)
{
    // One language that the game keeps, one real language that it doesn't, and one made-up name:
    // the last two fall back to English.
    for (const auto& [stored, expected] : {std::pair{"ChineseSimplified", Language::ChineseSimplified},
                                           {"French", Language::English},
                                           {"Elvish", Language::English}}) {
        Given("Setting.Language", stored);
        Launch();
        EXPECT_EQ(Game::Localization().language, expected) << stored;
    }
}

// The parameter is a path below GameMain/ and the content to put there. An empty optional means no
// content at all, as distinct from content that is short or malformed.
struct BrokenAssetTest : GameTest, testing::WithParamInterface<std::pair<const char*, std::optional<std::string>>> { };

TEST_P(BrokenAssetTest, EndsTheRunAndIsNamed)
{
    const auto& [file, content] = GetParam();
    GivenAsset(std::string("GameMain/") + file, content);
    EXPECT_THAT(ErrorOf([&] { Launch(); }), HasSubstr(file));
}

INSTANTIATE_TEST_SUITE_P(, BrokenAssetTest,
                         testing::Values(std::pair{"DataTables/Item.bytes", std::nullopt},
                                         std::pair{"DataTables/Level.bytes", "\x09short"},
                                         std::pair{"Configs/DefaultConfig/DefaultConfig.txt", "one\tfield short"},
                                         std::pair{"Sprites/SpriteAtlas/UISpriteAtlas_0@1x.pixels", std::nullopt},
                                         std::pair{"Sprites/SpriteAtlas/MainSceneAtlas_2.pixels", "Pixels1\n\1"},
                                         std::pair{"Fonts/English/MainFont.ttf", std::nullopt},
                                         std::pair{"Map/CheckerBoard.asset", "1101 nonsense"},
                                         std::pair{"Scenes/Main.xml", "<node"}),
                         [](const auto& info) {
                             std::string name = std::filesystem::path(info.param.first).stem().string();
                             std::erase(name, '@');
                             return name;
                         });

/// Where the first `rows` rows of a table end.
size_t EndOfRows(std::string_view table, int rows)
{
    // The blocks read are views into the table, so the end of the last one, less the table's
    // start, is the offset wanted. At least one row must be asked for, as an empty view points
    // nowhere in the table.
    ByteReader reader(table);
    std::string_view row;
    for (int i = 0; i < rows; ++i)
        row = reader.ReadBlock();
    return row.data() + row.size() - table.data();
}

/// Half the story done, as the real save of a player at level 13, once the game has written it.
struct DamagedInstallTest : GameTest {
    DamagedInstallTest()
    {
        GivenNewPlayer();
        folder.Write("settings.json", ReadFile(LUMBROOK_SAVES "/midway.json"));
        // Launching and quitting once makes the game write the save in its own form. The tests
        // compare with that text byte for byte, which the copied file need not match.
        Launch();
        game->Quit();
        save = folder.Read("settings.json");
    }

    std::string Real(const char* table) const
    {
        return ReadFile(options.assetFolder / fmt::format("GameMain/DataTables/{}.bytes", table));
    }

    std::string save;
};

TEST_F(DamagedInstallTest, EndsTheRunNamingTheFileAndCostsNoProgress)
{
    const std::string tasks = Real("Task");
    const std::string levels = Real("Level");
    std::string changed = levels;
    // Flips a single bit and keeps the length, so a comparison of sizes can't notice it and the
    // content itself must be checked.
    changed[changed.size() / 2] ^= 1;
    // The two partial tables are cut exactly between rows, one after row 50 and one before row 2,
    // so what is left still reads as whole rows and the size has to give the damage away.
    const struct {
        const char* table;
        std::string bytes;
        std::string complaint;
    } cases[] = {
        {"Task", "", fmt::format("Task.bytes: 0 bytes where {} were built", tasks.size())},
        {"Level", "", fmt::format("Level.bytes: 0 bytes where {} were built", levels.size())},
        {"Task", tasks.substr(0, EndOfRows(tasks, 50)),
         fmt::format("Task.bytes: {} bytes where {} were built", EndOfRows(tasks, 50), tasks.size())},
        {"Task", tasks.substr(EndOfRows(tasks, 1)),
         fmt::format("Task.bytes: {} bytes where {} were built", tasks.size() - EndOfRows(tasks, 1), tasks.size())},
        {"Level", changed, "Level.bytes: changed since it was built"},
    };
    for (const auto& damaged : cases) {
        const std::string file = fmt::format("GameMain/DataTables/{}.bytes", damaged.table);
        // Kept so that the file can be put back after its case, leaving one damaged table at a
        // time and whole ones for the last launch.
        const std::string intact = ReadFile(options.assetFolder / file);
        GivenDamagedAsset(file, damaged.bytes);
        EXPECT_THAT(ErrorOf([&] { Launch(); }), HasSubstr(damaged.complaint));
        // Compared inside EXPECT_TRUE so that a failure prints the complaint and not two whole
        // saves.
        EXPECT_TRUE(folder.Read("settings.json") == save) << damaged.complaint;
        GivenDamagedAsset(file, intact);
    }

    // With the files as they were, the game goes on where it was.
    Launch();
    // The level and the 50 finished tasks are those of the save from before the failed starts, so
    // these cost nothing.
    EXPECT_EQ(GameSetting::CurUserData().Level, 13);
    EXPECT_THAT(GameSetting::CurTaskData().DoneTasks, testing::SizeIs(50));
}

TEST_F(DamagedInstallTest, ANameThatLeadsOutsideTheAssetsEndsTheRun)
{
    // One name climbs out of the folder step by step and the other is absolute; both must be
    // refused, with the save untouched.
    for (const char* name : {"../../../../../../../../etc/hostname", "/etc/hostname"}) {
        GivenRows<DRScene>({{.Id = 1, .Name = name}});
        EXPECT_THAT(ErrorOf([&] { Launch(); }), HasSubstr("the name leads outside the asset folder")) << name;
        EXPECT_TRUE(folder.Read("settings.json") == save) << name;
    }
}

TEST_F(LaunchTest, APageDamagedBehindItsHeaderIsNamedWhenItIsFirstDrawn)
{
    const std::string page = "Sprites/SpriteAtlas/MainSceneAtlas_2.pixels";
    const std::string good = ReadFile(Desktop::ExecutableFolder() / "Assets/GameMain" / page);
    // Half the page leaves its header whole, so Launch succeeds and the damage only comes out when
    // a picture is drawn. The same file with a broken beginning already fails at launch in
    // BrokenAssetTest.
    GivenAsset("GameMain/" + page, good.substr(0, good.size() / 2));
    Launch();
    EXPECT_THAT(ErrorOf([&] { game->Shot(folder.path / "shot.png"); }), HasSubstr(page + ": the pixels are damaged"));
}

TEST(TextReadersTest, AConfigurationIsCommentsAndLinesOfFiveFields)
{
    // The name is the third field and the value the fifth. The good text has a comment, whose A =
    // 1 must not count, and a line ending in \r\n. The bad ones have four fields, six fields, an
    // empty line between entries, and A given twice.
    for (const auto& [text, good] : {std::pair{"#\t\tA\t\t1\n\t\tA\t\t2\r\n", true},
                                     {"\t\tA\t2\n", false},
                                     {"\t\tA\t\t2\t\n", false},
                                     {"\t\tA\t\t2\n\n\t\tB\t\t3", false},
                                     {"\t\tA\t\t2\n\t\tA\t\t3", false}}) {
        // A fresh store for each text, so that an A from the one before can't count as a
        // duplicate.
        ConfigStore config;
        ASSERT_EQ(TableConfigHelper::ParseData(config, text), good) << text;
        EXPECT_TRUE(!good || config.GetInt("A") == 2);
    }
}

TEST(TextReadersTest, ADictionaryGivesTheCurrentLanguageOrFails)
{
    Localization texts(Language::ChineseSimplified);
    // Both languages define A, so taking the wrong section, or both, would show.
    EXPECT_TRUE(XmlLocalizationHelper::ParseData(texts, R"(<Dictionaries>
        <Dictionary Language="English"><String Key="A" Value="no"/></Dictionary>
        <Dictionary Language="ChineseSimplified"><String Key="A" Value="{0}级"/></Dictionary></Dictionaries>)"));
    EXPECT_EQ(texts.GetString("A", 7), "7级");

    // An entry without a value, a key that texts already holds from the parse above, and a tag cut
    // short: each must make the parse fail.
    for (const std::string entry : {R"(<String Key="B"/>)", R"(<String Key="A" Value="again"/>)", "<String"})
        EXPECT_FALSE(XmlLocalizationHelper::ParseData(texts,
                                                      R"(<Dictionaries><Dictionary Language="ChineseSimplified">)"
                                                          + entry + "</Dictionary></Dictionaries>"));
}

} // namespace
} // namespace Lumbrook
