/*
 * Draws an image that darkens while held and turns grey when not interactable, and runs its action
 * on a click.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Blueprint.h"

namespace Engine {

Button::Button(const Blueprint& blueprint) : Image(blueprint), transition(blueprint.markup.Flag("transition", true))
{
    blocksTouch = true;
}

void Button::Draw(const Brush& brush) const
{
    // A disabled button doesn't darken as well; the factor leaves alpha alone.
    const float light = held && transition && interactable ? 0.85f : 1;
    DrawPicture(brush, PictureRect(), {color.r * light, color.g * light, color.b * light, color.a}, !interactable);
}

void Button::OnClick()
{
    // A copy, since the action may well replace itself.
    if (const auto action = onClick; action && interactable)
        action();
}

} // namespace Engine
