// A picture in memory, with straight alpha.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};
static_assert(sizeof(Pixel) == 4, "a row of pixels is a row of RGBA bytes");

class Bitmap {
public:
    explicit Bitmap(glm::ivec2 size);

    static Bitmap FromSvg(std::string_view document, glm::ivec2 size);
    static Bitmap FromPng(std::string_view png);
    std::string ToPng() const;
    /// The game's own format for large pictures, which reads several times faster than a PNG.
    std::string ToPixelFile() const;

    glm::ivec2 Size() const { return size; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    /// Gives the clear pixels around a shape its colour, which filtering would otherwise mix with black.
    void BleedColour();

    /// Copies the picture in, and repeats its edge over a border of that width around it.
    void Paste(const Bitmap& picture, glm::ivec2 corner, int border);

    /// Lays the picture over this one, which must be opaque.
    void Overlay(const Bitmap& picture, glm::ivec2 corner);

    Bitmap Halved() const;

private:
    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

} // namespace Assets
