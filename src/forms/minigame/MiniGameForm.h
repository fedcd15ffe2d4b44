// The butterfly house: a sliding merge game played for its own sake. Every opening starts afresh.
#pragma once

#include "forms/minigame/GameTile.h"
#include "forms/minigame/MiniGrid.h"
#include "framework/ui/UGuiForm.h"

#include <deque>
#include <optional>

namespace Lumbrook {

class MiniGameForm : public UGuiForm {
public:
    explicit MiniGameForm(Mount mount);

private:
    void OnOpen(const Argument& userData) override;
    void OnClose(bool isShutdown) override;

    void OnEndDrag(const Finger& finger);
    Routine StartChange();
    void InitTile(const Tile& tile);

    float SwipeTime;
    std::deque<MiniGrid> miniGrids = Each<MiniGrid>("miniGrids");
    std::optional<GameTile> game;
    double beginTime = 0;
};

} // namespace Lumbrook
