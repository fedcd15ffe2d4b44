// One companion: portrait, stars, the affection towards the next star and the gift that comes with it.
#pragma once

#include "engine/ui/Label.h"
#include "forms/tasks/RewardTip.h"

namespace Lumbrook {

class RoleItemView : public View {
public:
    RoleItemView(Mount mount, RewardTip& tip);

    void Init(int slot);

private:
    int RoleId() const;
    void Reflash();
    void GetReward();

    Label& NameText = Bind<Label>("NameText");
    Image& RoleImage = Bind<Image>("RoleImage");
    Label& LevelText = Bind<Label>("LevelText");
    Label& XpText = Bind<Label>("XpText");
    Image& HeartProcess = Bind<Image>("HeartProcess");
    Node& RewardObj = Bind("RewardObj");
    RewardTip& tip;
    int index = 0;
};

} // namespace Lumbrook
