/*
 * Finds the clock, random source and camera for callers, and turns each real change of the pause
 * state into a timed event, with a settings save on every pause.
 */
#include "framework/Game.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/runtime/SettingStore.h"
#include "engine/runtime/Surroundings.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Touch.h"
#include "services/SDKComponent.h"

namespace Pellfold {

Clock& Game::Clock()
{
    return The<Surroundings>().clock;
}

Random& Game::Random()
{
    return The<Surroundings>().random;
}

Camera& Game::MainCamera()
{
    if (Camera* camera = The<Stage>().MainCamera())
        return *camera;
    throw Error("no camera is active");
}

const char* Game::Version()
{
    return LUMBROOK_VERSION;
}

void Game::OnApplicationPause(bool pause)
{
    if (std::exchange(m_GamePause, pause) == pause)
        return;
    // m_Time holds the start of the last pause. Pausing at 100 s, resuming at 130 and pausing
    // again at 150 raises 30 with the resume and 50 with the second pause.
    const double now = Clock().RealSeconds();
    if (auto* sdk = living<SDKComponent>)
        pause ? sdk->Helper().GamePause() : sdk->Helper().GameResume();
    if (!pause)
        return pauseEvent.Raise(false, now - m_Time);

    // The release of a finger that is down would never arrive.
    The<Touch>().Post({PointerInput::Kind::CancelAll});
    pauseEvent.Raise(true, now - std::exchange(m_Time, now));
    Setting().Save();
}

} // namespace Pellfold
