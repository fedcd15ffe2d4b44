#include "monkey/Monkey.h"

#include "engine/core/Strings.h"
#include "engine/desktop/Display.h"
#include "engine/scene/Stage.h"
#include "support/Environment.h"
#include "support/Faults.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

struct MonkeyTest : GameTest, testing::WithParamInterface<std::string> { };

TEST_P(MonkeyTest, RandomInputBreaksNothing)
{
    constexpr int Actions = 4000;
    if (GetParam() != "new")
        folder.Write("settings.json", ReadFile(LUMBROOK_SAVES "/" + GetParam() + ".json"));
    Monkey monkey(options);
    try {
        monkey.Play(Actions);
    } catch (const std::exception& error) {
        FAIL() << error.what() << "\nwith seed " << options.seed << " and this script:\n" << monkey.Script();
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values("new", "midway", "finished"),
                         [](const auto& info) { return info.param; });

// With no GL, as the driver draws under SDL_VIDEODRIVER=dummy, each renderer passed over is named, and is no fault of
// the game's for the monkey to stop at.
struct MonkeyDrawingTest : GameTest { };

TEST_F(MonkeyDrawingTest, ARendererPassedOverIsNoComplaint)
{
    const Environment noGl({std::pair{"SDL_VIDEODRIVER", "dummy"}});
    Monkey monkey(options);
    size_t drawn = 0;
    monkey.watch = [&](Driver& game) { drawn += game.Screen().Build(The<Stage>()).Batches().size(); };
    const std::string log = LogOf([&] { EXPECT_EQ(ErrorOf([&] { monkey.Play(100); }), ""); });
    EXPECT_THAT(log, testing::HasSubstr("can't draw with opengl"));
    EXPECT_GT(drawn, 0u);
}

struct MonkeyScriptTest : GameTest { };

// What a failure prints is all it takes to see it again: the same save, seed and script make the same game.
TEST_F(MonkeyScriptTest, PlaysTheSameGameAgain)
{
    const std::string start = ReadFile(LUMBROOK_SAVES "/midway.json");
    folder.Write("settings.json", start);
    std::string script, end;
    {
        Monkey monkey(options);
        monkey.Play(1500);
        script = monkey.Script();
        end = Driver::State();
    }

    const ScratchFolder again;
    again.Write("settings.json", start);
    Driver::Options replay = options;
    replay.saveFolder = again.path;
    Driver game(replay);
    for (const auto line : SplitLines(script))
        game.Run(line);
    EXPECT_EQ(Driver::State(), end);
}

} // namespace
} // namespace Lumbrook
