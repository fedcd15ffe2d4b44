// What drawing needs from the display: glyphs and grey copies of sprites, made on demand.
#pragma once

#include "engine/scene/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A font's file, as its bytes, which the renderer keeps for as long as it keeps the face.
struct FontFile {
    FontFile(const std::filesystem::path& file, std::string bytes)
        : file(file.string()), bytes(std::make_shared<const std::string>(std::move(bytes)))
    {
    }

    std::string file;
    std::shared_ptr<const std::string> bytes;
};

/// Each character comes from the first face that has it.
struct Font {
    std::vector<FontFile> faces;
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
