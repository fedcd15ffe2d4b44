// What a game left alone does, frame by frame.
#include "bench/Allocations.h"
#include "engine/core/Files.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

struct RestTest : GameTest {
    /// Of ten seconds of frames, those that allocate.
    int AllocatingFrames()
    {
        int allocating = 0;
        for (int frame = 0; frame < 600; ++frame) {
            const size_t before = AllocationsSoFar();
            game->Frame();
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
    game->Wait(5);
    // The save's look for changes every four seconds and the heroine's walks allocate, and nothing else.
    EXPECT_LE(AllocatingFrames(), 10) << "on the map";
    EnterBoard();
    game->Wait(5);
    EXPECT_LE(AllocatingFrames(), 10) << "on the board";
}

} // namespace
} // namespace Lumbrook
