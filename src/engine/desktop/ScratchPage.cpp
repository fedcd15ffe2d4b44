/*
 * Packs rendered glyphs and grey copies of sprites into one texture, so that they can be drawn
 * together. GlyphOf and GreyCopy look in their maps first; on a miss they make the picture and
 * have Place put it on the page. When the page is full, Place clears it in the middle of a frame
 * and raises the generation, so callers compare generations before and after and draw again if
 * they differ. The maps don't record the font, so one page serves one font.
 */
#include "engine/desktop/ScratchPage.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

namespace Engine {
namespace {

constexpr int PageSide = 2048;
// Advances come in whole pixels, so they are measured large, where a pixel is only 1/200 of the
// font size.
constexpr int MeasuringSize = 200;
/// The Chinese face has no bold, and would look faint beside the Latin one.
constexpr float IdeographWeight = 0.014f;
// White although unseen, so that filtering at a glyph's edge mixes in no dark colour.
constexpr Uint32 ClearWhite = 0x00FFFFFF;
/// Clear pixels between neighbours on the page, so that a picture drawn smaller or larger than its size doesn't pick
/// up the edge of the one beside it.
constexpr int Gutter = 2;

std::span<Uint32> Row(SDL_Surface& surface, int y)
{
    // The pitch is in bytes, and a pixel takes four.
    return {static_cast<Uint32*>(surface.pixels) + y * surface.pitch / 4, static_cast<size_t>(surface.w)};
}

/// The part of a picture that is not transparent.
SDL_Rect Ink(SDL_Surface& surface)
{
    // Without any ink these starting values survive and give a negative width, 10 pixels across
    // becoming -10, which SDL counts as an empty rectangle.
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{-1, -1};
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x)
            if (Row(surface, y)[x] >> 24 != 0) {
                min = {std::min(min.x, x), std::min(min.y, y)};
                max = {std::max(max.x, x), y};
            }
    return {min.x, min.y, max.x - min.x + 1, max.y - min.y + 1};
}

/// Grows the white shape by a disc. The font's own outlines leave holes where a small glyph's strokes cross.
Sdl::Owned<SDL_Surface> Fatten(SDL_Surface& shape, const SDL_Rect& ink, float radius)
{
    const auto reach = static_cast<int>(std::ceil(radius));
    // One more than the furthest shift, so that no write leaves the surface and a clear rim
    // remains.
    const int margin = reach + 1;
    auto fat = Sdl::NewSurface(ink.w + 2 * margin, ink.h + 2 * margin);
    SDL_FillRect(fat.get(), nullptr, ClearWhite);
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full within the radius, fading out over one pixel beyond it. For a radius of 2, the
            // shift (2, 1) is 2.24 long and gets 0.76, a weight of 195 out of 256.
            const float cover = std::clamp(radius + 1 - glm::length(Vec2(dx, dy)), 0.f, 1.f);
            const auto weight = static_cast<Uint32>(cover * 256);
            for (int y = 0; y < ink.h && weight > 0; ++y) {
                const Uint32* from = &Row(shape, ink.y + y)[ink.x];
                Uint32* to = &Row(*fat, margin + y + dy)[margin + dx];
                // The strongest value wins, so overlapping shifts don't add up. At a radius of 0
                // only the unshifted copy counts and the shape stays as it was.
                for (int x = 0; x < ink.w; ++x)
                    to[x] = std::max(to[x], ((from[x] >> 24) * weight >> 8) << 24 | ClearWhite);
            }
        }
    return fat;
}

} // namespace

ScratchPage::ScratchPage(SDL_Renderer& renderer, TextureSource textures)
    : renderer(renderer), textures(std::move(textures)),
      pixels(Sdl::Own(SDL_CreateTexture(&renderer, Sdl::PixelFormat, SDL_TEXTUREACCESS_STATIC, PageSide, PageSide),
                      "no texture for text"))
{
    SDL_SetTextureBlendMode(pixels.get(), SDL_BLENDMODE_BLEND);
}

void ScratchPage::Clear()
{
    // The texture keeps its old pixels, and only the record of them goes. Advances stay, as they
    // don't depend on the page.
    cursor = {0, 0};
    shelfHeight = 0;
    glyphs.clear();
    greys.clear();
    ++generation;
}

// The first face that has the character, or the last one if none has it, so the font needs at
// least one. Faces are opened once and shared by all sizes, so the result keeps its size only
// until the next call.
TTF_Font& ScratchPage::FaceFor(const Font& font, char32_t character, int pixelSize)
{
    TTF_Font* found = nullptr;
    for (const FontFile& file : font.faces) {
        auto& face = faces[file.file];
        if (!face.font) {
            // SDL reads from this memory without copying it, so the bytes are held as long as the
            // font is open.
            face.bytes = file.bytes;
            const auto size = static_cast<int>(face.bytes->size());
            face.font = Sdl::Own(TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes->data(), size), 1, pixelSize), file.file);
            TTF_SetFontHinting(face.font.get(), TTF_HINTING_NONE);
        }
        found = face.font.get();
        if (TTF_GlyphIsProvided32(found, character) != 0)
            break;
    }
    TTF_SetFontSize(found, pixelSize);
    return *found;
}

