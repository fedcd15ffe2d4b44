// Lines its active child widgets up in a row, a column or a grid.
#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// It places a child by moving the child's anchor, so the child's own position is an offset from its place.
class LayoutGroup : public Widget {
public:
    explicit LayoutGroup(const Blueprint& blueprint);

private:
    void OnChildrenChanged() override;
    void Settle() const override;
    void Arrange();

    size_t columns;
    Vec2 gap;
    Edges padding;
    Vec2 alignment; ///< of the lines within the rectangle, from its top left
    bool fit;       ///< takes the size of its content along the way it grows
    bool horizontal;
    mutable bool settled = false;
};

} // namespace Engine
