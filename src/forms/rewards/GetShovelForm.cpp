/*
 * Puts the shovel back at full size and in place on each opening, because Collect leaves it small
 * and moved, with BgObj hidden.
 */
#include "forms/rewards/GetShovelForm.h"

#include "engine/scene/Tweens.h"
#include "framework/ui/UIHelper.h"

namespace Lumbrook {

void GetShovelForm::OnOpen(const Argument& userData)
{
    CollectForm::OnOpen(userData);
    BgObj.SetActive(true);
    ShovelImg.position = Vec3{0};
    ShovelImg.scale = Vec2{1};
}

void GetShovelForm::Collect()
{
    constexpr float FlightSeconds = 1;
    constexpr float ArrivalScale = 0.2f;

    BgObj.SetActive(false);
    Play(Tweens::Scale(ShovelImg, ArrivalScale, FlightSeconds));
    // Both tweens last one second, so closing at the end of the move doesn't cut the shrinking
    // short.
    Play(Tweens::MoveWorld(ShovelImg, UIHelper::GameTreasurePos().Get(), FlightSeconds).Then([this] { Close(); }));
}

} // namespace Lumbrook
