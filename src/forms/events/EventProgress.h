// A timed event's level, and its bar of experience towards the next.
#pragma once

#include "engine/runtime/View.h"
#include "engine/ui/Label.h"
#include "framework/Namespaces.h"

namespace Lumbrook {

class TimedEvent;

class EventProgress : public View {
public:
    using View::View;

    void Show(const TimedEvent& event) const;
    /// For an event that isn't running.
    void ShowEmpty() const { Show(0, 0, 0); }

private:
    void Show(int level, int exp, int maxExp) const;

    Label& LevelText = Bind<Label>("LevelText");
    Image& LevelImage = Bind<Image>("LevelImage");
    Label& ExpText = Bind<Label>("ExpText");
};

} // namespace Lumbrook
