/*
 * Converts pictures between SVG, PNG, the engine's pixel format and an array of straight-alpha
 * pixels, and does the pixel work that atlases need. Colours are averaged through one weighted
 * mean, which the bleeding, overlaying and halving share. Bleeding comes before a sprite is halved
 * or filtered, since it gives clear pixels a usable colour. Pixels lie row by row without gaps,
 * and the codecs depend on that.
 */
#include "assets/art/Bitmap.h"

#include "engine/core/Error.h"
#include "engine/core/PixelFile.h"

#include <glm/vec3.hpp>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

namespace Assets {
namespace {

/// Far enough to fill one ring of pixels of the halved picture.
constexpr int BleedRings = 3;

/// A weighted mean of colours.
struct Mix {
    glm::ivec3 sum{0};
    int weight = 0;

    void Add(Pixel pixel, int share)
    {
        sum += glm::ivec3{pixel.r, pixel.g, pixel.b} * share;
        weight += share;
    }

    // Needs a weight above zero. Adding half the weight rounds to the nearest value: a sum of 5
    // over a weight of 2 gives (5 + 1) / 2 = 3.
    Pixel WithAlpha(int alpha) const
    {
        const glm::vec<3, uint8_t> mean = (sum + weight / 2) / weight;
        return {mean.r, mean.g, mean.b, static_cast<uint8_t>(alpha)};
    }
};

// Ties a C library's object to its release function, so that it is freed on every way out,
// exceptions included.
template <class T, class Free>
auto Own(T* pointer, Free free)
{
    return std::unique_ptr<T, Free>(pointer, free);
}

// Cairo stores colours already multiplied by alpha, and this divides it out again. A channel of 64
// at alpha 128 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as there is nothing to
// divide by.
Pixel FromPremultiplied(uint32_t argb)
{
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255U, ((argb >> shift & 0xFFU) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Bitmap::Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) { }

Bitmap Bitmap::FromSvg(std::string_view document, glm::ivec2 size)
{
    // Cairo draws straight into this zeroed, and so clear, buffer. It is declared before the
    // surface and the context so that it is destroyed after them.
    std::vector<uint32_t> argb(static_cast<size_t>(size.x) * size.y);
    const auto surface = Own(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                 CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4),
                             cairo_surface_destroy);
    const auto context = Own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};

    GError* error = nullptr;
    const auto svg =
        Own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
            g_object_unref);
    if (!svg || !rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error))
        throw Engine::Error("{}", Own(error, g_error_free)->message);
    // Cairo may hold back drawing until a flush, so the buffer is read only after this.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(size);
    std::ranges::transform(argb, bitmap.pixels.begin(), FromPremultiplied);
    return bitmap;
}

Bitmap Bitmap::FromPng(std::string_view png)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        // Makes libpng convert whatever the file holds to four bytes a pixel, which is the layout
        // of Pixel.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap({image.width, image.height});
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
            return bitmap;
    }
    throw Engine::Error("a PNG can't be read: {}", image.message);
}

std::string Bitmap::ToPng() const
{
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer. The write replaces it with the length actually used, and only
    // that much is returned.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<char[]>(length);
    if (!png_image_write_to_memory(&image, buffer.get(), &length, 0, pixels.data(), 0, nullptr))
        throw Engine::Error("a PNG can't be written: {}", image.message);
    return {buffer.get(), length};
}

std::string Bitmap::ToPixelFile() const
{
    return Engine::PixelFile::Write(size, {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size() * 4});
}

// Works outwards from the shape, one ring of clear pixels in each pass. A filled pixel takes the
// mean colour of its neighbours from earlier rings and keeps alpha 0, so the picture looks the
// same. Pixels beyond the last ring keep their colour, and a wholly clear picture doesn't change.
void Bitmap::BleedColour()
{
    // The ring in which each pixel got its colour: 0 for the shape itself.
    constexpr uint8_t NotYet = 255;
    std::vector<uint8_t> rings(pixels.size());
    std::ranges::transform(pixels, rings.begin(), [](Pixel pixel) { return pixel.a > 0 ? 0 : NotYet; });

    for (int ring = 1; ring <= BleedRings; ++ring)
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                if (rings[y * size.x + x] != NotYet)
                    continue;
                Mix mix;
                // Pixels filled during this pass already carry its number and fail the test below,
                // so the result doesn't depend on the scanning order. The weight is alpha plus
                // one: an opaque neighbour counts 256, and one from an earlier ring, with alpha 0,
                // still counts 1.
                for (int v = std::max(y - 1, 0); v < std::min(y + 2, size.y); ++v)
                    for (int u = std::max(x - 1, 0); u < std::min(x + 2, size.x); ++u)
                        if (rings[v * size.x + u] < ring)
                            mix.Add(At(u, v), At(u, v).a + 1);
                if (mix.weight > 0) {
                    At(x, y) = mix.WithAlpha(0);
                    rings[y * size.x + x] = static_cast<uint8_t>(ring);
                }
            }
}

// The caller must leave room for the border on all sides, as At checks no bounds. Clamping makes
// the border: for a width of 10 and a border of 2, x runs from -2 to 11 and reads columns 0, 0, 0,
// 1 and so on up to 9, 9, 9.
void Bitmap::Paste(const Bitmap& picture, glm::ivec2 corner, int border)
{
    const glm::ivec2 last = picture.size - 1;
    for (int y = -border; y <= last.y + border; ++y)
        for (int x = -border; x <= last.x + border; ++x)
            At(corner.x + x, corner.y + y) = picture.At(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y));
}

void Bitmap::Overlay(const Bitmap& picture, glm::ivec2 corner)
{
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) {
            const Pixel above = picture.At(x, y);
            Pixel& below = At(corner.x + x, corner.y + y);
            // The two shares add up to 255 whatever the alpha, so a clear pixel above leaves the
            // one below exactly as it was.
            Mix mix;
            mix.Add(above, above.a);
            mix.Add(below, 255 - above.a);
            below = mix.WithAlpha(255);
        }
}

// Odd sizes round up, and the last row or column is then averaged with itself: a width of 5 gives
// 3, and the third column reads column 4 twice.
Bitmap Bitmap::Halved() const
{
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y)
        for (int x = 0; x < half.size.x; ++x) {
            Mix visible;
            Mix all;
            for (const int v : {2 * y, std::min(2 * y + 1, size.y - 1)})
                for (const int u : {2 * x, std::min(2 * x + 1, size.x - 1)}) {
                    visible.Add(At(u, v), At(u, v).a);
                    all.Add(At(u, v), 1);
                }
            // Colour is weighted by alpha, so clear pixels don't tint an edge. Two opaque and two
            // clear pixels give alpha (510 + 2) / 4 = 128. Where all four are clear, their plain
            // mean carries the bled colour on to the smaller picture.
            half.At(x, y) = visible.weight > 0 ? visible.WithAlpha((visible.weight + 2) / 4) : all.WithAlpha(0);
        }
    return half;
}

} // namespace Assets
