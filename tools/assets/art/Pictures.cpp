/*
 * Adds the jobs that turn drawings into atlas pages, their half-size copies, the atlas indexes and
 * the textures. Each sprite is rendered to a PNG by a job of its own, and a page's job pastes
 * those PNGs at the places that packing chose. A texture takes the same path as a page with one
 * drawing and no border. Recipes spell out what the output depends on. The render jobs refer to
 * the drawings, so the art must outlive the pipeline's work.
 */
#include "assets/art/Pictures.h"

#include "assets/Xml.h"
#include "assets/art/Bitmap.h"
#include "assets/art/Packing.h"
#include "engine/core/PixelFile.h"

namespace Assets {
namespace {

// The document alone serves as the recipe, since it also states the width and height in pixels.
Job Render(const Drawing& drawing)
{
    return {drawing.document, [&drawing](auto) {
                try {
                    Bitmap bitmap = Bitmap::FromSvg(drawing.document, drawing.Pixels());
                    // Done before the PNG is stored, so that the halved page and the game's
                    // filtering both find colour around the shape.
                    bitmap.BleedColour();
                    return bitmap.ToPng();
                } catch (const Engine::Error& error) {
                    throw Engine::Error("{}: {}", drawing.where, error.what());
                }
            }};
}

// Each PNG must be the one for the place with the same index; AddPage lists its jobs in that
// order. Whatever no sprite or border covers stays clear.
Bitmap Compose(const Page& page, std::span<const std::string> pngs)
{
    Bitmap bitmap(page.size);
    for (size_t i = 0; i < pngs.size(); ++i)
        bitmap.Paste(Bitmap::FromPng(pngs[i]), page.places[i].corner, page.border);
    return bitmap;
}

/// How a page is kept. The pages of atlases, which the map and the board draw from the moment they open, are in the
/// format that reads fastest; textures, which the game names by their PNG files, stay PNG pictures.
struct Format {
    std::string_view extension;
    std::string_view recipe; ///< changes with what is written
    std::string (Bitmap::*write)() const;
};

constexpr Format AtlasPage{Engine::PixelFile::Extension, ".pixels, checksummed", &Bitmap::ToPixelFile};
constexpr Format Picture{".png", ".png", &Bitmap::ToPng};

/// Adds NAME and, unless that is at single size already, NAME@1x, each with the extension of the format.
void AddPage(const std::string& name, const Page& page, const Format& format, Pipeline& pipeline)
{
    // Puts the page's geometry into the recipe, so that moving a sprite rebuilds the page even if
    // no drawing changed. Two sprites might give: page 512 256 2 2,2 40,2.
    std::string layout = fmt::format("page {} {} {}", page.size.x, page.size.y, page.border);
    std::vector<Job> sprites;
    for (const auto& [drawing, corner] : page.places) {
        layout += fmt::format(" {},{}", corner.x, corner.y);
        sprites.push_back(Render(*drawing));
    }
    const Drawing& first = *page.places.front().drawing;
    const std::string extension(format.extension);
    // The jobs capture this pointer and a copy of the page, because the caller's page is gone once
    // its loop moves on.
    const auto write = format.write;
    const std::string recipe = std::string(format.recipe) + layout;
    pipeline.Add(name + extension, first.where,
                 {recipe, [page, write](auto pngs) { return (Compose(page, pngs).*write)(); }, sprites});
    // The first drawing can speak for the whole page: packing gives any drawing of another density
    // a page of its own.
    if (first.density == Drawing::FullDensity)
        pipeline.Add(
            name + "@1x" + extension, first.where,
            {"half " + recipe, [page, write](auto pngs) { return (Compose(page, pngs).Halved().*write)(); }, sprites});
}

// The rect is in pixels of the full-size page and leaves out the border, while the size is in
// interface units. A width of 10.25 at density 2 has a rect 21 wide.
std::string IndexEntry(const Page::Place& place)
{
    const Drawing& sprite = *place.drawing;
    std::string entry = fmt::format(R"(    <sprite name="{}" rect="{} {} {} {}" size="{} {}" pivot="{} {}")",
                                    EscapeXml(sprite.name), place.corner.x, place.corner.y, sprite.Pixels().x,
                                    sprite.Pixels().y, sprite.size.x, sprite.size.y, sprite.pivot.x, sprite.pivot.y);
    if (const auto& slice = sprite.slice)
        entry += fmt::format(R"( slice="{} {} {} {}")", slice->left, slice->top, slice->right, slice->bottom);
    return entry + "/>\n";
}

void AddAtlas(const Atlas& atlas, Pipeline& pipeline)
{
    const std::string folder = "Sprites/SpriteAtlas/";
    std::string index = "<atlas>\n";
    for (int number = 0; const Page& page : Pack(atlas)) {
        const std::string name = fmt::format("{}_{}", atlas.name, number++);
        AddPage(folder + name, page, AtlasPage, pipeline);
        index +=
            fmt::format("  <page file=\"{}{}\" size=\"{} {}\">\n", name, AtlasPage.extension, page.size.x, page.size.y);
        for (const auto& place : page.places)
            index += IndexEntry(place);
        index += "  </page>\n";
    }
    // Added even for an atlas without drawings, as an index that lists no pages.
    pipeline.Add(folder + atlas.name + ".spriteatlas", atlas.name, Job::Of(index + "</atlas>\n"));
}

} // namespace

void AddPictures(const Art& art, Pipeline& pipeline)
{
    for (const Atlas* atlas : art.Atlases())
        AddAtlas(*atlas, pipeline);
    // The place keeps its default corner of 0, 0 and the page its border of 0, so the texture
    // fills its file exactly.
    for (const Drawing& texture : art.textures)
        AddPage("Textures/" + texture.name, {.places = {{&texture}}, .size = texture.Pixels()}, Picture, pipeline);
}

} // namespace Assets
