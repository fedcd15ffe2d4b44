// The real program, in a real window, under a real mouse.

#include "data/RewardRows.h"
#include "drive/Buttons.h"
#include "engine/desktop/Desktop.h"
#include "engine/runtime/SaveMoment.h"
#include "engine/runtime/SettingStore.h"
#include "engine/scene/Stage.h"
#include "framework/Game.h"
#include "framework/ui/UIHelper.h"
#include "support/BuiltFiles.h"
#include "support/FileSizeLimit.h"
#include "support/GameTest.h"
#include "support/RealWindow.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <random>

namespace Lumbrook {
namespace {

using testing::HasSubstr;

// The program under test runs as a process of its own and can't be asked where its buttons are.
// The constructor therefore plays the way to the board and the bag once in this process, notes the
// pixels, and the tests send the mouse there. This holds only while both lay out the screen alike.
class WindowTest : public GameTest {
protected:
    /// A rehearsal with the driver shows where things are.
    WindowTest()
    {
        Given("UserData", UserData{.Level = 5});
        Given("CheckerNeedData", CheckerNeedData{.BottomItemIds = {1201}});
        Given("InventoryItemData", InventoryData{.Items = {{1202, CheckerType::NormalChecker}}});
        Launch();
        // High on the button, where the board has no button of its own.
        start = PixelOf("MainForm/…/StartBtn") - Vec2{0, 30};
        EnterBoard();
        // Nine rows of seven: cell 17 is row 2, column 3.
        for (int cell = 0; cell < 63; ++cell)
            cells[cell / 7][cell % 7] = Driver::PixelOfCell({cell / 7, cell % 7});
        bag = PixelOf("GameForm/…/InventoryBtn");
        rewardBar = The<Stage>().ScreenToWindow()(Vec2(UIHelper::MainRewardPos().Get()) * UnitsPerWorld);
        Click("GameForm/…/InventoryBtn");
        game->Wait(1);
        bagSlot = PixelOf("InventoryForm/…/Btn");
        bagClose = PixelOf("InventoryForm/…/CloseBtn");
        // The rehearsal is over before a test starts the real program. What it leaves behind are
        // plain positions, which don't need the game any more.
        game.reset();
    }

    // Takes the first active button whose path matches. It throws when there is none, so a
    // rehearsal that went astray ends there instead of sending the mouse to a corner later.
    static Vec2 PixelOf(std::string_view path)
    {
        for (const NamedButton& entry : ActiveButtons())
            if (Matches(entry.path, path))
                return Driver::PixelOf(*entry.button);
        throw Error("no button {}", path);
    }

    // Made for polling: the file may not be there yet, so that is asked first. It looks through
    // the whole file, so an event from an earlier run counts as well, and a test that starts the
    // game twice has to remove the file in between.
    bool Reported(std::string_view event) const
    {
        return real.Has("analytics.jsonl") && real.Read("analytics.jsonl").find(event) != std::string::npos;
    }

    // Each record is kept as a string of JSON inside the JSON of the file, so it is parsed twice:
    // the file first, then the text under the key. A key that isn't there throws.
    template <class Record>
    Record Saved(const char* key) const
    {
        return FromJson<Record>(nlohmann::json::parse(real.Read("settings.json")).at(key).get<std::string>());
    }