float ScratchPage::Advance(const Font& font, char32_t character)
{
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(&FaceFor(font, character, MeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

Glyph ScratchPage::GlyphOf(const Font& font, char32_t character, int pixelSize, int outlinePixels)
{
    const std::tuple key{character, pixelSize, outlinePixels};
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;

    TTF_Font& face = FaceFor(font, character, pixelSize);
    const Sdl::Owned<SDL_Surface> shape(TTF_RenderGlyph32_Blended(&face, character, {255, 255, 255, 255}));
    const SDL_Rect ink = shape ? Ink(*shape) : SDL_Rect{};
    // Blanks are remembered too, with no texture, so that they aren't rendered each time.
    if (SDL_RectEmpty(&ink) == SDL_TRUE)
        return glyphs[key] = {};

    // The rendered picture starts at the pen, or further out where the glyph reaches beyond it.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(&face, character, &minX, nullptr, nullptr, &maxY, nullptr);
    const auto em = static_cast<float>(pixelSize);
    // A radius in pixels: at size 100 an ideograph grows by 1.4.
    const float extraWeight = character >= FirstIdeograph ? em * IdeographWeight : 0;
    const auto picture = Fatten(*shape, ink, static_cast<float>(outlinePixels) + extraWeight);
    const int margin = (picture->w - ink.w) / 2;
    // From the pen, with y upward. An ascent of 80, ink from row 20 and a margin of 1 put the top
    // 61 pixels above the baseline.
    const Vec2 topLeft(ink.x + std::min(minX, 0) - margin, std::max(TTF_FontAscent(&face), maxY) - ink.y + margin);

    const Glyph glyph{
        &page, Place(*picture), {(topLeft - Vec2(0, picture->h)) / em, (topLeft + Vec2(picture->w, 0)) / em}};
    // Stored only now, because Place may have emptied the map.
    return glyphs[key] = glyph;
}

const Sprite& ScratchPage::GreyCopy(const Sprite& sprite)
{
    if (const auto found = greys.find(sprite.name); found != greys.end())
        return found->second;

    const auto picture = ReadBack(sprite);
    for (int y = 0; y < picture->h; ++y)
        for (Uint32& pixel : Row(*picture, y)) {
            // The weights add up to 256, so white stays 255, while pure green becomes 149. Alpha
            // is left alone.
            const Uint32 luma = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
            pixel = (pixel & 0xFF000000) | luma * 0x010101;
        }
    Sprite grey = sprite;
    grey.texture = &page;
    // Half a pixel in from the edge, so that filtering doesn't pick up the neighbours.
    const Rect place = Place(*picture);
    grey.uv = {place.min + 0.5f / PageSide, place.max - 0.5f / PageSide};
    return greys[sprite.name] = grey;
}

// SDL can't read an ordinary texture, so the sprite's part is drawn into a target texture and read
// from there. Drawing goes back to the window afterwards.
Sdl::Owned<SDL_Surface> ScratchPage::ReadBack(const Sprite& sprite) const
{
    SDL_Texture* source = textures(*sprite.texture);
    glm::ivec2 sourceSize;
    SDL_QueryTexture(source, nullptr, nullptr, &sourceSize.x, &sourceSize.y);
    const glm::ivec2 corner = glm::round(sprite.uv.min * Vec2(sourceSize));
    const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(sprite.uv.Size() * Vec2(sourceSize))), 1, PageSide);
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};

    const auto target =
        Sdl::Own(SDL_CreateTexture(&renderer, Sdl::PixelFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y), sprite.name);
    auto picture = Sdl::NewSurface(size.x, size.y);
    SDL_SetRenderTarget(&renderer, target.get());
    // Without blending, colours and alpha arrive unchanged.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer, source, &area, nullptr);
    SDL_RenderReadPixels(&renderer, nullptr, Sdl::PixelFormat, picture->pixels, picture->pitch);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(&renderer, nullptr);
    return picture;
}

// Fills the page in shelves from left to right. At x = 2000 a picture 60 wide would end at 2060,
// past 2048, so it starts a new shelf below the tallest picture of the last.
Rect ScratchPage::Place(const SDL_Surface& picture)
{
    if (cursor.x + picture.w > PageSide)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + picture.h > PageSide)
        Clear();
    // The gutter goes up with the picture, since a cleared page still holds what was drawn on it before.
    const auto framed = Sdl::NewSurface(picture.w + Gutter, picture.h + Gutter);
    SDL_FillRect(framed.get(), nullptr, 0);
    for (int y = 0; y < picture.h; ++y)
        std::memcpy(Row(*framed, y).data(), static_cast<const Uint8*>(picture.pixels) + y * picture.pitch,
                    static_cast<size_t>(picture.w) * 4);
    // At the page's edge the gutter is cut off: a picture 47 wide at x = 2000 is 49 with its
    // gutter, but only 48 go up.
    const SDL_Rect area{cursor.x, cursor.y, std::min(framed->w, PageSide - cursor.x),
                        std::min(framed->h, PageSide - cursor.y)};
    SDL_UpdateTexture(pixels.get(), &area, framed->pixels, framed->pitch);
    cursor.x += picture.w + Gutter;
    shelfHeight = std::max(shelfHeight, picture.h + Gutter);
    const Vec2 corner(area.x, area.y);
    return {corner / Vec2(PageSide), (corner + Vec2(picture.w, picture.h)) / Vec2(PageSide)};
}

} // namespace Engine
