// A place in the scene tree. Position, rotation, scale, alpha and sorting order all build on the parent's.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Owner.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Library;
class Markup;
struct Blueprint;
struct Brush;

class Node {
public:
    Node() = default;
    explicit Node(const Blueprint& blueprint);
    Node(const Node&) = delete;
    virtual ~Node() = default;

    std::string name;
    Vec3 position{0};   ///< lower z is nearer; for a widget, measured from its anchor
    float rotation = 0; ///< degrees anticlockwise
    Vec2 scale{1};
    float alpha = 1;
    int order = 0; ///< added to the parent's sorting order

    bool Active() const { return active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool on);

    Node* Parent() const { return parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    Node& Add(std::unique_ptr<Node> child);
    /// Keeps the local position.
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    /// A new node from the same piece of template, as it was written, but active.
    Node& Instantiate(Node& into) const;
    /// Leaves the tree and stops at once; the memory lasts until the end of the frame.
    void Destroy();

    /// The nearest descendant of a name. "A/B" is the nearest B below the nearest A.
    Node* Find(std::string_view path) const;
    /// As Find, but a missing node or one of another kind is an error naming the template.
    template <class T = Node>
    T& Get(std::string_view path) const
    {
        if (auto* found = dynamic_cast<T*>(Find(path)))
            return *found;
        FailToFind(path);
    }
    /// The template element that this node was made from.
    const Markup& Source() const { return *source; }

    Transform LocalTransform() const { return Transform::Of(Vec2(position) + Origin(), rotation, scale); }
    Transform WorldTransform() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    int SortingOrder() const { return order + (parent ? parent->SortingOrder() : 0); }

    /// Stops the tweens that change this node, whoever plays them.
    void KillTweens() { tweens.End(); }
    Watch ObserveTweens() const { return tweens.Observe(); }
    Watch Observe() const { return life.Observe(); }

    /// The part of its own space in which the node draws or can be touched; empty for a plain node.
    virtual Rect Bounds() const { return {}; }
    virtual void Draw(const Brush&) const { }
    /// Widgets and all below them measure in interface units, and have no depth.
    virtual bool IsWidget() const { return false; }
    virtual bool ClipsChildren() const { return false; }

protected:
    /// Has `Update` called in every frame in which the node is active in the hierarchy.
    void EnableUpdates();
    virtual void Update(float /*elapseSeconds*/) { }
    /// Called before the first `Update` after a time of being inactive.
    virtual void OnEnable() { }

    /// The point of the parent's space from which `position` is measured.
    virtual Vec2 Origin() const { return {0, 0}; }
    /// A child came, went, moved up or down the list, or changed its size or activity.
    virtual void OnChildrenChanged() { }
    void TellParent() const;

    Owner life;

private:
    [[noreturn]] void FailToFind(std::string_view path) const;
    std::unique_ptr<Node> Detach();
    void StopTree();

    bool active = true;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    Lifetime tweens;
    const Markup* source = nullptr;
    Library* library = nullptr;
};

} // namespace Engine
