/*
 * Fills the panel from the arguments, then lets PopUp play the animation and close the form.
 */
#include "forms/rewards/ItemAddForm.h"

#include "engine/scene/Tweens.h"
#include "framework/ui/EffectArgs.h"

namespace Lumbrook {

void ItemAddForm::OnOpen(const Argument& userData)
{
    EffectForm::OnOpen(userData);
    const auto& args = userData.As<ItemAddArgs>();
    ImageItem.Show(args.ShowSprite);
    NumText.SetText(fmt::format("x{}", args.Num));
    Panel.SetWorldPosition(args.Position);
    Start(PopUp());
}

Routine ItemAddForm::PopUp()
{
    constexpr Vec2 Rise{0, 100};

    // An earlier run leaves the panel transparent and at full size, so both are reset.
    Panel.alpha = 1;
    Panel.scale = Vec2{0};
    co_await Play(Tweens::Scale(Panel, 1, 0.5f).With(Ease::OutBack));
    // Not awaited, so it runs beside the rise: a wait of 0.5 and a fade of 0.5 seconds end
    // together with the one-second move.
    Play(Tweens::Fade(Panel, 0, 0.5f).After(0.5f));
    co_await Play(Tweens::Move(Panel, Vec2(Panel.position) + Rise, 1));
    Close();
}

} // namespace Lumbrook
