/*
 * Draws a picture and a count into two nodes whose names the subclass supplies. The overload that
 * takes an id looks up the sprite and forwards to the other.
 */
#include "forms/widgets/RewardView.h"

#include "framework/ui/UIHelper.h"

#include <fmt/format.h>

namespace Lumbrook {

RewardView::RewardView(Mount mount, std::string_view pictureName, std::string_view countName)
    : View(mount), picture(Bind<Image>(pictureName)), countText(Bind<Label>(countName))
{
}

void RewardView::Show(int id, int count)
{
    Show(UIHelper::GetRewardSprite(id), count);
}

void RewardView::Show(const Sprite* sprite, int count)
{
    // Brings back a view that ShowRewards hid as a spare.
    SetActive(true);
    picture.Show(sprite);
    countText.SetText(fmt::format("x{}", count));
}

} // namespace Lumbrook
