// lumbrook-map: a picture of the whole valley, as the game draws it at some point of the story.

#include "app/CommandLine.h"
#include "data/GameSetting.h"
#include "data/TaskRows.h"
#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/desktop/Desktop.h"
#include "engine/runtime/DataTable.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "framework/Behaviours.h"
#include "framework/Game.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace Lumbrook {
namespace {

namespace fs = std::filesystem;

// Time on the driver's clock between starting the game and arranging the picture.
constexpr double SettleSeconds = 4;

/// A player past the guide, who has done every task up to `lastTask`.
void WriteSave(const Driver::Options& options, int lastTask)
{
    const fs::path file = options.assetFolder / "GameMain/DataTables/Task.bytes";
    const DataTable<DRTask> tasks(ReadFile(file), file.string());
    TaskData story;
    RoleData roles;
    for (const DRTask& task : tasks.All())
        if (task.Id <= lastTask) {
            story.DoneTasks.push_back(task.Id);
            // Adds one for each entry of `RoleUnlockTasks` that equals this id: if three entries
            // are at or below `lastTask`, and each is a task in the table, `UnlockNum` ends three
            // higher.
            roles.UnlockNum += static_cast<int>(std::ranges::count(GameConstant::RoleUnlockTasks, task.Id));
        }
    // An `ofstream` doesn't create missing folders, and would fail here without throwing.
    fs::create_directories(options.saveFolder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before DrawMap starts a Driver on the folder.
    std::ofstream(options.saveFolder / "settings.json")
        << nlohmann::json{{GameSetting::GuideDataKey, ToJson(GuideData{NoviceGuideStep::GuideAllDone})},
                          {GameSetting::TaskDataKey, ToJson(story)},
                          {GameSetting::RoleDataKey, ToJson(roles)}};
}

// Expects the save to be written already. The stage keeps the proportions of `ReferenceSize` and
// is scaled until it is `options.size.x` wide.
void DrawMap(const Driver::Options& options, const fs::path& picture)
{
    Driver driver(options);
    driver.Wait(SettleSeconds);
    for (const auto& group : The<Stage>().Interface().Children())
        group->SetActive(false);

    // No screen is as squat as the valley, so the picture is the top of a taller one.
    The<Stage>().Resize(Stage::ReferenceSize * (static_cast<float>(options.size.x) / Stage::ReferenceSize.x));
    Camera& camera = Game::MainCamera();
    // Takes the limits and leaves the camera with none. They are read without a test, so the main
    // camera must have them by now.
    const Rect valley = *std::exchange(camera.limits, {});
    // The width comes first because the next line reads `orthographicSize`. With the valley's top
    // at 20 and a size of 15, the centre goes to 5, which puts the upper edge of the view back at
    // 20.
    CameraUtility::FixedWidth(camera, valley.Size().x);
    camera.position = {(valley.min.x + valley.max.x) / 2, valley.max.y - camera.orthographicSize, 0};
    driver.Shot(picture);
}

} // namespace
} // namespace Lumbrook

int main(int argc, char** argv)
{
    using namespace Lumbrook;
    // The process id keeps two runs at the same time out of each other's folder.
    Driver::Options options{.saveFolder = fs::temp_directory_path() / fmt::format("lumbrook-map-{}", getpid()),
                            .assetFolder = Desktop::ExecutableFolder() / "Assets",
                            .size = {1800, 3000}};
    fs::path picture;
    // The largest int lets every task id pass the `<=` in WriteSave. With `--after 12`, task 12 is
    // done and task 13 isn't.
    int lastTask = std::numeric_limits<int>::max();
    CLI::App command("Draws the whole home map.", "lumbrook-map");
    command.add_option("picture", picture, "The PNG to write")->required();
    command.add_option("--after", lastTask, "The last task that is done: 0 for none (default: all, bridges too)");
    command.add_option("--assets", options.assetFolder, "The Assets folder (default: beside the program)")
        ->type_name("DIR");
    TellMistakes(command);
    CLI11_PARSE(command, argc, argv);

    int status = EXIT_SUCCESS;
    try {
        WriteSave(options, lastTask);
        DrawMap(options, picture);
    } catch (const std::exception& error) {
        Log("{}", error.what());
        status = EXIT_FAILURE;
    }
    // Reached after success and failure alike, which is why the status is kept in a variable. The
    // Driver was local to DrawMap and is gone by now.
    fs::remove_all(options.saveFolder);
    return status;
}
