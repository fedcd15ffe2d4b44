// A window onto its first child, which a drag or the wheel moves and which glides on when let go.
#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// The content is anchored and pivoted at the top, or for a horizontal view at the left.
class ScrollView : public Widget {
public:
    explicit ScrollView(const Blueprint& blueprint);

    Widget& Content() const;
    bool Horizontal() const { return axis == 0; }

    /// How far the content has moved from its start, and how far it can.
    float Offset() const;
    float Range() const;
    void ScrollTo(float offset);
    /// 1 is the top and 0 the bottom.
    void SetVerticalNormalizedPosition(float share) { ScrollTo((1 - share) * Range()); }

    bool WantsDrags() const override { return true; }
    void OnDragBegin(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;
    void OnDragEnd(const Finger& finger) override;
    void OnWheel(float notches) override;

private:
    void Update(float elapseSeconds) override;
    void Shift(float distance) const;
    float Overshoot() const;

    int axis;
    bool dragging = false;
    float velocity = 0;
    float lastOffset = 0;
};

} // namespace Engine
