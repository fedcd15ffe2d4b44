// Code for a piece of template: forms, entities, and the panels, rows and cards within them.
#pragma once

#include "engine/ui/Button.h"

#include <deque>

namespace Engine {

/// Where a view goes: its node, and the owner with which it stops.
struct Mount {
    Owner* owner;
    Node& root;
};

/// A view binds its nodes in its member initializers, by the members' own names:
///
///     Label& NumText = Bind<Label>("NumText");
///     ThreeReward ShowReward{Part("ShowReward")};
///     std::deque<GiftItem> Rewards = Each<GiftItem>("Rewards");
class View : public Owner {
public:
    explicit View(Mount mount) : Owner(mount.owner), root(mount.root) { }

    Node& Root() const { return root; }
    bool Active() const { return root.Active(); }
    void SetActive(bool on) const { root.SetActive(on); }

protected:
    template <class T = Node>
    T& Bind(std::string_view path) const
    {
        return root.Get<T>(path);
    }

    Mount Part(std::string_view path) { return {this, Bind(path)}; }

    /// A view for each child of a node. The further arguments go to every view's constructor.
    template <class V, class... Args>
    std::deque<V> Each(std::string_view path, Args&&... args)
    {
        std::deque<V> views;
        for (const auto& child : Bind(path).Children())
            views.emplace_back(Mount{this, *child}, args...);
        return views;
    }

    /// For one more view, on a fresh copy of a node that the template keeps inactive.
    Mount Copy(const Node& original, Node& into) { return {this, original.Instantiate(into)}; }

    /// An empty path means the view's own node.
    Button& OnClick(std::string_view path, std::function<void()> action) const;
    template <class Self>
    Button& OnClick(std::string_view path, void (Self::*method)())
    {
        return OnClick(path, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }

private:
    Node& root;
};

} // namespace Engine
