// Finds every sprite of an atlas its place on a page.
#pragma once

#include "assets/art/Art.h"

#include <vector>

namespace Assets {

struct Page {
    static constexpr int MaxSide = 4096;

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
