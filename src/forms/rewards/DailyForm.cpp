#include "forms/rewards/DailyForm.h"

#include "framework/Game.h"
#include "framework/GameMain.h"
#include "framework/time/TimeUtility.h"
#include "meta/economy/GameManager.h"

namespace Lumbrook {

void DailyForm::OnOpen(const Argument& userData)
{
    UGuiForm::OnOpen(userData);
    shownAt = TimeUtility::currentTimeSecs();
    InitState();
    // GameManager has listened for longer, so it has checked the date by then.
    Game::PauseEvent().Add(*this, [this](bool paused, double) {
        if (!paused)
            InitState();
    });
}

void DailyForm::OnUpdate(float)
{
    if (TimeUtility::IsToday(shownAt))
        return;
    shownAt = TimeUtility::currentTimeSecs();
    GameMain::GameManager().CheckToday();
    InitState();
}

} // namespace Lumbrook
