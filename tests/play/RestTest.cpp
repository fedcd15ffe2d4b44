// What a game left alone does, frame by frame.
#include "bench/Allocations.h"
#include "engine/core/Files.h"
#include "engine/desktop/Display.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

struct RestTest : GameTest {
    /// As the window makes it.
    void DrawnFrame()
    {
        game->Frame();
        game->Screen().Build(The<Stage>());
    }

    /// Of a minute of frames, those that allocate, after a minute in which the clocks have shown their digits, whose
    /// letters are kept.
    int AllocatingFrames()
    {
        for (int frame = 0; frame < 3600; ++frame)
            DrawnFrame();
        int allocating = 0;
        for (int frame = 0; frame < 3600; ++frame) {
            const size_t before = AllocationsSoFar();
            DrawnFrame();
            allocating += AllocationsSoFar() != before ? 1 : 0;
        }
        return allocating;
    }
};

TEST_F(RestTest, AGameLeftAloneSeldomAllocates)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer counts no allocations";
#endif
    GivenNewPlayer();
    folder.Write("settings.json", ReadFile(LUMBROOK_SAVES "/finished.json"));
    Launch();
    while (game->CanClick("…/CloseBtn") && Driver::Forms().size() > 1)
        Click("…/CloseBtn");
    // The save's look for changes every four seconds, the new letters of a clock and the walks of the heroine and the
    // elf allocate, and nothing else: at most one frame in sixty.
    EXPECT_LE(AllocatingFrames(), 60) << "on the map";
    EnterBoard();
    EXPECT_LE(AllocatingFrames(), 60) << "on the board";
}

} // namespace
} // namespace Lumbrook
