// All that is on show: named world layers, of which one camera is drawn, and the interface over it.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Rasterizer.h"

#include <functional>
#include <map>

namespace Engine {

class Camera;
class DrawList;

/// A screen point is in interface units from the centre, y upward.
class Stage {
public:
    static constexpr Vec2 ReferenceSize{750, 1334};
    static constexpr float MaxHeight = 1800;
    static constexpr std::string_view InterfaceLayer = "UI";

    /// The interface's root is a widget, which this folder doesn't know.
    explicit Stage(std::unique_ptr<Node> interfaceRoot);

    Font font;
    /// Whether a large window gets the pictures at twice interface size.
    bool fineTextures = true;

    /// A taller window shows more, up to a point; what is left over on any side stays empty.
    void Resize(Vec2 windowPixels);
    Vec2 WindowSize() const { return windowSize; }
    Vec2 ScreenSize() const { return screenSize; }
    Rect Screen() const { return {-screenSize / 2.f, screenSize / 2.f}; }
    /// No desktop window has a notch.
    Rect SafeArea() const { return Screen(); }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// Whether pictures are drawn at twice interface size. Up to a little over a pixel to a unit, those at single size
    /// are the sharper choice, and a quarter the memory.
    bool DoubleSize() const { return fineTextures && pixelsPerUnit > 1.1f; }
    Transform ScreenToWindow() const;

    /// The root of a layer, made on first use.
    Node& Layer(std::string_view name);
    Node& Interface() { return Layer(InterfaceLayer); }
    static Transform InterfaceToScreen() { return Transform::Of({0, 0}, 0, Vec2{UnitsPerWorld}); }

    void AddCamera(Camera& camera);
    Camera* MainCamera() const;

    void Draw(DrawList& list, Rasterizer& rasterizer);

    using Filter = std::function<bool(const Node&)>;
    /// The node drawn last among those of a layer that cover a screen point and pass the filter.
    Node* Frontmost(Node& layer, const Transform& toScreen, Vec2 point, const Filter& filter);

    /// For effects that must look unlike one another without drawing on the game's random numbers.
    uint64_t NextSeed() { return ++seeds << 32; }

    /// Keeps a destroyed node until the frame ends, as its own code may still be running.
    void Bury(std::unique_ptr<Node> node) { buried.push_back(std::move(node)); }
    void EndFrame() { buried.clear(); }

private:
    struct Placement {
        Node* node;
        Transform transform;
        Rect clip;
        float alpha = 1;
        float unit = 1 / UnitsPerWorld;
        int order = 0;
        float z = 0;
        size_t sequence = 0;
    };

    /// Lists the layer's nodes that reach into the clip rectangle, from back to front.
    void Arrange(Node& layer, const Transform& view, const Rect& clip);
    void Gather(Node& node, const Placement& parent);

    std::map<std::string, std::unique_ptr<Node>, std::less<>> layers;
    std::vector<Handle<Camera>> cameras;
    std::vector<std::unique_ptr<Node>> buried;
    std::vector<Placement> placements;
    Vec2 windowSize = ReferenceSize;
    Vec2 screenSize = ReferenceSize;
    float pixelsPerUnit = 1;
    uint64_t seeds = 0;
};

} // namespace Engine
