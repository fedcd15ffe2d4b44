/*
 * Lays the sprites of an atlas out in a grid, with their names below them, and adds one PNG job
 * for each batch of up to 96. Sprites are taken in sheet order, and a batch may span several
 * sheets. A job keeps pointers to the drawings, so the atlas must outlive it.
 */
#include "assets/art/ContactSheets.h"

#include "assets/Xml.h"
#include "assets/art/Bitmap.h"

namespace Assets {
namespace {

constexpr int Columns = 12;
constexpr size_t Capacity = 96;
constexpr glm::ivec2 Cell{150, 166};
constexpr int PictureSide = 140;
constexpr int Margin = (Cell.x - PictureSide) / 2;

// Fills rows from the left: index 13 is column 1 of row 1, at 150, 166.
glm::ivec2 Corner(size_t index)
{
    return glm::ivec2{index % Columns, index / Columns} * Cell;
}

// Needs at least one drawing, since the height comes from the last one's row: 13 drawings take two
// rows, or 332 pixels.
std::string Draw(std::span<const Drawing* const> drawings)
{
    const glm::ivec2 size{Columns * Cell.x, Corner(drawings.size() - 1).y + Cell.y};
    std::string labels = R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="sans-serif" font-size="11" )"
                         R"(text-anchor="middle"><rect width="100%" height="100%" fill="#f3dcae"/>)";
    for (size_t i = 0; i < drawings.size(); ++i)
        labels += fmt::format(R"(<text x="{}" y="{}">{}</text>)", Corner(i).x + Cell.x / 2,
                              Corner(i).y + Cell.y - Margin, EscapeXml(drawings[i]->name));
    // The labels are drawn first, on a filled background that makes the sheet opaque, as Overlay
    // requires.
    Bitmap sheet = Bitmap::FromSvg(labels + "</svg>", size);
    for (size_t i = 0; i < drawings.size(); ++i)
        sheet.Overlay(Bitmap::FromSvg(drawings[i]->document, glm::ivec2{PictureSide}), Corner(i) + Margin);
    return sheet.ToPng();
}

} // namespace

void AddContactSheets(const Atlas& atlas, Pipeline& pipeline)
{
    std::vector<std::vector<const Drawing*>> batches;
    for (const Sheet& sheet : atlas.sheets)
        for (const Drawing& drawing : sheet) {
            if (batches.empty() || batches.back().size() == Capacity)
                batches.emplace_back();
            batches.back().push_back(&drawing);
        }

    for (int number = 1; const auto& batch : batches) {
        std::string recipe = "contact sheet";
        // Names and documents both show in the picture, so a change to either has to change the
        // recipe.
        for (const Drawing* drawing : batch)
            recipe += drawing->name + drawing->document;
        pipeline.Add(fmt::format("{}-{}.png", atlas.name, number++), atlas.name,
                     {recipe, [batch](auto) { return Draw(batch); }});
    }
}

} // namespace Assets
