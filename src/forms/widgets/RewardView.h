// A reward as a picture and a count: what the reward widgets have in common.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class RewardView : public View {
public:
    /// For a reward type or an item.
    void Show(int id, int count);
    void Show(const Sprite* sprite, int count);

    /// Where the reward flies from.
    Vec3 Position() const { return picture.WorldPosition(); }

protected:
    RewardView(Mount mount, std::string_view pictureName, std::string_view countName);

private:
    Image& picture;
    Label& countText;
};

/// Shows a reward in each of the first views and hides the others.
template <class Views, class Rewards>
void ShowRewards(Views& views, const Rewards& rewards)
{
    for (size_t i = 0; i < views.size(); ++i) {
        if (i < rewards.size())
            views[i].Show(rewards[i].x, rewards[i].y);
        else
            views[i].SetActive(false);
    }
}

/// Where each view's reward flies from, for PendingRewards::Pay.
template <class Views>
std::vector<Vec3> RewardPositions(const Views& views)
{
    std::vector<Vec3> positions;
    for (const RewardView& view : views)
        positions.push_back(view.Position());
    return positions;
}

} // namespace Lumbrook
