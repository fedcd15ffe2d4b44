// What drawing needs from the display: glyphs and grey copies of sprites, made on demand.
#pragma once

#include "engine/scene/Sprite.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct FontFile {
    explicit FontFile(const std::filesystem::path& path);

    std::string file;
};

/// Each character comes from the first face that has it.
struct Font {
    std::vector<std::string> faces;
};

struct Glyph {
    const Texture* texture = nullptr; ///< null for a blank
    Rect uv;
    Rect box; ///< around the pen on the baseline, y upward, in units of the font size
};

class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// In units of the font size.
    virtual float Advance(const Font& font, char32_t character) = 0;
    /// With an outline above 0, the character's shape fattened by that many pixels.
    virtual Glyph GlyphOf(const Font& font, char32_t character, int pixelSize, int outlinePixels) = 0;
    virtual const Sprite& GreyCopy(const Sprite& sprite) = 0;

    /// Changes whenever everything handed out so far has become invalid.
    virtual int Generation() const = 0;
};

} // namespace Engine
