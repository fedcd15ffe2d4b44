/*
 * Flies one picture to its target in a second and closes on arrival. The start is a point of the
 * world that the camera converts, while the end is used as it comes.
 */
#include "forms/rewards/ItemEffectForm.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Tweens.h"
#include "framework/Game.h"
#include "framework/ui/EffectArgs.h"

namespace Lumbrook {

void ItemEffectForm::OnOpen(const Argument& userData)
{
    constexpr float FlightSeconds = 1;

    EffectForm::OnOpen(userData);
    const auto& args = userData.As<ItemEffectArgs>();
    Image.Show(args.ShowSprite);
    Image.SetWorldPosition(Game::MainCamera().WorldToInterfacePoint(args.Position));
    Play(Tweens::MoveWorld(Image, args.EndPosition, FlightSeconds).With(Ease::InBack).Then([this] { Close(); }));
}

} // namespace Lumbrook
