/*
 * Reads a folder of SVG files into three atlases and a list of textures. Each atlas file becomes
 * one sheet, and the definitions in shared.svg are offered to every file. Sprite names have to be
 * unique across the three atlases together, because lookups go by name alone; textures stay
 * outside that check.
 */
#include "assets/art/Art.h"

#include <map>

namespace Assets {

const Drawing* Atlas::Find(std::string_view sprite) const
{
    // The result points into the sheet's vector, so it holds only while the sheets stay unchanged.
    for (const Sheet& sheet : sheets)
        if (const auto found = std::ranges::find(sheet, sprite, &Drawing::name); found != sheet.end())
            return &*found;
    return nullptr;
}

Art Art::Read(const Path& folder, Problems& problems)
{
    Engine::Markup shared;
    if (exists(folder / "shared.svg"))
        problems.Attempt([&] { shared = ReadMarkup(folder / "shared.svg"); });

    std::map<std::string, std::string> drawnAt;
    const auto isRepeat = [&](const Drawing& drawing) {
        // An existing entry survives emplace, so the first drawing of a name is kept and later
        // ones are reported and erased.
        const auto [first, isNew] = drawnAt.emplace(drawing.name, drawing.where);
        if (!isNew)
            problems.Add(drawing.where, "the sprite {} is already drawn at {}", drawing.name, first->second);
        return !isNew;
    };

    Art art;
    for (const auto& [atlas, name] : {std::pair{&art.ui, "ui"}, {&art.game, "game"}, {&art.map, "map"}})
        for (const Path& file : FindFiles(folder / name, ".svg")) {
            Sheet& sheet = atlas->sheets.emplace_back();
            problems.Attempt([&] { sheet = CutSheet(ReadMarkup(file), shared, problems); });
            std::erase_if(sheet, isRepeat);
        }
    for (const Path& file : FindFiles(folder / "textures", ".svg"))
        problems.Attempt([&] { art.textures.push_back(CutWhole(ReadMarkup(file), shared, file.stem())); });
    return art;
}

} // namespace Assets
