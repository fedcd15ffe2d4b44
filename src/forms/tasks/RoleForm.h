// The companions who have joined so far.
#pragma once

#include "forms/tasks/RoleItemView.h"
#include "framework/ui/UGuiForm.h"

namespace Lumbrook {

class RoleForm : public UGuiForm {
public:
    explicit RoleForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;

    RewardTip ShowReward{Part("ShowReward"), RewardTip::Below};
    std::deque<RoleItemView> Items = Each<RoleItemView>("ItemContent", ShowReward);
};

} // namespace Lumbrook