    // Stays ahead of the display, which takes its path: members are made in the order in which
    // they are declared.
    ScratchFolder real;
    VirtualDisplay display{real.path};
    std::array<std::array<Vec2, 7>, 9> cells{};
    Vec2 start{}, bag{}, rewardBar{}, bagSlot{}, bagClose{};
};

TEST_F(WindowTest, ANewPlayerGetsThroughTheOpeningToTheFirstMerge)
{
    ChildProcess process(display.GameLine(), real.path / "game.log");
    // The click is repeated within the poll, because nothing tells the test when the window has
    // begun to listen. Clicks that come too early are simply followed by others.
    ASSERT_TRUE(Eventually([&] {
        display.Click(start);
        return Reported("guide_step_5");
    })) << real.Read("game.log");
    // One drag to the neighbouring cell, then half a second for the event to reach the file before
    // it is looked for. A drag that came to nothing is tried again.
    ASSERT_TRUE(Eventually([&] {
        display.Drag(cells[4][2], cells[4][3]);
        SleepFor(0.5);
        return Reported("guide_step_6");
    }));

    EXPECT_EQ(process.Stop(SIGTERM), 0);
    // Complaints of the program begin with this prefix, so a log without it is a run that had
    // nothing to complain of.
    EXPECT_THAT(real.Read("game.log"), testing::Not(HasSubstr("lumbrook:")));
    EXPECT_THAT(real.Read("settings.json"), HasSubstr("Setting.Language"));
}

TEST(CommandLineTest, WhatCannotStartSaysWhyAndFails)
{
    const ScratchFolder folder;
    const std::string program = Desktop::ExecutableFolder() / "lumbrook";
    // The first size is a good one, and that start fails only for want of a display. The other two
    // fail on the command line itself, where the complaint is compared up to the end of its line.
    for (const auto& [option, complaint] :
         {std::pair{"--size=540x960", "no display"},
          {"--size=big", "lumbrook: --size: expected a width and a height, such as 540x960\nLumbrook: merge"},
          {"--frobnicate", "lumbrook: The following argument was not expected: --frobnicate\n"}}) {
        ChildProcess process(
            {"-uDISPLAY", "-uWAYLAND_DISPLAY", "-uSDL_VIDEODRIVER", program, option, "--save-dir", folder.path},
            folder.path / "log");
        // A failure that the program chose itself: above 0, and below 128, where a shell's
        // statuses for a death by signal begin.
        EXPECT_THAT(process.Wait(), testing::AllOf(testing::Gt(0), testing::Lt(128))) << option;
        EXPECT_THAT(folder.Read("log"), HasSubstr(complaint));
    }
}

TEST(CommandLineTest, TheHelpSaysWhatEachOptionTakesAndWhatItIsWithout)
{
    const ScratchFolder folder;
    ChildProcess process({Desktop::ExecutableFolder() / "lumbrook", "--help"}, folder.path / "log");
    EXPECT_EQ(process.Wait(), 0);
    const std::string help = folder.Read("log");
    // The \" +\" lets the column of descriptions stand as far right as it likes, and the pattern
    // stops after \"default: \" because the values depend on the machine and the build.
    for (const auto* option :
         {R"(--save-dir DIR +Where progress is kept \(default: )", R"(--assets DIR +The Assets folder \(default: )",
          R"(--size WxH +The size of the window \(default: )"})
        EXPECT_THAT(help, testing::ContainsRegex(option));
}

TEST(CommandLineTest, ASaveFolderThatCantBeUsedEndsTheStartWithoutPlaying)
{
    const ScratchFolder folder;
    folder.Write("file", "not a folder");
    // Three ways to be unusable: no path at all, a path that is a file, and a path that leads
    // through a file, where no folder can be made.
    for (const auto& [saves, complaint] :
         {std::pair{std::string(), std::string("the save folder can't be an empty path")},
          {(folder.path / "file").string(), "can't use the save folder " + (folder.path / "file").string()},
          {(folder.path / "file/saves").string(), "can't use the save folder"}}) {
        // The offscreen driver lets the program start without a display, so the folder is the only
        // thing in its way. A run that hung would be ended by timeout with status 124, which the
        // check for 1 would catch.
        ChildProcess process({"-uDISPLAY", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                              "timeout", "60", Desktop::ExecutableFolder() / "lumbrook", "--save-dir", saves},
                             folder.path / "log");
        EXPECT_EQ(process.Wait(), 1) << saves;
        EXPECT_THAT(folder.Read("log"), HasSubstr(complaint));
    }
    EXPECT_EQ(folder.Read("file"), "not a folder");
    EXPECT_FALSE(folder.Has("analytics.jsonl"));
}

// No audio driver goes by the name given here, so opening the sound fails while the rest of the
// start is as usual. The run must reach the map, end with 0 and have written its settings all the
// same.
TEST(CommandLineTest, WithoutASoundDeviceTheGamePlaysSilently)
{
    const ScratchFolder folder;
    ChildProcess process({"-uDISPLAY", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=nowhere",
                          Desktop::ExecutableFolder() / "lumbrook", "--save-dir", folder.path},
                         folder.path / "log");
    // Both files are awaited: the event shows that the map came up, and the settings are read
    // after the stop.
    EXPECT_TRUE(Eventually([&] {
        return folder.Has("analytics.jsonl") && folder.Read("analytics.jsonl").find("level") != std::string::npos
            && folder.Has("settings.json"); // written once the start is over
    })) << "the home map came up";
    EXPECT_EQ(process.Stop(SIGTERM), 0);
    EXPECT_THAT(folder.Read("log"), HasSubstr("playing without sound"));
    EXPECT_THAT(folder.Read("settings.json"), HasSubstr("Setting.MusicVolume"));
}

TEST(RealWindowTest, EachRendererDrawsInTheOneWindowThatIsMadeAndOneThatCantIsNamedAndPassedOver)
{
    // The first case leaves the choice of renderer to the program, the second names one, and the
    // third points OpenGL at a library that isn't there. An empty second value means that no
    // complaint is expected.
    for (const auto& [setting, refused] : {std::pair{"-uSDL_RENDER_DRIVER", ""},
                                           {"SDL_RENDER_DRIVER=software", ""},
                                           {"SDL_OPENGL_LIBRARY=/nowhere/libGL.so", "can't draw with opengl: "}}) {
        SCOPED_TRACE(setting);
        const ScratchFolder folder;
        const VirtualDisplay display(folder.path);
        // Starts before the game, so that no window of its start is missed. A renderer that fails
        // and leaves a window behind, or makes a second one, would show in this log.
        const ChildProcess watch = display.WatchWindows(folder.path / "windows.log");
        std::vector<std::string> line = display.GameLine();
        // In front of the line, where the other settings of the environment stand, and so ahead of
        // the program's name.
        line.insert(line.begin(), setting);
        ChildProcess game(line, folder.path / "game.log");
        EXPECT_TRUE(Eventually([&] {
            return folder.Has("analytics.jsonl") && folder.Read("analytics.jsonl").find("level") != std::string::npos;
        })) << "the home map came up";
        SleepFor(1); // and was drawn for a while

        EXPECT_EQ(game.Stop(SIGTERM), 0);
        if (*refused)
            EXPECT_THAT(folder.Read("game.log"), HasSubstr(refused));
        else
            EXPECT_THAT(folder.Read("game.log"), testing::Not(HasSubstr("lumbrook:")));
        const Windows windows = WindowsOf(VirtualDisplay::Size, folder.Read("windows.log"));
        // This holds in the third case too: the renderer that takes over from the refused one must
        // draw in the window that is already there.
        EXPECT_EQ(windows.made, 1);
        EXPECT_EQ(windows.shown, 1);
    }
}

/// The real assets as links, but for the file at `own` in them, which is left for the test to write.
std::filesystem::path LinkAssetsBut(const ScratchFolder& folder, const std::filesystem::path& own)
{
    const std::filesystem::path real = Desktop::ExecutableFolder() / "Assets/GameMain";
    const std::filesystem::path assets = folder.path / "Assets/GameMain";
    // Each folder on the way to it is a real one, with links to all else that it holds.
    std::filesystem::path way;
    // For Map/CheckerBoard.asset, the first round links all of the top folder but Map, and the
    // second makes a real Map and links all in it but CheckerBoard.asset. Were Map itself a link,
    // the test's file would be written into the real assets. The path at the end stays free, so
    // writing there makes a new file.
    for (const std::filesystem::path& step : own) {
        std::filesystem::create_directories(assets / way);
        for (const auto& entry : std::filesystem::directory_iterator(real / way))
            if (entry.path().filename() != step)
                std::filesystem::create_symlink(entry.path(), assets / way / entry.path().filename());
        way /= step;
    }
    return assets;
}

/// Runs the program on the assets of the folder until it ends, and says how.
int RunOn(const ScratchFolder& folder)
{
    ChildProcess process({"-uDISPLAY", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                          "timeout", "60", Desktop::ExecutableFolder() / "lumbrook", "--assets", folder.path / "Assets",
                          "--save-dir", folder.path},
                         folder.path / "log");
    // Ends within a minute or so in any case: timeout answers 124 when it had to stop the program,
    // so callers can tell that from the program's own failure.
    return process.Wait();
}

TEST(CommandLineTest, ABrokenAssetIsNamedAndEndsTheRunWithoutTouchingTheSave)
{
    // The real assets, but for one board layout that was built broken.
    const ScratchFolder folder;
    // The nonsense stands on the first line, which is the \":1\" that the log must name.
    WriteBuilt(LinkAssetsBut(folder, "Map/CheckerBoard.asset"), "Map/CheckerBoard.asset", "1101 nonsense\n");
    const std::string progress = ToJson(UserData{.Gold = 1234, .Level = 7});
    folder.Write("settings.json", nlohmann::json{{"UserData", progress}}.dump());

    EXPECT_THAT(RunOn(folder), testing::AllOf(testing::Gt(0), testing::Lt(124))) << "it ends, and not by a timeout";
    EXPECT_THAT(folder.Read("log"), HasSubstr("Map/CheckerBoard.asset:1"));
    // Compares the record as text, so progress that was read and written again in another form
    // would fail as well.
    EXPECT_EQ(nlohmann::json::parse(folder.Read("settings.json")).at("UserData"), progress);

    // A damaged file beside a whole backup: the start would go on from the backup, but stops first.
    const std::string damaged = nlohmann::json{{"UserData", progress.substr(0, 9)}}.dump();
    const std::string backup = nlohmann::json{{"UserData", progress}, {"Setting.Language", "English"}}.dump();
    folder.Write("settings.json", damaged);
    folder.Write("settings.json.bak", backup);
    EXPECT_THAT(RunOn(folder), testing::AllOf(testing::Gt(0), testing::Lt(124)));
    EXPECT_EQ(folder.Read("settings.json"), damaged) << "a start that stops leaves both files as they were";
    EXPECT_EQ(folder.Read("settings.json.bak"), backup);
    // What a start that went further could leave behind: the damaged file set aside, and the first
    // lines of the two logs.
    for (const char* left : {"settings.json.damaged-1", "analytics.jsonl", "notifications.jsonl"})
        EXPECT_FALSE(folder.Has(left)) << left;
}

/// The real game in a window on assets with a table cut short, so that its start stops.
class StopTest : public testing::Test {
protected:
    StopTest()
    {
        // The text put in place of the table is nine bytes long, which is the number that the log
        // has to give.
        LinkAssetsBut(real, "DataTables/Task.bytes");
        real.Write("Assets/GameMain/DataTables/Task.bytes", "cut short");
    }

