// Pictures: textures, the sprites cut from them, atlases and materials.
#pragma once

#include "engine/core/Math.h"

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Names a picture file. The renderer reads the pixels when it first draws them.
struct Texture {
    std::string file;
};

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}}; ///< from the texture's top left
    Vec2 size{0};            ///< in interface units
    Vec2 pivot{0.5f};
    Edges slice;

    bool Sliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }
    /// At native size around the pivot, in interface units.
    Rect Bounds() const { return {-size * pivot, size * (1.f - pivot)}; }
};

/// A sprite made of a whole picture file, which is at twice interface size.
class WholeTexture {
public:
    explicit WholeTexture(const std::filesystem::path& file);
    WholeTexture(const WholeTexture&) = delete;

    Sprite sprite;

private:
    Texture texture;
};

class Atlas {
public:
    explicit Atlas(const std::filesystem::path& file);
    Atlas(const Atlas&) = delete;

    const Sprite* Find(std::string_view name) const;
    /// The pages.
    std::vector<std::filesystem::path> Files() const;

private:
    std::deque<Texture> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
};

struct Material {
    explicit Material(const std::filesystem::path& file);

    bool grey;
};

} // namespace Engine
