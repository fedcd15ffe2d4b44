// One texture that collects the glyphs and grey copies made while playing, and starts again when it is full.
#pragma once

#include "engine/desktop/Sdl.h"
#include "engine/scene/Rasterizer.h"

#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace Engine {

class ScratchPage final : public Rasterizer {
public:
    using TextureSource = std::function<SDL_Texture*(const Texture&)>;

    ScratchPage(SDL_Renderer& renderer, TextureSource textures);

    float Advance(const Font& font, char32_t character) override;
    Glyph GlyphOf(const Font& font, char32_t character, int pixelSize, int outlinePixels) override;
    const Sprite& GreyCopy(const Sprite& sprite) override;
    int Generation() const override { return generation; }

    void Clear();
    /// The pixels, if `texture` stands for this page.
    SDL_Texture* PixelsOf(const Texture& texture) const { return &texture == &page ? pixels.get() : nullptr; }

private:
    TTF_Font& FaceFor(const Font& font, char32_t character, int pixelSize);
    Sdl::Owned<SDL_Surface> ReadBack(const Sprite& sprite) const;
    /// Copies a picture onto the page and tells where it went.
    Rect Place(const SDL_Surface& picture);

    SDL_Renderer& renderer;
    TextureSource textures;
    Texture page;
    Sdl::Owned<SDL_Texture> pixels;
    SDL_Point cursor{0, 0};
    int shelfHeight = 0;
    int generation = 1;

    /// A face reads its file's bytes as it goes.
    struct Face {
        std::shared_ptr<const std::string> bytes;
        Sdl::Owned<TTF_Font> font;
    };

    std::map<std::string, Face> faces;
    std::map<char32_t, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    std::map<std::string, Sprite> greys;
};

} // namespace Engine
