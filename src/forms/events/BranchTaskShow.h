// The board HUD's order panel on a branch board.
#pragma once

#include "forms/events/BranchTaskInfo.h"
#include "forms/events/EventPanel.h"

namespace Lumbrook {

class BranchTaskShow : public EventPanel {
public:
    explicit BranchTaskShow(Mount mount);

    void Open();

private:
    void OpenBranchReward();
    void ShowExpEffect();

    BranchTaskInfo branchTask{Part("branchTask"), BranchTaskInfo::Place::Board, [this] { ShowExpEffect(); }};
};

} // namespace Lumbrook
