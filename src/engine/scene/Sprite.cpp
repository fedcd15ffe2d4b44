/*
 * Turns picture files, atlas indexes and material markup into the objects that drawing works from.
 * Sprites point at textures that live beside them, in a WholeTexture's own member or in an atlas's
 * pages, so a sprite must not outlive its owner, and the owners can't be copied. Sizes come from
 * the bytes handed in; no pixels are decoded here.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Error.h"
#include "engine/core/Markup.h"
#include "engine/core/PixelFile.h"

namespace Engine {

Vec2 PictureSize(std::string_view bytes, const std::filesystem::path& file)
{
    if (file.extension() == PixelFile::Extension)
        return PixelFile::SizeOf(bytes, file.string());
    if (bytes.size() < 24 || bytes.substr(1, 3) != "PNG")
        throw Error("{}: not a PNG picture", file.string());
    // A PNG keeps its width at byte 16 and its height at byte 20, which is why 24 bytes are
    // required above. The bytes 0, 0, 2, 238 give 2 * 256 + 238 = 750. Without the cast, a byte
    // above 127 could count as negative.
    const auto bigEndian = [&](size_t at) {
        unsigned value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return static_cast<float>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

// The sprite is initialised before the texture, which is fine since it takes no more than the
// address.
WholeTexture::WholeTexture(const std::filesystem::path& file, std::string_view picture, bool doubleSize)
    : sprite{.name = file.stem(), .texture = &texture, .size = PictureSize(picture, file) / (doubleSize ? 2.f : 1.f)},
      texture{file}
{
}

Atlas::Atlas(const std::filesystem::path& file, std::string_view index)
{
    for (const Markup& page : Markup::Parse(index, file.string()).children) {
        // A deque leaves its elements in place as it grows at the end, so the sprites' pointers to
        // earlier pages stay valid.
        const Texture& texture = pages.emplace_back(Texture{file.parent_path() / page.Text("file")});
        const Vec2 pageSize = page.Pair("size");
        if (pageSize.x <= 0 || pageSize.y <= 0)
            throw page.Fault("a page needs a size");
        for (const Markup& entry : page.children) {
            const auto [x, y, width, height] = entry.Sides("rect");
            // Of two entries with one name the later wins. A rectangle at x 512, 256 wide, on a
            // page 1024 wide gets u from 0.5 to 0.75.
            sprites[entry.Text("name")] = {.name = entry.Text("name"),
                                           .texture = &texture,
                                           .uv = {Vec2{x, y} / pageSize, Vec2{x + width, y + height} / pageSize},
                                           .size = entry.Pair("size"),
                                           .pivot = entry.Pair("pivot", Vec2{0.5f}),
                                           .slice = entry.Sides("slice")};
        }
    }
}

const Sprite* Atlas::Find(std::string_view name) const
{
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

Material::Material(const std::filesystem::path& file, std::string_view bytes)
    : grey(Markup::Parse(bytes, file.string()).Flag("grey"))
{
}

} // namespace Engine
