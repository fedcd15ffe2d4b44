// One picture cut out of its SVG source, as a document that stands alone.
#pragma once

#include "assets/Disk.h"
#include "assets/Problems.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Assets {

struct Drawing {
    static constexpr int FullDensity = 2;

    /// An id that the drawing uses and nobody defines.
    struct LooseEnd {
        std::string id;
        std::string where;
    };

    std::string name;
    std::string where;
    Engine::Vec2 size{0}; ///< in interface units
    Engine::Vec2 pivot{0.5f};
    std::optional<Engine::Edges> slice;
    int density = FullDensity; ///< pixels to an interface unit

    /// Holds only the definitions that the drawing uses, so that an edit elsewhere in the sheet leaves it as it is.
    std::string document;
    std::vector<LooseEnd> looseEnds;

    glm::ivec2 Pixels() const { return glm::ceil(size * static_cast<float>(density)); }
};

/// Every symbol of a sheet. `shared` is the root of the SVG whose definitions all may use.
std::vector<Drawing> CutSheet(const Engine::Markup& sheet, const Engine::Markup& shared, Problems& problems);

/// A whole SVG as one drawing.
Drawing CutWhole(const Engine::Markup& svg, const Engine::Markup& shared, std::string name);

} // namespace Assets
