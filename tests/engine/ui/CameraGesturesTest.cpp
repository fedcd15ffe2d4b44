/*
 * Plays finger and wheel input on the running game and checks the map camera's zoom and the edges
 * of its view. Gestures are sent in screen pixels, and results are read from the camera itself.
 * After strong zooms and after swipes in four directions, the visible rectangle must still lie
 * within the camera's limits.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "framework/Game.h"
#include "support/GameTest.h"

namespace Lumbrook {
namespace {

/// The home map, which one finger drags, two pinch and the wheel zooms.
struct CameraGesturesTest : GameTest {
    CameraGesturesTest()
    {
        Launch();
        WaitForScene();
    }

    static Camera& MapCamera() { return Game::MainCamera(); }

    /// What the screen shows of the valley, which must never reach past its edges.
    static void ExpectInside()
    {
        const Camera& camera = MapCamera();
        const Vec2 screen = The<Stage>().ScreenSize();
        // The orthographic size is half the height of the view; the screen's aspect ratio gives
        // half the width.
        const Vec2 half = Vec2{screen.x / screen.y, 1} * camera.orthographicSize;
        const Vec2 centre = camera.Confine(camera.position);
        // This has to hold before the limits are read below, as they may be absent.
        ASSERT_TRUE(camera.limits);
        EXPECT_GE(centre.x - half.x, camera.limits->min.x - 1e-3f);
        EXPECT_GE(centre.y - half.y, camera.limits->min.y - 1e-3f);
        EXPECT_LE(centre.x + half.x, camera.limits->max.x + 1e-3f);
        EXPECT_LE(centre.y + half.y, camera.limits->max.y + 1e-3f);
    }

    void Pinch(float from, float to)
    {
        // The fingers sit at equal distances on either side of the centre, so a gap is half the
        // distance between them.
        const Vec2 centre{270, 560};
        game->Down(0, centre - Vec2{from, 0});
        game->Down(1, centre + Vec2{from, 0});
        // The gap moves by a tenth of the way and the loop stops within a pixel of the target.
        // From 40 to 200 the step is 16 and the last move sent is at 184.
        for (float gap = from; std::abs(gap - to) > 1; gap += (to - from) / 10) {
            game->Move(0, centre - Vec2{gap, 0});
            game->Move(1, centre + Vec2{gap, 0});
        }
        game->Up(0);
        game->Up(1);
        game->Wait(0.5);
    }
};

TEST_F(CameraGesturesTest, PinchAndWheelZoomWithinTheirRangeAndTheViewStaysInTheValley)
{
    const float start = MapCamera().orthographicSize;
    Pinch(40, 200);
    const float nearer = MapCamera().orthographicSize;
    EXPECT_LT(nearer, start * 0.8f) << "spreading two fingers zooms in";
    Pinch(200, 40);
    EXPECT_GT(MapCamera().orthographicSize, nearer * 2) << "and closing them zooms out";

    // Thirty notches are enough to hit the end of the range: 11 when zoomed out, 4.5 when zoomed
    // in. The last turn leaves the view at its widest for the swipes that follow.
    for (const float notches : {-30.f, 30.f, -30.f}) {
        game->Wheel({270, 560}, notches);
        game->Wait(0.1);
        EXPECT_FLOAT_EQ(MapCamera().orthographicSize, notches < 0 ? 11 : 4.5f) << notches;
        ExpectInside();
    }

    // Eight swipes of 300 pixels the same way push the view towards one edge before it is checked.
    for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        for (int swipe = 0; swipe < 8; ++swipe)
            game->Swipe(Vec2{270, 560} - way * 150.f, Vec2{270, 560} + way * 150.f);
        game->Wait(2);
        ExpectInside();
    }
}

} // namespace
} // namespace Lumbrook
