/*
 * Arranges child widgets in lines, as a row, a column or a grid, by setting their anchors. A
 * change of children merely marks the arrangement as stale, and Settle redoes it on demand.
 * Arrange first measures the lines, then fits its own size if asked to, and places the children
 * last, since their anchors are shares of that size.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Blueprint.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

struct Line {
    std::vector<Widget*> widgets;
    Vec2 size{0};
};

} // namespace

LayoutGroup::LayoutGroup(const Blueprint& blueprint)
    : Widget(blueprint), gap(blueprint.markup.Pair("gap", Vec2{0})), padding(blueprint.markup.Sides("padding")),
      alignment(blueprint.markup.Choice<float>("align", {{"centre", 0.5f}, {"left", 0.f}, {"right", 1.f}}),
                blueprint.markup.Choice<float>("valign", {{"centre", 0.5f}, {"top", 0.f}, {"bottom", 1.f}})),
      fit(blueprint.markup.Flag("fit")), horizontal(blueprint.markup.tag == "row")
{
    if (blueprint.markup.tag == "grid")
        columns = static_cast<size_t>(std::max(1, blueprint.markup.Int("columns")));
    else
        columns = horizontal ? std::numeric_limits<size_t>::max() : 1;
}

void LayoutGroup::OnChildrenChanged()
{
    settled = false;
    // A fitted group's own size depends on its children, so the parent's arrangement may be stale
    // too.
    if (fit)
        TellParent();
}

void LayoutGroup::Settle() const
{
    // Arranging is put off until someone looks, which to them changes nothing.
    if (!std::exchange(settled, true))
        const_cast<LayoutGroup*>(this)->Arrange();
}

void LayoutGroup::Arrange()
{
    const auto extent = [](const Widget& widget) {
        // A child may itself be a fitted group, whose size is right only once it has settled.
        widget.Settle();
        return widget.sizeDelta;
    };

    std::vector<Line> lines;
    for (const auto& child : Children()) {
        if (!child->Active() || !child->IsWidget())
            continue;
        if (lines.empty() || lines.back().widgets.size() == columns)
            lines.push_back({.size = {-gap.x, 0}});
        Line& line = lines.back();
        const Vec2 size = extent(*line.widgets.emplace_back(static_cast<Widget*>(child.get())));
        line.size = {line.size.x + gap.x + size.x, std::max(line.size.y, size.y)};
    }

    Vec2 content{0, lines.empty() ? 0 : -gap.y};
    for (const Line& line : lines)
        content = {std::max(content.x, line.size.x), content.y + gap.y + line.size.y};
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    // Fits along one axis: width for a row, height for a column or grid.
    if (const int axis = horizontal ? 0 : 1; fit)
        sizeDelta[axis] = content[axis] + margins[axis];

    // Read after fitting, which may have changed it; the minimum of 1 keeps the division below
    // valid.
    const Vec2 size = glm::max(Size(), Vec2{1});
    const Vec2 room = size - margins;
    // Lines go down from the top while y points up. With height 100, content 60 and no padding,
    // centring starts at 100 - 20 = 80.
    float top = size.y - padding.top - (room.y - content.y) * alignment.y;
    for (const Line& line : lines) {
        float left = padding.left + (room.x - line.size.x) * alignment.x;
        for (Widget* widget : line.widgets) {
            const Vec2 own = extent(*widget);
            const Vec2 bottomLeft{left, top - (line.size.y + own.y) / 2};
            // Puts the pivot at a share of the group's size: 60 wide at left 30 with pivot 0.5 in
            // a group 300 wide gives 0.2. Equal anchors keep the widget from stretching.
            const Vec2 anchor = (bottomLeft + own * widget->pivot) / size;
            widget->anchors = {anchor, anchor};
            left += own.x + gap.x;
        }
        top -= line.size.y + gap.y;
    }
}

} // namespace Engine
