// The splash screen, whose bar the preload fills to half way and the home map the rest.
#pragma once

#include "engine/runtime/SceneService.h"
#include "engine/ui/Image.h"
#include "framework/Game.h"

namespace Lumbrook::Splash {

inline Image& ProgressImage()
{
    return Game::Scene().Get<Image>("Splash/ImageProgress/Image");
}

inline void Destroy()
{
    Game::Scene().Get("Splash").Destroy();
}

} // namespace Lumbrook::Splash
