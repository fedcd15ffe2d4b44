// Turns one finger at a time into drags on the open board, and keeps the bag that a piece can be dropped into.
#pragma once

#include "engine/scene/SpriteRenderer.h"
#include "framework/Namespaces.h"

#include <optional>

namespace Engine {
struct Finger;
} // namespace Engine

namespace Lumbrook {

/// A node of the board scene, with the bag below it. The bag is drawn here, so that a piece can be held over it; a tap
/// on it goes to the HUD's unseen button on the same spot.
class BoardTouch : public Node {
public:
    explicit BoardTouch(const Blueprint& blueprint);

    /// Whether a drag may start. One that has started ends as usual.
    bool canTouch = false;

    /// It shows only once the player's level has opened it.
    void ShowBag(bool enable);
    void SetBagOpen(bool open);

private:
    void Update(float elapseSeconds) override;

    void HandleDown(const Finger& finger);
    void HandleUpdate(const Finger& finger);
    void HandleUp(const Finger& finger);
    static void GuidedUp(const Finger& finger);

    static bool IsOverBag(const Finger& finger);
    static Vec2 PointOf(const Finger& finger);

    const Sprite* openSprite;
    const Sprite* closeSprite;
    Handle<Node> Bag;
    Handle<SpriteRenderer> BagSprite;
    std::optional<int> fingerId; ///< the one finger that counts
    bool guided = false;         ///< the opening lesson allows only what it points at
};

} // namespace Lumbrook
