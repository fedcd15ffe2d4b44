/*
 * Reads the guide's overlay and words what it asks for as a line of the driver's script, which
 * FollowHand then runs.
 */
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

std::optional<std::string> WhatTheHandAsks(const Driver& game)
{
    const auto* overlay = Game::UI().Find<NoviceGuideForm>();
    if (!overlay)
        return std::nullopt;
    // Comes before the cue: as long as the background can be clicked, the hand isn't consulted.
    if (game.CanClick("NoviceGuideForm/BG"))
        return "click NoviceGuideForm/BG";

    const auto words = [](Vec2 pixel) { return fmt::format("{} {}", pixel.x, pixel.y); };
    const GuideCue cue = overlay->Cue();
    switch (cue.gesture) {
    case GuideCue::Gesture::Tap: return "tap " + words(Driver::PixelOf(overlay->Root().Get("Hand")));
    case GuideCue::Gesture::Drag:
        // The cue's points are in interface space, so they pass through the world on their way to
        // pixels.
        return fmt::format("swipe {} {}", words(PixelOver(cue.from)), words(PixelOver(cue.to)));
    default: return std::nullopt;
    }
}

bool FollowHand(Driver& game)
{
    const auto line = WhatTheHandAsks(game);
    if (line)
        game.Run(*line);
    return line.has_value();
}

} // namespace Lumbrook
