/*
 * Sets up a save folder and assets for a test, then plays the game through a Driver frame by
 * frame. What is given gathers in `settings` and in a linked copy of the assets, and takes effect
 * when Launch writes the save and starts the game. Clicks and relaunches then go through waits
 * that count game time. The destructor compares the lines logged with those that ExpectLog
 * accounted for.
 */
#include "support/GameTest.h"

#include "engine/desktop/Desktop.h"
#include "engine/runtime/SettingStore.h"
#include "engine/scene/Stage.h"
#include "framework/Game.h"
#include "support/BuiltFiles.h"
#include "support/Faults.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Lumbrook {

namespace fs = std::filesystem;

GameTest::GameTest() : options{.saveFolder = folder.path, .assetFolder = Desktop::ExecutableFolder() / "Assets"}
{
    Given("GuideData", R"({"GuideStep": 24})");
}

GameTest::~GameTest()
{
    EXPECT_EQ(loggedLines, expectedLines) << "the game logged a complaint";
}

void GameTest::OwnAssets()
{
    // The exchange puts the copy's path in the options and hands the old path to LinkBuilt. On
    // later calls the two paths are equal, so the links are made once and earlier replacements
    // stay.
    if (const fs::path own = folder.path / "Assets"; options.assetFolder != own)
        LinkBuilt(std::exchange(options.assetFolder, own), own);
}

void GameTest::GivenAsset(const fs::path& path, const std::optional<std::string>& content, std::optional<int> rows)
{
    OwnAssets();
    // The first folder has the FileList: "GameMain/Map/CheckerBoard.asset" is recorded in GameMain
    // as "Map/CheckerBoard.asset".
    const fs::path root = *path.begin();
    if (content)
        WriteBuilt(options.assetFolder / root, path.lexically_relative(root).generic_string(), *content, rows);
    else
        fs::remove(options.assetFolder / path);
}

void GameTest::GivenDamagedAsset(const fs::path& path, const std::string& content)
{
    OwnAssets();
    // The link must go first, or the stream would write through it into the real asset. The
    // FileList keeps its old entry, so the new content is at odds with what it records.
    fs::remove(options.assetFolder / path);
    std::ofstream(options.assetFolder / path, std::ios::binary) << content;
}

void GameTest::GivenTwoFiles(const std::string& file, const std::string& backup)
{
    // With any setting left, Launch would write its own settings.json over this one and remove the
    // backup.
    GivenNewPlayer();
    folder.Write("settings.json", file);
    folder.Write("settings.json.bak", backup);
    fs::remove(folder.path / "settings.json.prev");
}

void GameTest::Launch()
{
    game.reset();
    // With nothing given, the save folder stays as it is, whether empty or filled by
    // GivenTwoFiles.
    if (!settings.empty()) {
        std::ofstream(options.saveFolder / "settings.json") << nlohmann::json(settings).dump();
        for (const char* older : {"settings.json.bak", "settings.json.prev"})
            fs::remove(options.saveFolder / older); // the given save is all there is
    }
    game.emplace(options);
    WaitForScene();
}

void GameTest::Relaunch(int64_t secondsLater)
{
    game->Restart();
    game->ShiftClock(secondsLater);
    WaitForScene();
}

void GameTest::CrashAndRelaunch()
{
    game->Crash();
    WaitForScene();
}

void GameTest::EnterBoard()
{
    Click("MainForm/…/StartBtn");
    WaitForScene();
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double mostSeconds)
{
    // Time is counted in frames played, not by the clock on the wall, so a slow machine gets as
    // many frames as a fast one. A condition that holds already costs no frame.
    for (double waited = 0; !condition(); waited += Driver::FrameSeconds) {
        if (waited > mostSeconds)
            throw Error("waited {} s in vain in {} with {}", mostSeconds, Driver::ProcedureName(),
                        testing::PrintToString(Driver::Forms()));
        game->Frame();
    }
}

void GameTest::WaitForScene()
{
    // One frame comes first, since the scene being left could still meet the condition right after
    // a click.
    game->Frame();
    WaitUntil([] {
        const std::string procedure = Driver::ProcedureName();
        return (procedure == "ProcedureMain" || procedure == "ProcedureGame") && !IsOpen("LoadForm")
            && !IsOpen("LoadFormOld") && !The<Stage>().Interface().Find("Splash");
    });
    game->Wait(0.1);
}

void GameTest::Click(std::string_view path)
{
    game->Click(path);
    game->Wait(0.1);
}

bool GameTest::IsOpen(std::string_view formClass)
{
    return std::ranges::count(Driver::Forms(), formClass) > 0;
}

bool GameTest::Shows(std::string_view text)
{
    return std::ranges::count(Driver::Texts(), text) > 0;
}

bool GameTest::Heard(std::string_view sound) const
{
    return std::ranges::count(game->ear.heard, sound) > 0;
}

std::string GameTest::ExpectLog(const std::function<void()>& action)
{
    // Only the lines added during the action become expected; a complaint before or after it still
    // fails the test.
    const int before = loggedLines;
    std::string log = LogOf([&] {
        action();
        // A write that the action started may still be under way, and complain when it ends.
        if (Engine::living<Engine::SettingStore>)
            Game::Setting().AwaitWrite();
    });
    expectedLines += loggedLines - before;
    return log;
}

} // namespace Lumbrook
