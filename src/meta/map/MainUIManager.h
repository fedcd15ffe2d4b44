// Keeps a star panel floating over the marker of every open task.
#pragma once

#include "meta/map/MainTaskPanel.h"

#include <map>

namespace Lumbrook {

class MainUIManager : public View {
public:
    using View::View;

    /// Catches up with whatever happened while the map was away.
    void Enter();
    void Leave();

    /// Does nothing for a task that has its panel, or isn't open.
    void ShowTaskPanel(int taskId);

private:
    void RemoveClosedPanels();
    void Reflash();

    std::map<int, MainTaskPanel> taskPanels;
};

} // namespace Lumbrook
