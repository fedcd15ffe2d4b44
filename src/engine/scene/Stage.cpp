/*
 * Holds layers of nodes, works out how the window maps to screen units, and flattens a layer into
 * a list that runs from back to front. Drawing walks the list forwards, while the search for the
 * frontmost node walks it backwards. Both refill the same list, so neither a node's Draw nor a
 * filter may lead back to Arrange while it is walked.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Brush.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <tuple>

namespace Engine {

Stage::Stage(std::unique_ptr<Node> interfaceRoot)
{
    // Cancels the scale in InterfaceToScreen, so that the root's children are laid out in
    // interface units.
    interfaceRoot->scale = Vec2{1 / UnitsPerWorld};
    layers.emplace(InterfaceLayer, std::move(interfaceRoot));
}

void Stage::Resize(Vec2 windowPixels)
{
    windowSize = glm::max(windowPixels, Vec2{1});
    // The tighter side sets the scale. A window of 750 by 2000 gets 1 pixel per unit and a screen
    // height cut from 2000 to 1800, which leaves 100 pixels empty above and below.
    pixelsPerUnit = std::min(windowSize.x / ReferenceSize.x, windowSize.y / ReferenceSize.y);
    screenSize = {ReferenceSize.x, std::clamp(windowSize.y / pixelsPerUnit, ReferenceSize.y, MaxHeight)};
}

Transform Stage::ScreenToWindow() const
{
    return Transform::Of(windowSize / 2.f, 0, {pixelsPerUnit, -pixelsPerUnit});
}

Node& Stage::Layer(std::string_view name)
{
    auto found = layers.find(name);
    if (found == layers.end())
        found = layers.emplace(name, std::make_unique<Node>()).first;
    return *found->second;
}

void Stage::AddCamera(Camera& camera)
{
    std::erase(cameras, nullptr);
    cameras.emplace_back(&camera);
}

Camera* Stage::MainCamera() const
{
    Camera* main = nullptr;
    // At equal depth the camera added later wins.
    for (const auto& camera : cameras)
        if (camera && camera->ActiveInHierarchy() && (!main || camera->depth >= main->depth))
            main = camera.Get();
    return main;
}

void Stage::Draw(DrawList& list, Rasterizer& rasterizer)
{
    list.Reset(windowSize);
    const Transform toWindow = ScreenToWindow();
    const auto draw = [&](Node& layer, const Transform& toScreen) {
        Arrange(layer, toWindow * toScreen, toWindow.Bounds(Screen()));
        for (const Placement& p : placements)
            if (p.alpha > 0)
                p.node->Draw({list, rasterizer, p.transform, p.clip, p.alpha, p.unit});
    };
    if (const Camera* camera = MainCamera())
        draw(camera->Layer(), camera->WorldToScreen());
    draw(Interface(), InterfaceToScreen());
}

Node* Stage::Frontmost(Node& layer, const Transform& toScreen, Vec2 point, const Filter& filter)
{
    constexpr float Fingertip = 0.01f;
    Arrange(layer, toScreen, Screen().Intersect({point - Fingertip, point + Fingertip}));
    // Alpha plays no part, so a node faded to nothing can still be found.
    const auto found =
        std::find_if(placements.rbegin(), placements.rend(), [&](const Placement& p) { return filter(*p.node); });
    return found == placements.rend() ? nullptr : found->node;
}

void Stage::Arrange(Node& layer, const Transform& view, const Rect& clip)
{
    placements.clear();
    Gather(layer, {nullptr, view, clip});
    // Lower order comes first, then greater z, then tree order. The sort isn't stable, so the
    // sequence is what keeps a parent behind its children.
    std::ranges::sort(placements, {}, [](const Placement& p) { return std::tuple(p.order, -p.z, p.sequence); });
}

void Stage::Gather(Node& node, const Placement& parent)
{
    Placement here{.node = &node,
                   .transform = parent.transform * node.LocalTransform(),
                   .clip = parent.clip,
                   .alpha = parent.alpha * node.alpha,
                   .unit = node.IsWidget() ? 1 : parent.unit,
                   .order = parent.order + node.order,
                   .z = parent.z + node.position.z,
                   .sequence = placements.size()};

    // A node with empty bounds isn't listed and doesn't clip, but its children are still visited.
    // Clipping uses the part already cut by the parents' clip, so nested clips can only shrink.
    if (const Rect bounds = node.Bounds(); !bounds.Empty()) {
        const Rect covered = here.transform.Bounds(bounds).Intersect(here.clip);
        if (!covered.Empty())
            placements.push_back(here);
        if (node.ClipsChildren())
            here.clip = covered;
    }
    for (const auto& child : node.Children())
        if (child->Active())
            Gather(*child, here);
}

} // namespace Engine
