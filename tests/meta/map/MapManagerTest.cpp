/*
 * Checks the map's bookkeeping against a test story, and then the layout that the game's own task
 * table gives on several screen sizes. The first tests call MapManager directly and compare the
 * ways, companions, dig spots and treasure rows it returns. The others read the task ids from the
 * table file before the launch, write them into the saved story, and measure or tap the star
 * plates that then show.
 */
#include "meta/map/MapManager.h"

#include "drive/Buttons.h"
#include "engine/runtime/SceneService.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "support/StoryTest.h"

#include <set>

namespace Lumbrook {
namespace {

using MapLayout = StoryTest;

TEST_F(MapLayout, TasksOpenWaysAndMoveTheCompanionsOn)
{
    Launch();
    MapManager& map = GameMain::MapManager();
    EXPECT_EQ(map.GetNearWayPoint(0, 0), nullptr);
    EXPECT_EQ(map.SisterPoint()->TaskId, 2);
    EXPECT_EQ(map.BoyPoint()->TaskId, 1);

    // Opened out of order, so that the tie at (0, 0) tells the order of opening from the order of
    // ids: 3 wins although its id is the highest of the three.
    for (const int task : {3, 1, 2})
        map.AddWay(task);
    EXPECT_EQ(map.GetNearWayPoint(4, 0)->TaskId, 2);
    EXPECT_EQ(map.GetNearWayPoint(0, 0)->TaskId, 3) << "of two equally near, the one opened first";
    EXPECT_EQ(map.SisterPoint()->TaskId, 7);
    EXPECT_EQ(map.BoyPoint(), nullptr) << "a bridge's point is never used";
}

TEST_F(MapLayout, DigSpotsAreDifferentOpenDotsWithTheRewardsOfTheirTier)
{
    const struct {
        std::vector<int> done;
        size_t dots;
        std::set<int> rewards;
    } cases[] = {
        {{}, 0, {10001}},
        {{1, 2}, 1, {10002, 10003}},
        {{1, 2, 3, 4}, 2, {10004}},
        {{1, 2, 3, 4, 5, 6}, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.done.size());
        GivenStory(c.done, 0);
        Launch();
        std::set<int> rewards;
        // A dot given twice in one draw shrinks the set and fails the count. The rewards are
        // compared as whole sets after 30 draws, so a row of another tier fails, and so does a row
        // that never comes up.
        for (int draw = 0; draw < 30; ++draw) {
            const auto dots = GameMain::MapManager().GetTwoTreasureDot();
            EXPECT_EQ(std::set(dots.begin(), dots.end()).size(), c.dots);
            if (const DRRewardTreasure* row = GameMain::MapManager().RandomOne())
                rewards.insert(row->Id);
        }
        EXPECT_EQ(rewards, c.rewards);
    }
}

class Valley : public GameTest {
protected:
    /// Every task of the story but the bridges.
    std::vector<int> Story() const
    {
        std::vector<int> story;
        const DataTable<DRTask> tasks(ReadFile(options.assetFolder / "GameMain/DataTables/Task.bytes"),
                                      DRTask::TableName);
        for (const DRTask& task : tasks.All())
            if (!TaskMap::IsBridge(task.Id))
                story.push_back(task.Id);
        return story;
    }
};

class RealValley : public Valley, public testing::WithParamInterface<Vec2> { };

// At the first view of the valley, which a new player sees and the story comes back to, each star plate that shows
// lies clear of every button of the home screen, at each step of the courtyard's tasks.
TEST_F(Valley, TheFirstViewShowsEveryStarPlateClearOfTheButtons)
{
    const auto onScreen = [](const Node& node) { return ToScreen(node).Bounds(node.Bounds()); };
    const std::vector<int> story = Story();
    for (const glm::ivec2 size :
         {glm::ivec2{375, 667}, glm::ivec2{450, 800}, glm::ivec2{720, 1280}, glm::ivec2{540, 960}}) {
        options.size = size;
        // Tasks count as done in the order of the table, so step 3 has its first three ids. The
        // table must hold at least eight tasks besides the bridges.
        for (size_t done = 0; done <= 8; ++done) {
            SCOPED_TRACE(fmt::format("{}x{}, {} tasks done", size.x, size.y, done));
            Given("UserData", UserData{.Level = 8});
            Given("TaskData", TaskData{.DoneTasks = {story.begin(), story.begin() + done}, .StarNum = 20});
            Launch();
            const Rect screen = The<Stage>().Screen();
            int seen = 0;
            for (const auto& panel : Game::Scene().Get("CanvasScene").Children()) {
                const Rect plate = onScreen(panel->Get("BgImage"));
                if (plate.Intersect(screen).Empty())
                    continue;
                ++seen;
                // A button as wide as the reference screen is left out, as it would meet plates
                // across the whole width.
                for (const auto& [path, button] : ActiveButtons())
                    if (path.starts_with("MainForm/") && button->Size().x < Stage::ReferenceSize.x) {
                        EXPECT_TRUE(plate.Intersect(onScreen(*button)).Empty())
                            << "a plate of " << panel->Get<Label>("NumTxt").Text() << " stars under " << path;
                    }
            }
            // Without this, a view with no plate in it would pass with nothing compared.
            EXPECT_GE(seen, 1);
            game.reset();
        }
    }
}

TEST_P(RealValley, EveryStarPlateCanBeTappedWhereTheCameraStops)
{
    options.size = GetParam();
    Given("UserData", UserData{.Level = 16});
    const std::vector<int> story = Story();
    // All tasks are open at once, so a single launch can try every plate.
    Given("TaskData", TaskData{.DoingTasks = story});
    Launch();

    Camera& camera = Game::MainCamera();
    for (const int id : story) {
        SCOPED_TRACE(id);
        const Vec3 point = GameMain::MapManager().GetTaskAttr(id)->Pos;
        // Confine keeps the camera within its limits, so a plate near the valley's edge is tapped
        // away from the middle of the screen, where a button could take the tap.
        camera.position = {camera.Confine(Vec2(point)), 0};
        game->Frame();
        game->Tap(Driver::PixelOfWorld(point + Vec3{0, 0.5f, 0}));
        game->Wait(0.1);
        ASSERT_TRUE(IsOpen("TaskForm")) << testing::PrintToString(Driver::Forms());
        Click("TaskForm/…/CloseBtn");
        game->Wait(0.4);
    }
}

// One screen is 9:16 and the other a taller 3:7. GoogleTest accepts letters, digits and
// underscores in these names, so the sizes should stay whole numbers.
INSTANTIATE_TEST_SUITE_P(Screens, RealValley, testing::Values(Vec2{540, 960}, Vec2{450, 1050}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace Lumbrook
