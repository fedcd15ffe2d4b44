// A rectangle of the interface, anchored in its parent's. With an `order` or an `alpha` it is a canvas or a group.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

struct Finger;

class Widget : public Node {
public:
    Widget() = default;
    explicit Widget(const Blueprint& blueprint);

    /// Shares of the parent's rectangle. Along an axis on which they differ, the widget stretches.
    Rect anchors{Vec2{0.5f}, Vec2{0.5f}};
    Vec2 pivot{0.5f};
    /// Keeps fingers from whatever lies behind.
    bool blocksTouch = false;

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// Moves the left edge to this distance from its anchor and leaves the right edge where it is.
    void SetLeftOffset(float offset);
    /// Anchors the widget to fill an area of its parent exactly.
    void Stretch(const Rect& area = {Vec2{0}, Vec2{1}});

    Rect Bounds() const override;
    bool IsWidget() const final { return true; }
    bool ClipsChildren() const override { return clips; }

    // A finger goes to the frontmost widget that blocks it, and from there up to the first that wants it.
    virtual bool WantsClicks() const { return false; }
    virtual void OnPress(bool /*down*/) { }
    virtual void OnClick() { }
    virtual bool WantsDrags() const { return false; }
    virtual void OnDragBegin(const Finger&) { }
    virtual void OnDrag(const Finger&) { }
    virtual void OnDragEnd(const Finger&) { }
    virtual void OnWheel(float /*notches*/) { }

protected:
    Vec2 Origin() const override;
    /// Lets a layout group place its children before anyone measures them or it.
    virtual void Settle() const { }

    Vec2 sizeDelta{0}; ///< added to the span of the anchors
    bool clips = false;

private:
    friend class LayoutGroup;
    const Widget* ParentWidget() const;
    Vec2 AnchorSpan() const;
};

} // namespace Engine
