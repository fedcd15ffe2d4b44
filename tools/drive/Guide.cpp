#include "drive/Guide.h"

#include "drive/Driver.h"
#include "engine/scene/Camera.h"
#include "forms/home/NoviceGuideForm.h"
#include "framework/Game.h"

namespace Lumbrook {

namespace {

Vec2 PixelOver(Vec3 interfacePoint)
{
    return Driver::PixelOfWorld(Game::MainCamera().InterfaceToWorldPoint(interfacePoint));
}

} // namespace

bool FollowHand(Driver& game)
{
    const auto* overlay = Game::UI().Find<NoviceGuideForm>();
    if (!overlay)
        return false;
    if (constexpr auto TapToContinue = "NoviceGuideForm/BG"; game.CanClick(TapToContinue)) {
        game.Click(TapToContinue);
        return true;
    }

    const GuideCue cue = overlay->Cue();
    switch (cue.gesture) {
    case GuideCue::Gesture::Tap: game.Tap(Driver::PixelOf(overlay->Root().Get("Hand"))); return true;
    case GuideCue::Gesture::Drag: game.Swipe(PixelOver(cue.from), PixelOver(cue.to)); return true;
    default: return false;
    }
}

} // namespace Lumbrook
