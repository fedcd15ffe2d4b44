/*
 * Works through the posted pointer input in order, once per Update. Press looks up the widget
 * under the finger and stores in a Contact who would take a click and who a drag; later moves go
 * to those two, wherever the finger has got to. Release runs a last Move, then settles the drag,
 * the click and the tap. Widgets hear of each step before the matching finger signal is raised.
 */
#include "engine/ui/Touch.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace Engine {
namespace {

/// How far a finger may stray, in interface units, and still be tapping.
constexpr float DragThreshold = 14;

Widget* FirstThat(bool (Widget::*wants)() const, Node* node)
{
    // The search starts at the node itself and climbs, so a finger on a picture inside a button
    // reaches the button. A null node yields null, which lets callers pass on the result of
    // WidgetAt unchecked.
    for (; node; node = node->Parent())
        if (auto* widget = dynamic_cast<Widget*>(node); widget && (widget->*wants)())
            return widget;
    return nullptr;
}

} // namespace

bool Finger::IsOverGui() const
{
    return The<Touch>().WidgetAt(position) != nullptr;
}

Widget* Touch::WidgetAt(Vec2 point) const
{
    const auto blocks = [](const Node& node) {
        return node.IsWidget() && static_cast<const Widget&>(node).blocksTouch;
    };
    // The interface is searched first, and the camera's layer just when nothing there blocks the
    // point.
    Node* found = stage.Frontmost(stage.Interface(), Stage::InterfaceToScreen(), point, blocks);
    if (const Camera* camera = stage.MainCamera(); camera && !found)
        found = stage.Frontmost(camera->Layer(), camera->WorldToScreen(), point, blocks);
    return static_cast<Widget*>(found);
}

Widget* Touch::ClickTargetAt(Vec2 point) const
{
    return FirstThat(&Widget::WantsClicks, WidgetAt(point));
}

void Touch::Update()
{
    using enum PointerInput::Kind;
    for (const PointerInput& input : inputs) {
        const Vec2 point = stage.ScreenToWindow().Inverse()(input.pixel);
        switch (input.kind) {
        case Down: Press(input.finger, point); break;
        case Up: Release(input.finger, point, false); break;
        case Wheel: Turn(point, input.notches); break;
        case Move:
            if (Contact* contact = ContactOf(input.finger))
                this->Move(*contact, point);
            break;
        case CancelAll:
            // Each Release erases its contact, which is what ends this loop.
            while (!contacts.empty())
                Release(contacts.back().finger.id, contacts.back().finger.startPosition, true);
            break;
        }
    }
    inputs.clear();
}

Touch::Contact* Touch::ContactOf(int id)
{
    const auto found = std::ranges::find(contacts, id, [](const Contact& contact) { return contact.finger.id; });
    return found == contacts.end() ? nullptr : &*found;
}

void Touch::Press(int id, Vec2 point)
{
    // A second Down of a finger already held is dropped. One outside the screen makes no contact,
    // so its later moves and its Up find none and do nothing.
    if (ContactOf(id) || !stage.Screen().Contains(point))
        return;
    Widget* widget = WidgetAt(point);
    const Contact& contact = contacts.emplace_back(
        Contact{.finger = {.id = id, .position = point, .startPosition = point, .startedOverGui = widget != nullptr},
                .pressed = FirstThat(&Widget::WantsClicks, widget),
                .draggable = FirstThat(&Widget::WantsDrags, widget)});
    if (contact.pressed)
        contact.pressed->OnPress(true);
    FingerDown.Raise(contact.finger);
}

void Touch::Move(Contact& contact, Vec2 point)
{
    Finger& finger = contact.finger;
    if (point == finger.position)
        return;
    finger.delta = point - std::exchange(finger.position, point);
    // A target hidden before the drag starts is let go. After that it is kept, so that the drag it
    // was told of can also be ended.
    if (contact.draggable && !contact.draggable->ActiveInHierarchy() && !finger.dragged)
        contact.draggable = nullptr;

    // Straying 10 units is still a tap, 15 is not. The flag is never taken back, so returning to
    // the start doesn't restore the tap.
    if (!finger.dragged && glm::distance(point, finger.startPosition) > DragThreshold) {
        finger.dragged = true;
        // Without a draggable the press stays, so a finger may wander about on a large button and
        // still click it, though no tap is raised.
        if (contact.draggable) {
            // From here on it is a drag, and so not a click.
            if (const auto pressed = std::exchange(contact.pressed, nullptr))
                pressed->OnPress(false);
            contact.draggable->OnDragBegin(finger);
        }
    }
    // The move that begins a drag is also its first OnDrag.
    if (finger.dragged && contact.draggable)
        contact.draggable->OnDrag(finger);
    FingerUpdate.Raise(finger);
}

void Touch::Release(int id, Vec2 point, bool cancelled)
{
    Contact* found = ContactOf(id);
    if (!found)
        return;
    found->finger.cancelled = cancelled;
    // An Up may arrive at a new point, so the finger is moved there first, which can still begin a
    // drag. For a cancelled finger this move leads back to its start.
    Move(*found, point);
    // Copied before the erase, which invalidates `found`. The handlers below then run with this
    // finger already gone from `contacts`.
    const auto [finger, pressed, draggable] = *found;
    contacts.erase(contacts.begin() + (found - contacts.data()));

    if (finger.dragged && draggable)
        draggable->OnDragEnd(finger);
    if (pressed) {
        pressed->OnPress(false);
        // A click needs the finger to lift over the same target it came down on.
        if (!cancelled && ClickTargetAt(point) == pressed.Get())
            pressed->OnClick();
    }
    FingerUp.Raise(finger);
    if (!cancelled && !finger.dragged)
        FingerTap.Raise(finger);
}

void Touch::Turn(Vec2 point, float notches)
{
    Widget* widget = WidgetAt(point);
    if (!widget)
        Wheel.Raise(point, notches);
    else if (Widget* scroller = FirstThat(&Widget::WantsDrags, widget))
        scroller->OnWheel(notches);
}

} // namespace Engine
