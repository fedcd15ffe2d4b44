/*
 * Derives a widget's rectangle from its parent's: the anchors mark out a share of the parent,
 * `sizeDelta` is added to that span, and the position offsets the pivot from the anchored place.
 * Size calls Settle before it computes anything, so asking for a size may first arrange a layout,
 * and asking a stretched widget also measures its parent.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Blueprint.h"

namespace Engine {
namespace {

/// Reads words such as "top left" or "bottom wide" as shares of a rectangle.
Rect ReadPlace(const Markup& markup, std::string_view attribute)
{
    // An axis that no word mentions stays in the middle: "top" alone gives 0.5 across and 1 up.
    Rect place{Vec2{0.5f}, Vec2{0.5f}};
    const auto span = [&](int axis, float min, float max) {
        place.min[axis] = min;
        place.max[axis] = max;
    };
    for (const std::string& word : markup.Words(attribute)) {
        if (word == "left")
            span(0, 0, 0);
        else if (word == "right")
            span(0, 1, 1);
        else if (word == "wide")
            span(0, 0, 1);
        else if (word == "bottom")
            span(1, 0, 0);
        else if (word == "top")
            span(1, 1, 1);
        else if (word == "tall")
            span(1, 0, 1);
        else if (word == "fill")
            place = {Vec2{0}, Vec2{1}};
        else if (word != "centre")
            throw markup.Fault(fmt::format("'{}' is no place for {}", word, attribute));
    }
    return place;
}

} // namespace

Widget::Widget(const Blueprint& blueprint)
    : Node(blueprint), anchors(ReadPlace(blueprint.markup, "anchor")),
      pivot(ReadPlace(blueprint.markup, "pivot").Centre()), blocksTouch(blueprint.markup.Flag("blocks")),
      sizeDelta(blueprint.markup.Pair("size", Vec2{0})), clips(blueprint.markup.Flag("clip"))
{
    const auto [left, top, right, bottom] = blueprint.markup.Sides("inset");
    const Vec2 lost{left + right, top + bottom};
    sizeDelta -= lost;
    // The shift puts each edge at its own inset. With left 10, right 30 and a pivot of 0.5 the
    // width loses 40 and the position moves by 10 - 20 = -10, so the left edge comes in by 10 and
    // the right by 30.
    position += Vec3(Vec2{left, bottom} - lost * pivot, 0);
}

const Widget* Widget::ParentWidget() const
{
    return Parent() && Parent()->IsWidget() ? static_cast<const Widget*>(Parent()) : nullptr;
}

Vec2 Widget::AnchorSpan() const
{
    // Anchors that coincide span nothing, so the parent isn't measured for them.
    const Widget* holder = anchors.min == anchors.max ? nullptr : ParentWidget();
    return holder ? holder->Size() * anchors.Size() : Vec2{0};
}

Vec2 Widget::Size() const
{
    Settle();
    return AnchorSpan() + sizeDelta;
}

void Widget::SetSize(Vec2 size)
{
    // Stores just the difference from the span: 150 in a fully stretched parent of 200 becomes
    // -50, and the widget still follows the parent's later changes.
    sizeDelta = size - AnchorSpan();
    OnChildrenChanged();
    TellParent();
}

void Widget::SetLeftOffset(float offset)
{
    // From position 0, width 100 and pivot 0.5, an offset of -30 gives a shift of 20: the width
    // becomes 80 and the position 10. The left edge moves from -50 to -30 and the right stays at
    // 50.
    const float shift = offset - (position.x - sizeDelta.x * pivot.x);
    sizeDelta.x -= shift;
    position.x += shift * (1 - pivot.x);
}

void Widget::Stretch(const Rect& area)
{
    anchors = area;
    position = Vec3{0};
    sizeDelta = Vec2{0};
}

Rect Widget::Bounds() const
{
    const Vec2 size = Size();
    // The pivot is the zero point: a width of 100 with a pivot of 0.25 reaches from -25 to 75.
    return {-size * pivot, size * (1.f - pivot)};
}

Vec2 Widget::Origin() const
{
    const Widget* holder = ParentWidget();
    if (!holder)
        return {0, 0};
    // Measured first: a layout group sets its children's anchors when it is measured.
    const Vec2 room = holder->Size();
    return room * (anchors.At(pivot) - holder->pivot);
}

} // namespace Engine
