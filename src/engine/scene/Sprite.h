// Pictures: textures, the sprites cut from them, atlases and materials.
#pragma once

#include "engine/core/Math.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// Names a picture file at twice interface size. The renderer takes the pixels when it first draws them, at that size
/// or from the file at single size beside it.
struct Texture {
    std::string file;
    /// The bytes of the file that is drawn at that size, once they have proved to be those that were built. Throws an
    /// Error that names the file.
    std::function<std::string(bool doubleSize)> read;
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

/// In pixels. Throws an Error that names the file unless the bytes start as a picture.
Vec2 PictureSize(std::string_view bytes, const std::filesystem::path& file);

/// A sprite made of a whole picture file, which is at twice interface size. It is sized by `picture`, the bytes of
/// the file or of the one beside it at single size, as `doubleSize` tells.
class WholeTexture {
public:
    WholeTexture(const std::filesystem::path& file, std::string_view picture, bool doubleSize);
    WholeTexture(const WholeTexture&) = delete;

    std::span<Texture> Textures() { return {&texture, 1}; }

    Sprite sprite;

private:
    Texture texture;
};

/// Its index names the pages and gives their sizes.
class Atlas {
public:
    Atlas(const std::filesystem::path& file, std::string_view index);
    Atlas(const Atlas&) = delete;

    const Sprite* Find(std::string_view name) const;
    /// The pages.
    std::deque<Texture>& Textures() { return pages; }

private:
    std::deque<Texture> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
};

struct Material {
    Material(const std::filesystem::path& file, std::string_view bytes);

    bool grey;
};

} // namespace Engine
