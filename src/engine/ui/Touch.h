// Turns raw pointer input into clicks and drags of widgets, and into finger events for the world.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace Engine {

class Stage;

struct PointerInput {
    /// A cancelled finger goes back to where it came down and lifts without a click or a tap.
    enum class Kind { Down, Move, Up, Wheel, CancelAll };

    Kind kind;
    int finger = 0;
    Vec2 pixel{0}; ///< from the window's top left
    float notches = 0;
};

/// Positions are screen points.
struct Finger {
    int id = 0;
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 delta{0};
    bool startedOverGui = false;
    bool dragged = false; ///< has been too far from its start for a tap
    bool cancelled = false;

    bool IsOverGui() const;
};

class Touch {
public:
    explicit Touch(Stage& stage) : stage(stage) { }

    // Raised for every finger, over the interface or not. A tap follows its FingerUp.
    Signal<const Finger&> FingerDown, FingerUpdate, FingerUp, FingerTap;
    /// The wheel turned away from the interface: the screen point and the notches.
    Signal<Vec2, float> Wheel;

    void Post(const PointerInput& input) { inputs.push_back(input); }
    void Update();

    /// The widget that a finger at this screen point would land on.
    Widget* WidgetAt(Vec2 point) const;
    /// The widget that a tap there would click.
    Widget* ClickTargetAt(Vec2 point) const;

private:
    struct Contact {
        Finger finger;
        Handle<Widget> pressed;
        Handle<Widget> draggable;
    };

    void Press(int id, Vec2 point);
    void Move(Contact& contact, Vec2 point);
    void Release(int id, Vec2 point, bool cancelled);
    void Turn(Vec2 point, float notches);
    Contact* ContactOf(int id);

    Stage& stage;
    std::vector<PointerInput> inputs;
    std::vector<Contact> contacts;
};

} // namespace Engine