    // The language is written anew for each run, so a run doesn't depend on the one before. The
    // process is returned while it runs, and the caller has to bring it to its end.
    ChildProcess Start(Language language) const
    {
        real.Write("settings.json", nlohmann::json{{"Setting.Language", NameOf(language)}}.dump());
        std::vector<std::string> line = display.GameLine();
        line.insert(line.end(), {"--assets", real.path / "Assets"});
        return ChildProcess(line, real.path / "game.log");
    }

    struct Page {
        Rect paper; ///< around the pixels of the colour of the page
        Vec2 button;
    };

    /// The game's own page, once it is up: the paper and the green button on it.
    std::optional<Page> Shown() const
    {
        constexpr uint32_t Paper = 0xFBECCB;
        constexpr uint32_t Green = 0x6CBF3F;
        const glm::ivec2 size = VirtualDisplay::Size;
        const std::vector<uint32_t> pixels = display.Shot();
        // Starts inside out, with its least corner at the far end of the screen and its greatest
        // at 0. The first matching pixel, say at (10, 20), pulls both corners to itself, and later
        // ones stretch them. A colour that never shows leaves the rectangle inside out, which the
        // check after the loop takes for empty.
        Rect paper{Vec2(size), Vec2{0}};
        Rect green = paper;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                for (auto [colour, around] : {std::pair{Paper, &paper}, {Green, &green}})
                    if (pixels[y * size.x + x] == colour)
                        *around = {glm::min(around->min, Vec2(x, y)), glm::max(around->max, Vec2(x, y))};
        // Both colours must be there, and the middle of the green within the paper. Otherwise the
        // page isn't up yet, and the caller asks again.
        if (paper.Empty() || green.Empty() || !paper.Contains(green.Centre()))
            return std::nullopt;
        return Page{paper, green.Centre()};
    }

