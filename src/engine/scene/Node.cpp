/*
 * Builds the scene tree and keeps both directions of it in step. A parent owns its children, and
 * each child points back at its parent, so `Add` and `Detach` change both sides and then let the
 * parent react through `OnChildrenChanged`. World transforms, depth and activity are worked out by
 * walking up the parents at each request, so nothing cached can go stale.
 */
#include "engine/scene/Node.h"

#include "engine/core/Strings.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace Engine {
namespace {

Node* Nearest(const Node& root, std::string_view name)
{
    // Breadth first: each child is tested as it is met and queued behind its elders, so a
    // shallower match wins over a deeper one. The root itself is never a match.
    std::vector<const Node*> queue{&root};
    for (size_t head = 0; head < queue.size(); ++head)
        for (const auto& child : queue[head]->Children()) {
            if (child->name == name)
                return child.get();
            queue.push_back(child.get());
        }
    return nullptr;
}

} // namespace

Node::Node(const Blueprint& blueprint) : source(&blueprint.markup), library(&blueprint.library)
{
    name = source->Text("name", "");
    position = source->Triple("pos", position);
    if (source->Has("at")) {
        // Standing on the ground, where lower means nearer.
        const Vec2 at = source->Pair("at");
        position = {at, at.y};
    }
    rotation = source->Number("rotation", 0);
    scale = source->Pair("scale", scale);
    alpha = source->Number("alpha", 1);
    order = source->Int("order", 0);
    active = source->Flag("active", true);
}

bool Node::ActiveInHierarchy() const
{
    return active && (!parent || parent->ActiveInHierarchy());
}

void Node::SetActive(bool on)
{
    if (std::exchange(active, on) != on)
        TellParent();
}

Node& Node::Add(std::unique_ptr<Node> child)
{
    child->parent = this;
    Node& added = *children.emplace_back(std::move(child));
    OnChildrenChanged();
    return added;
}

void Node::SetParent(Node& newParent)
{
    newParent.Add(Detach());
}

int Node::SiblingIndex() const
{
    // Needs a parent; a root has no siblings to count among.
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Moves one element and keeps the others in order. From A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    TellParent();
}

Node& Node::Instantiate(Node& into) const
{
    // Built from the template rather than from this node's present state, so later changes to this
    // node are not copied. A default-constructed node has no library or source and can't be
    // instantiated.
    auto copy = library->Build(*source);
    copy->active = true;
    return into.Add(std::move(copy));
}

void Node::Destroy()
{
    // A root has no owner to take it from, so destroying one does nothing.
    if (!parent)
        return;
    StopTree();
    active = false;
    The<Stage>().Bury(Detach());
}

std::unique_ptr<Node> Node::Detach()
{
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    // After the erase, so that the parent sees the list without this node, but before `parent` is
    // cleared, as `TellParent` goes through it.
    TellParent();
    parent = nullptr;
    return self;
}

void Node::StopTree()
{
    life.StopAll();
    tweens.End();
    for (const auto& child : children)
        child->StopTree();
}

Node* Node::Find(std::string_view path) const
{
    Node* found = nullptr;
    // There is no going back: if the nearest A has no B below it, "A/B" fails even when another A
    // has one.
    for (const auto step : Split(path, '/'))
        if (found = Nearest(found ? *found : *this, step); !found)
            break;
    return found;
}

void Node::FailToFind(std::string_view path) const
{
    const Node* found = Find(path);
    throw Error("{}: '{}' {}", source ? source->where : name, path,
                found ? "is not the kind of node that the code expects" : "is missing");
}

Transform Node::WorldTransform() const
{
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec3 Node::WorldPosition() const
{
    float z = 0;
    for (const Node* node = this; node; node = node->parent)
        z += node->position.z;
    return {WorldTransform().origin, z};
}

void Node::SetWorldPosition(Vec3 world)
{
    // Undoes what `LocalTransform` and `WorldPosition` do: the origin is added there, so it is
    // taken off here, and depths add up, so a world z of 7 below a parent at 3 is stored as 4.
    const Vec2 local = parent ? parent->WorldTransform().Inverse()(world) : Vec2(world);
    const float z = IsWidget() ? 0 : world.z - (parent ? parent->WorldPosition().z : 0);
    position = {local - Origin(), z};
}

void Node::EnableUpdates()
{
    // `wasActive` starts false and lives in the closure, so the first active frame calls
    // `OnEnable` and then `Update`, in that order.
    life.EveryFrame([this, wasActive = false](float elapseSeconds) mutable {
        const bool isActive = ActiveInHierarchy();
        if (!std::exchange(wasActive, isActive) && isActive)
            OnEnable();
        if (isActive)
            Update(elapseSeconds);
    });
}

void Node::TellParent() const
{
    if (parent)
        parent->OnChildrenChanged();
}

} // namespace Engine
