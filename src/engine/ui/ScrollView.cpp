/*
 * Moves the first child along one axis and keeps no scroll position of its own: Offset reads it
 * back from the content's position, and drags, the wheel and the glide all change it through
 * Shift. While a finger holds the content, Update just samples the velocity; after OnDragEnd the
 * same Update lets that velocity die away and draws any overshoot back.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Blueprint.h"
#include "engine/ui/Touch.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float UnitsPerNotch = 90;
constexpr float Friction = 3.5f;      // per second
constexpr float SpringRate = 14;      // per second
constexpr float RubberBandReach = 60; // the overshoot at which the content follows the finger half as fast

} // namespace

ScrollView::ScrollView(const Blueprint& blueprint)
    : Widget(blueprint), axis(blueprint.markup.Choice<int>("axis", {{"vertical", 1}, {"horizontal", 0}}))
{
    if (blueprint.markup.children.empty())
        throw blueprint.markup.Fault("a scroll view needs content");
    blocksTouch = true;
    clips = true;
    EnableUpdates();
}

Widget& ScrollView::Content() const
{
    return dynamic_cast<Widget&>(*Children().front());
}

float ScrollView::Offset() const
{
    // Content scrolls left or up as the offset grows, so x counts negatively and y positively.
    // Shift uses the same signs and must stay in step.
    return Horizontal() ? -Content().position.x : Content().position.y;
}

float ScrollView::Range() const
{
    // Content smaller than the view gives 0, so it springs back to its start.
    return std::max(0.f, Content().Size()[axis] - Size()[axis]);
}

float ScrollView::Overshoot() const
{
    return Offset() - std::clamp(Offset(), 0.f, Range());
}

void ScrollView::Shift(float distance) const
{
    Content().position[axis] += Horizontal() ? -distance : distance;
}

void ScrollView::ScrollTo(float offset)
{
    Shift(std::clamp(offset, 0.f, Range()) - Offset());
    velocity = 0;
}

void ScrollView::OnDragBegin(const Finger&)
{
    dragging = true;
    velocity = 0;
    lastOffset = Offset();
}

void ScrollView::OnDrag(const Finger& finger)
{
    const float pull = Horizontal() ? -finger.delta.x : finger.delta.y;
    // With an overshoot of 60 the divisor is 2, and a pull of 30 moves the content by 15.
    Shift(pull / (1 + std::abs(Overshoot()) / RubberBandReach));
}

void ScrollView::OnDragEnd(const Finger&)
{
    dragging = false;
}

void ScrollView::OnWheel(float notches)
{
    ScrollTo(Offset() - notches * UnitsPerNotch);
}

void ScrollView::Update(float elapseSeconds)
{
    if (dragging) {
        if (elapseSeconds > 0)
            velocity = glm::mix(velocity, (Offset() - lastOffset) / elapseSeconds, 0.5f);
        lastOffset = Offset();
        return;
    }
    const float overshoot = Overshoot();
    // Beyond either end the velocity decays at 28 per second instead of 3.5, so the spring soon
    // outweighs the glide.
    velocity *= std::exp(-(overshoot == 0 ? Friction : 2 * SpringRate) * elapseSeconds);
    if (std::abs(velocity) < 1)
        velocity = 0;
    // The exponential makes the return independent of the frame rate. Within 0.1 units the whole
    // rest is taken at once, as the curve alone would never quite arrive.
    const float spring = std::abs(overshoot) < 0.1f ? 1 : 1 - std::exp(-SpringRate * elapseSeconds);
    Shift(velocity * elapseSeconds - overshoot * spring);
}

} // namespace Engine