    ScratchFolder real;
    VirtualDisplay display{real.path};
};

TEST_F(StopTest, TheGamesOwnPageSaysWhyAndEndsTheRunWithStatus1HoweverItIsClosed)
{
    // Only the last height for each language is kept, which is enough to tell the two apart at the
    // end.
    std::map<Language, float> heights;
    for (const auto& [way, language] : {std::pair{"button", Language::English},
                                        {"button", Language::ChineseSimplified},
                                        {"Return", Language::English},
                                        {"SIGTERM", Language::ChineseSimplified},
                                        {"SIGINT", Language::English},
                                        {"SIGHUP", Language::English}}) {
        SCOPED_TRACE(fmt::format("{} in {}", way, NameOf(language)));
        ChildProcess process = Start(language);
        std::optional<Page> page;
        // The poll keeps the page that it found, so the button is clicked where this run drew it.
        ASSERT_TRUE(Eventually([&] { return (page = Shown()).has_value(); })) << real.Read("game.log");
        heights[language] = page->paper.Size().y;
        // A second look a little later, so that a page which only flashes up doesn't pass.
        SleepFor(0.2);
        EXPECT_TRUE(Shown()) << "it stays up";

        const SystemClock clock;
        // As a string view it is compared by its letters. Comparing the bare pointers would
        // compare addresses.
        const std::string_view how = way;
        if (how == "button")
            display.Click(page->button);
        else if (how == "Return")
            display.Press(way);
        else
            process.Signal(how == "SIGTERM" ? SIGTERM : how == "SIGINT" ? SIGINT : SIGHUP);
        // The same status for all six: closing the page by button, key or signal doesn't turn a
        // failed start into a success.
        EXPECT_EQ(process.Wait(), 1);
        EXPECT_LT(clock.RealSeconds(), 5) << "at once, with room for a machine that runs the other tests beside it";
        EXPECT_THAT(real.Read("game.log"), HasSubstr("Task.bytes: 9 bytes where"));
    }
    // The page is fitted to its text, so a page that ignored the language would have the same
    // height twice. If the English one is 200 high, the Chinese one must be over 260.
    EXPECT_GT(heights[Language::ChineseSimplified], heights[Language::English] * 1.3f) << "both languages";
}

/// The real game with a sum owed from its last run that takes it seconds to pay.
class QuitTest : public GameTest {
protected:
    // 50 * 10 * 100 = 50000 pieces in all. The tests rest on this sum: a piece is either paid or
    // owed, so each whole save adds up to it, whenever it was written.
    static constexpr int Tickets = 50, RewardsEach = 10, Pieces = 100, Seed = 1201;

    QuitTest()
    {
        GivenRows<DRGift>({{.Id = 1999, .Reward1 = Seed, .Reward1_Num = Pieces}});
        // Each ticket holds ten rewards of x, the piece, and y, how many of it. The list goes into
        // the file as a string, as the other records do.
        nlohmann::json owed;
        for (int ticket = 0; ticket < Tickets; ++ticket)
            owed.push_back({{"Rewards", std::vector(RewardsEach, nlohmann::json{{"x", Seed}, {"y", Pieces}})}});
        real.Write("settings.json",
                   nlohmann::json{{"GuideData", ToJson(GuideData{NoviceGuideStep::GuideAllDone})},
                                  {"UserData", ToJson(UserData{.Level = 5})},
                                  {"PendingRewards", owed.dump()}}
                       .dump());
    }

    // The program in the window gets the asset folder of this fixture's options in place of its
    // default.
    std::vector<std::string> GameLine() const
    {
        std::vector<std::string> line = display.GameLine();
        line.insert(line.end(), {"--assets", options.assetFolder});
        return line;
    }

    /// Pieces on the reward bar, and pieces still owed.
    std::pair<int, int> SavedPieces() const
    {
        // What is owed is the sum of the counts, while each entry on the bar is one piece. 3000
        // entries beside 47000 owed make the whole.
        const auto file = nlohmann::json::parse(real.Read("settings.json"));
        int owed = 0;
        for (const auto& ticket : nlohmann::json::parse(file.at("PendingRewards").get<std::string>()))
            for (const auto& reward : ticket.at("Rewards"))
                owed += reward.at("y").get<int>();
        if (!file.contains("CheckerNeedData"))
            return {0, owed}; // written before the board was loaded
        const auto bar = FromJson<CheckerNeedData>(file.at("CheckerNeedData").get<std::string>()).BottomItemIds;
        return {static_cast<int>(bar.size()), owed};
    }

