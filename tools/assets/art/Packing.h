// Finds every sprite of an atlas its place on a page.
#pragma once

#include "assets/art/Art.h"

#include <vector>

namespace Assets {

struct Page {
    /// Tall pages keep a form's pictures, or the map's, on one texture, which saves draw calls. Desktop drivers take
    /// textures of 8192 pixels a side, and at the usual window sizes the half-size copy is the one that is drawn.
    static constexpr int MaxWidth = 4096;
    static constexpr int MaxHeight = 8192;

    struct Place {
        const Drawing* drawing;
        glm::ivec2 corner{0}; ///< even, so that the sprite halves cleanly
    };

    std::vector<Place> places;
    glm::ivec2 size{0};
    int border = 0; ///< pixels kept free around each sprite
};

/// Uses few pages, and keeps a sheet on one where it can: its sprites tend to be drawn together.
std::vector<Page> Pack(const Atlas& atlas);

} // namespace Assets
