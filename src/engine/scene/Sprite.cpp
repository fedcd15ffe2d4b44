#include "engine/scene/Sprite.h"

#include "engine/core/Files.h"
#include "engine/core/Markup.h"
#include "engine/core/PixelFile.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace Engine {
namespace {

/// Reads just the header, which also proves early that the file is there.
Vec2 PictureSize(const std::filesystem::path& file)
{
    std::array<char, std::max<size_t>(24, PixelFile::HeadSize)> header{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(header.data(), header.size());
    if (file.extension() == PixelFile::Extension)
        return PixelFile::SizeOf({header.data(), static_cast<size_t>(stream.gcount())}, file.string());
    if (stream.gcount() < 24 || std::string_view(&header[1], 3) != "PNG")
        throw Error("{}: missing, or not a PNG picture", file.string());
    const auto bigEndian = [&](size_t at) {
        unsigned value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(header[i]);
        return static_cast<float>(value);
    };
    return {bigEndian(16), bigEndian(20)};
}

} // namespace

WholeTexture::WholeTexture(const std::filesystem::path& file)
    : sprite{.name = file.stem(), .texture = &texture, .size = PictureSize(file) / 2.f}, texture{file}
{
}

Atlas::Atlas(const std::filesystem::path& file)
{
    const Markup index = Markup::Parse(ReadFile(file), file.string());
    for (const Markup& page : index.children) {
        const Texture& texture = pages.emplace_back(Texture{file.parent_path() / page.Text("file")});
        const Vec2 pageSize = PictureSize(texture.file);
        for (const Markup& entry : page.children) {
            const auto [x, y, width, height] = entry.Sides("rect");
            sprites[entry.Text("name")] = {.name = entry.Text("name"),
                                           .texture = &texture,
                                           .uv = {Vec2{x, y} / pageSize, Vec2{x + width, y + height} / pageSize},
                                           .size = entry.Pair("size"),
                                           .pivot = entry.Pair("pivot", Vec2{0.5f}),
                                           .slice = entry.Sides("slice")};
        }
    }
}

std::vector<std::filesystem::path> Atlas::Files() const
{
    std::vector<std::filesystem::path> files;
    for (const Texture& page : pages)
        files.emplace_back(page.file);
    return files;
}

const Sprite* Atlas::Find(std::string_view name) const
{
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

Material::Material(const std::filesystem::path& file) : grey(Markup::Parse(ReadFile(file), file.string()).Flag("grey"))
{
}

} // namespace Engine