    ScratchFolder real;
    VirtualDisplay display{real.path};
};

TEST_F(QuitTest, ASignalInTheMiddleOfALongPaymentEndsTheGameAtOnceAfterALastSave)
{
    // The rounds go on from one another's saves, so what is owed shrinks from round to round while
    // the sum stays 50000.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        std::filesystem::remove(real.path / "analytics.jsonl");
        // Taken before the process starts, so any difference seen later was written by this run.
        const std::string before = real.Read("settings.json");
        ChildProcess process(GameLine(), real.path / "game.log");
        // Once the start is over, the game writes what it has paid so far.
        ASSERT_TRUE(Eventually([&] { return real.Read("settings.json") != before; })) << real.Read("game.log");

        const SystemClock clock;
        EXPECT_EQ(process.Stop(signal), 0);
        EXPECT_LT(clock.RealSeconds(), 1);
        const auto [paid, owed] = SavedPieces();
        // Without this, a payment that was already over would pass the test without having been
        // interrupted.
        EXPECT_GT(owed, 0) << "it was still paying";
        EXPECT_EQ(paid + owed, Tickets * RewardsEach * Pieces);
    }
    // Left alone, the last run must pay off all that the interrupted ones left: 50000 on the bar
    // and nothing owed, with no piece lost or paid twice.
    ChildProcess process(GameLine(), real.path / "game.log");
    EXPECT_TRUE(Eventually([&] { return SavedPieces() == std::pair(Tickets * RewardsEach * Pieces, 0); }));
    EXPECT_EQ(process.Stop(SIGTERM), 0);
}

TEST_F(QuitTest, ASecondSignalEndsTheGameAtOnceAndLeavesAWholeSave)
{
    // Unlike a single signal, which lets the game finish its last save and end with 0, the second
    // one cuts that short. The file may then be the last save or the one before it, so only the
    // sum is checked.
    for (const auto& [first, second] : {std::pair{SIGHUP, SIGINT}, {SIGHUP, SIGTERM}, {SIGINT, SIGTERM}}) {
        SCOPED_TRACE(fmt::format("{} then {}", strsignal(first), strsignal(second)));
        const std::string before = real.Read("settings.json");
        ChildProcess process(GameLine(), real.path / "game.log");
        // Once the start is over, the game writes what it has paid so far.
        ASSERT_TRUE(Eventually([&] { return real.Read("settings.json") != before; })) << real.Read("game.log");

        const SystemClock clock;
        process.Signal(first);
        // By a signal: two that come on two threads at once may be heard in either order.
        const int ender = first == SIGHUP ? second : first;
        EXPECT_THAT(process.Stop(second), testing::AnyOf(128 + second, 128 + ender));
        EXPECT_LT(clock.RealSeconds(), 1);
        const auto [paid, owed] = SavedPieces();
        EXPECT_EQ(paid + owed, Tickets * RewardsEach * Pieces) << "the file on disk is a whole moment";
    }
}

TEST_F(QuitTest, AQuitWhoseLastSaveFailsEndsTheGameWithAFailure)
{
    const std::string before = real.Read("settings.json");
    ChildProcess process(GameLine(), real.path / "game.log");
    ASSERT_TRUE(Eventually([&] { return real.Read("settings.json") != before; })) << real.Read("game.log");
    // The folder goes while the game runs, as it would with a disk taken out, and the last save has nowhere to go.
    const std::filesystem::path away = real.path.string() + "-away";
    // The running game still writes to its log, as an open file moves along with its folder, but
    // the path of the save now leads nowhere.
    std::filesystem::rename(real.path, away);
    const int status = process.Stop(SIGTERM);
    // Back in place before anything is checked, since the log is read by its old path.
    std::filesystem::rename(away, real.path);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(real.Read("game.log"), HasSubstr("lumbrook: ")) << "and says why";
}

// Past a file-size limit the window's writes fail as on a full disk: it plays on until it is told to quit, and then
// ends with a failure, where the limit's signal would have ended it at its first write.
TEST_F(QuitTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheGame)
{
    std::vector<std::string> line = GameLine();
    const auto game = std::ranges::find(line, (Desktop::ExecutableFolder() / "lumbrook").string());
    // Put right before the program's name: the settings of the environment stay in front, and
    // prlimit passes the rest of the line on. With five hundred rewards owed the save is far above
    // 2048 bytes, so it can't be written.
    line.insert(game, {"prlimit", "--fsize=2048", "--"});
    ChildProcess process(line, real.path / "game.log");
    ASSERT_TRUE(Eventually([&] { return real.Read("game.log").find("can't save") != std::string::npos; }))
        << real.Read("game.log");
    EXPECT_EQ(process.Stop(SIGTERM), 1);
}

// The window's close button closes the game at once while saving works. While it fails, the close asks first, in the
// window: "keep playing" plays on, "quit" quits, and a signal still ends the game at once, question or not.
TEST_F(QuitTest, ClosingTheWindowWhileSavingFailsAsksFirst)
{
    // Where the answers are, from a rehearsal with the driver.
    options.size = VirtualDisplay::Size;
    // A folder of its own, so that the rehearsal doesn't change the save that the real runs start
    // from.
    options.saveFolder = real.path / "rehearsal";
    std::filesystem::create_directory(options.saveFolder);
    Launch();
    Vec2 quit{}, keep{};
    ExpectLog([&] {
        // Holds for this whole process until the lambda ends, so the rehearsal has to be over by
        // then. The changed setting after it gives the game something to save, and the wait takes
        // it past its next look for changes.
        const FileSizeLimit limit(64);
        Game::Setting().SetInt("Probe", 1);
        game->Wait(SettingStore::CheckSeconds + 0.5);
        ASSERT_TRUE(Eventually([&] {
            game->Frame(); // the writing thread reports in real time
            return Game::Setting().SaveFailure().has_value();
        }));
        // False means that the game didn't close: it has put up its question, whose two buttons
        // are looked up next.
        ASSERT_FALSE(game->Close());
        game->Wait(1);
        for (const NamedButton& entry : ActiveButtons()) {
            if (Matches(entry.path, "SaveQuitForm/…/QuitBtn"))
                quit = Driver::PixelOf(*entry.button);
            if (Matches(entry.path, "SaveQuitForm/…/KeepBtn"))
                keep = Driver::PixelOf(*entry.button);
        }
        game.reset();
    });
    // Both start at zero, so this also fails when neither button was found.
    ASSERT_NE(quit, keep);

    {
        // First the plain case, without a limit and in a block of its own, so that this process is
        // gone before the next one opens its window.
        const std::string before = real.Read("settings.json");
        ChildProcess process(GameLine(), real.path / "game.log");
        ASSERT_TRUE(Eventually([&] { return real.Read("settings.json") != before; })) << real.Read("game.log");
        display.Close();
        EXPECT_EQ(process.Wait(), 0) << "saving works: it closes at once";
    }
    std::vector<std::string> line = GameLine();
    const auto program = std::ranges::find(line, (Desktop::ExecutableFolder() / "lumbrook").string());
    line.insert(program, {"prlimit", "--fsize=2048", "--"});
    // Each round closes the window twice. The first question is answered with \"keep playing\",
    // the second with the answer named here.
    for (const char* answer : {"quit", "a signal"}) {
        SCOPED_TRACE(answer);
        // The poll below looks for words that the round before has also written, so the old log
        // must not be there to be found.
        std::filesystem::remove(real.path / "game.log");
        ChildProcess process(line, real.path / "game.log");
        ASSERT_TRUE(Eventually([&] { return real.Read("game.log").find("can't save") != std::string::npos; }))
            << real.Read("game.log");
        SleepFor(1);
        display.Close();
        SleepFor(2);
        EXPECT_TRUE(process.Running()) << "it asks first";
        display.Click(keep);
        SleepFor(1);
        EXPECT_TRUE(process.Running()) << "and plays on";
        // The question must come up again: having played on once is no answer for the next time.
        display.Close();
        SleepFor(2);
        EXPECT_TRUE(process.Running()) << "it asks again";
        const SystemClock clock;
        if (std::string_view(answer) == "quit") {
            display.Click(quit);
            EXPECT_EQ(process.Wait(), 1) << "the last save failed";
        } else {
            // The signal comes while the question is still open and doesn't wait for an answer.
            // The status is 1 here as well, because the last save fails either way.
            EXPECT_EQ(process.Stop(SIGTERM), 1);
        }
        EXPECT_LT(clock.RealSeconds(), 5) << "at once";
    }
}

TEST(CommandLineTest, TheDriversQuitAtTheEndOfItsInputFailsWhenTheLastSaveDoes)
{
    const ScratchFolder folder;
    const std::filesystem::path saves = folder.path / "saves";
    const std::filesystem::path script = folder.path / "script";
    std::filesystem::create_directory(saves);
    // The input ends when the test closes its end: opened for reading too, so that opening it waits for nobody.
    mkfifo(script.c_str(), 0600);
    // Closed on exec, so the child doesn't inherit this end. If it did, the pipe would keep a
    // writer after the test has closed its own, and the input would never end.
    const int input = open(script.c_str(), O_RDWR | O_CLOEXEC);
    // With exec the program takes the place of the shell, so the status that the test waits for is
    // the program's own.
    ChildProcess process(
        {"sh", "-c",
         fmt::format("exec '{}' --save-dir '{}' < '{}'", (Desktop::ExecutableFolder() / "lumbrook-drive").string(),
                     saves.string(), script.string())},
        folder.path / "log");
    constexpr std::string_view Line = "wait 2\n";
    EXPECT_EQ(write(input, Line.data(), Line.size()), std::ssize(Line));
    // Waits for a first save, so that the start is over and the game has a folder to lose.
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(saves / "settings.json"); })) << folder.Read("log");
    // Only the saves move. The log lies beside them and can still be read by its path.
    std::filesystem::rename(saves, folder.path / "away");
    close(input);
    EXPECT_EQ(process.Wait(), 1);
    EXPECT_THAT(folder.Read("log"), HasSubstr("lumbrook: "));
}

