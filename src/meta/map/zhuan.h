// Carries its parent along, upward by `speed` world units a frame. A rotated node above the two sets the heading.
#pragma once

#include "engine/core/Markup.h"
#include "engine/scene/Node.h"
#include "framework/Namespaces.h"

#include <optional>

namespace Lumbrook {

class zhuan final : public Node { // NOLINT(readability-identifier-naming): named as the tag in templates
public:
    explicit zhuan(const Blueprint& blueprint) : Node(blueprint) { EnableUpdates(); }

private:
    /// Every showing sets off from the same place.
    void OnEnable() override { startY = Parent()->position.y = startY.value_or(Parent()->position.y); }
    void Update(float) override { Parent()->position.y += speed; }

    float speed = Source().Number("speed");
    std::optional<float> startY;
};

} // namespace Lumbrook