// Past a file-size limit a write fails, as on a full disk: the game goes on, says so, and ends with a failure.
TEST(CommandLineTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheGame)
{
    const ScratchFolder folder;
    // The limit is one block, less than a save takes up, and it is set in the shell that the
    // program inherits it from. The input is a single line, so the game plays for ten seconds,
    // tries to save in that time, and quits at the end of the input.
    ChildProcess process(
        {"sh", "-c",
         fmt::format("ulimit -f 1; echo 'wait 10' | exec '{}' --save-dir '{}'",
                     (Desktop::ExecutableFolder() / "lumbrook-drive").string(), (folder.path / "saves").string())},
        folder.path / "log");
    EXPECT_EQ(process.Wait(), 1) << folder.Read("log");
    EXPECT_THAT(folder.Read("log"), HasSubstr("can't save, and will keep trying"));
}

// An input that ends before the start has decided leaves the folder as it was, which is no failure.
TEST(CommandLineTest, TheDriversQuitBeforeTheStartHasDecidedSucceedsAndWritesNothing)
{
    const ScratchFolder folder;
    const std::filesystem::path saves = folder.path / "saves";
    // /dev/null is at its end from the first read, so the quit comes before the game has done
    // anything. The empty log shows that it didn't take this for a failed save.
    ChildProcess process({"sh", "-c",
                          fmt::format("exec '{}' --save-dir '{}' < /dev/null",
                                      (Desktop::ExecutableFolder() / "lumbrook-drive").string(), saves.string())},
                         folder.path / "log");
    EXPECT_EQ(process.Wait(), 0) << folder.Read("log");
    EXPECT_EQ(folder.Read("log"), "");
    EXPECT_FALSE(std::filesystem::exists(saves / "settings.json"));
}

TEST(CommandLineTest, ATableDamagedSinceItWasBuiltIsNamedAndCostsNoProgress)
{
    // Half the story, cut at a row: the repair of the save would otherwise forget the tasks done beyond it.
    const ScratchFolder folder;
    const std::filesystem::path assets = LinkAssetsBut(folder, "DataTables/Task.bytes");
    const std::string tasks = ReadFile(Desktop::ExecutableFolder() / "Assets/GameMain/DataTables/Task.bytes");
    size_t cut = 0;
    // Reads block by block and keeps the place where the last one ended, until that is past the
    // middle. With 1000 bytes and rows that end at 300, 480 and 620, the cut is at 620. The half
    // that remains is thus made of whole rows, and only its size gives it away.
    for (ByteReader reader(tasks); cut < tasks.size() / 2;) {
        const std::string_view row = reader.ReadBlock();
        cut = row.data() + row.size() - tasks.data();
    }
    folder.Write("Assets/GameMain/DataTables/Task.bytes", tasks.substr(0, cut));
    folder.Write("settings.json", ReadFile(LUMBROOK_SAVES "/midway.json"));
    // A run on the whole assets first, so that the save is one the game has already written in its
    // own way. Any difference after the broken run is then that run's doing.
    Driver earlier({.saveFolder = folder.path, .assetFolder = Desktop::ExecutableFolder() / "Assets"});
    earlier.Wait(1);
    earlier.Quit();
    const std::string save = folder.Read("settings.json");

    EXPECT_EQ(RunOn(folder), 1);
    // Names the file, the bytes that are there and the bytes that belong there, so the count is
    // compared with the one from the build.
    EXPECT_THAT(folder.Read("log"),
                HasSubstr(fmt::format("{}: {} bytes where {} were built", (assets / "DataTables/Task.bytes").string(),
                                      cut, tasks.size())));
    EXPECT_TRUE(folder.Read("settings.json") == save) << "byte for byte";
}

TEST(CommandLineTest, APictureOrSoundDamagedSinceItWasBuiltEndsTheStartWithItsName)
{
    const std::filesystem::path real = Desktop::ExecutableFolder() / "Assets/GameMain";
    // Turns one bit of the middle byte, 0x40 into 0x41 for example. The size stays the same, so
    // only a check of the contents can find it.
    const auto flipped = [&](const std::string& name) {
        std::string bytes = ReadFile(real / name);
        bytes[bytes.size() / 2] ^= 1;
        return bytes;
    };
    // Stands in for the page of another atlas: a whole, readable page under the wrong name, which
    // is told by its size.
    const std::string gamePage = "Sprites/SpriteAtlas/GameSpriteAtlas_0@1x.pixels";
    const struct {
        std::string file, bytes, complaint;
    } cases[] = {
        {"Sprites/SpriteAtlas/MainSceneAtlas_0@1x.pixels", flipped("Sprites/SpriteAtlas/MainSceneAtlas_0@1x.pixels"),
         "changed since it was built"},
        {"Sprites/SpriteAtlas/UISpriteAtlas_0@1x.pixels", ReadFile(real / gamePage),
         fmt::format("{} bytes where", std::filesystem::file_size(real / gamePage))},
        {"Textures/UI_background2@1x.png", flipped("Textures/UI_background2@1x.png"), "changed since it was built"},
        {"Textures/Splash@1x.png", flipped("Textures/Splash@1x.png"), "changed since it was built"},
        {"Sounds/Merge_2.wav", flipped("Sounds/Merge_2.wav"), "changed since it was built"},
        {"Music/Workbench.mp3", flipped("Music/Workbench.mp3"), "changed since it was built"},
    };
    // Each case has a folder of its own, where a run on the whole assets settles the save before
    // the one file is replaced.
    for (const auto& [file, bytes, complaint] : cases) {
        const ScratchFolder folder;
        folder.Write("settings.json", ReadFile(LUMBROOK_SAVES "/finished.json"));
        Driver earlier({.saveFolder = folder.path, .assetFolder = Desktop::ExecutableFolder() / "Assets"});
        earlier.Wait(1);
        earlier.Quit();
        const std::string save = folder.Read("settings.json");

        const std::filesystem::path assets = LinkAssetsBut(folder, file);
        // Written as it is, without a new record of the build, so the file no longer fits what was
        // recorded for it.
        folder.Write("Assets/GameMain/" + file, bytes);
        // A window small enough for the pictures at single size.
        ChildProcess process({"-uDISPLAY", "-uWAYLAND_DISPLAY", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                              "timeout", "60", Desktop::ExecutableFolder() / "lumbrook", "--size=375x667", "--assets",
                              folder.path / "Assets", "--save-dir", folder.path},
                             folder.path / "log");
        EXPECT_EQ(process.Wait(), 1) << file;
        EXPECT_THAT(folder.Read("log"), HasSubstr(fmt::format("{}: {}", (assets / file).string(), complaint)));
        EXPECT_TRUE(folder.Read("settings.json") == save) << file << ", byte for byte";
    }
}

/// No two pieces are alike, so none can merge. Those of rows 5 and 6 are a clock: one after another is moved two rows
/// down, while the others go to and fro between board, bag and reward bar.
class KillTest : public WindowTest {
protected:
    // Two rows of seven. Their order is the order of time: the furthest piece that the save shows
    // as moved tells how recent the save is.
    static constexpr int ClockPieces = 14;
    static constexpr std::array Pieces{1201, 1202, 1203, 1204, 1205, 1206, 1207, 1301, 1302, 1303, 1304,
                                       1305, 1306, 1307, 1501, 1502, 1503, 1504, 1505, 1506, 1507, 1601,
                                       1602, 1603, 1604, 1605, 1606, 1607, 1801, 1802, 1803};

    void Deal() const
    {
        CheckerItemData board;
        CheckerNeedData bar;
        // Of 31 pieces, the first 14 go to rows 5 and 6, the next 7 to row 0 and the last 10 to
        // the bar. Piece 9 lands at column 2 of row 6, piece 14 at column 0 of row 0. Rows 7 and 8
        // stay free for the clock to move into.
        for (int i = 0; i < std::ssize(Pieces); ++i)
            if (i < ClockPieces + 7)
                board.Items.push_back({Pieces[i], CheckerType::NormalChecker, i % 7, i < ClockPieces ? 5 + i / 7 : 0});
            else
                bar.BottomItemIds.push_back(Pieces[i]);
        // A new deal is all there is: beside the files of the round before, a file that lacks their records is damaged.
        for (const char* name : Engine::SaveFileNames)
            std::filesystem::remove(real.path / name);
        real.Write("settings.json",
                   nlohmann::json{{"GuideData", ToJson(GuideData{NoviceGuideStep::GuideAllDone})},
                                  {"UserData", ToJson(UserData{.Level = 5})},
                                  {"InventoryItemData", ToJson(InventoryData{})},
                                  {"CheckerItemData", ToJson(board)},
                                  {"CheckerNeedData", ToJson(bar)}}
                       .dump());
    }

    // Piece 9 goes from row 6 to row 8, in column 2.
    void Tick(int piece) const { display.Drag(cells[5 + piece / 7][piece % 7], cells[7 + piece / 7][piece % 7]); }

    /// The last piece of the clock that the file shows as moved.
    int SavedTick() const
    {
        // Turns the place back into the number: row 8, column 2 is (8 - 7) * 7 + 2 = 9. It stays
        // -1 while no piece has reached the two lowest rows.
        int last = -1;
        for (const CheckerItemAttr& cell : Saved<CheckerItemData>("CheckerItemData").Items)
            if (cell.Row >= 7)
                last = std::max(last, (cell.Row - 7) * 7 + cell.Col);
        return last;
    }

    // Gathers bar, board and bag from the file. A piece on its way between them must be in exactly
    // one, so comparing the list with the deal finds both a lost piece and a doubled one.
    std::vector<int> SavedPieces() const
    {
        auto pieces = Saved<CheckerNeedData>("CheckerNeedData").BottomItemIds;
        for (const auto& list :
             {Saved<CheckerItemData>("CheckerItemData").Items, Saved<InventoryData>("InventoryItemData").Items})
            for (const CheckerItemAttr& entry : list)
                pieces.push_back(entry.ItemId);
        return pieces;
    }

    // One random move: a click on the reward bar, a visit to the bag with a click on its slot, or
    // a drag from the top row into the bag. The drags start in row 0 only, so they don't take up
    // the pieces of the clock.
    void MoveSomething(Random& random) const
    {
        const int choice = random.Range(0, 4);
        if (choice == 0)
            return display.Click(rewardBar);
        if (choice > 1)
            return display.Drag(random.Pick(cells[0]), bag);
        for (const Vec2 pixel : {bag, bagSlot, bagClose}) {
            display.Click(pixel);
            SleepFor(0.1);
        }
    }

    /// Returns the last tick that was over five seconds old at the kill.
    int PlayUntilKilled(ChildProcess& process, Random& random) const
    {
        // Gets to the board and repeats the first tick until the file shows it. The time to the
        // kill starts only then, so a slow start doesn't use it up.
        EXPECT_TRUE(Eventually([&] {
            display.Click(start);
            Tick(0);
            return SavedTick() == 0;
        }));
        const SystemClock clock;
        const double killTime = random.Range(0.f, 9.f);
        // On a thread of its own, so the kill can fall into the middle of a drag or a save. The
        // future from std::async waits for its thread when it is destroyed, so this method doesn't
        // return before the kill, and the caller reads a file that nobody writes any more.
        auto killer = std::async(std::launch::async, [&] {
            SleepFor(killTime);
            process.Stop(SIGKILL);
        });
        // The first tick is already in the file. With a kill at 8 seconds, the ticks done before 3
        // seconds raise this number. With a kill before 5 seconds none does, and it stays 0.
        int due = 0;
        for (int piece = 1; piece < ClockPieces && clock.RealSeconds() < killTime; ++piece) {
            Tick(piece);
            if (clock.RealSeconds() < killTime - 5)
                due = piece;
            MoveSomething(random);
            SleepFor(0.2);
        }
        return due;
    }
};

// LUMBROOK_KILLS=200 makes it a long run.
TEST_F(KillTest, AKilledGameStartsAgainWithEveryPieceAndAllButTheLastSeconds)
{
    const char* wanted = std::getenv("LUMBROOK_KILLS");
    // By default the seed is fixed and two kills are made, so each run draws the same numbers. A
    // long run draws a new seed, which the trace names so that a failure can be repeated.
    const unsigned seed = wanted ? std::random_device{}() : 3;
    Random random(seed);
    const int kills = wanted ? std::atoi(wanted) : 2;
    // Stops at the first failure, so the files of later rounds don't cover up those of the one
    // that failed.
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("kill {} of {}, seed {}", kill, kills, seed));
        Deal();
        ChildProcess victim(display.GameLine(), real.path / "game.log");
        const int due = PlayUntilKilled(victim, random);
        // The save may be behind the game, but by no more than five seconds.
        EXPECT_GE(SavedTick(), due);
        EXPECT_THAT(SavedPieces(), testing::UnorderedElementsAreArray(Pieces));

        // The game that was killed has left its events here, and the poll below would take them
        // for those of the new start.
        std::filesystem::remove(real.path / "analytics.jsonl");
        ChildProcess next(display.GameLine(), real.path / "game.log");
        EXPECT_TRUE(Eventually([&] { return Reported("property"); }));
        EXPECT_EQ(next.Stop(SIGINT), 0);
        EXPECT_THAT(real.Read("game.log"), testing::Not(HasSubstr("lumbrook:")));
        // Counted a second time after a start and an ordinary quit, since loading the save and
        // writing it again must not lose or double a piece either.
        EXPECT_THAT(SavedPieces(), testing::UnorderedElementsAreArray(Pieces));
    }
}

} // namespace
} // namespace Lumbrook
