#include "assets/art/Packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>

namespace Assets {
namespace {

using Group = std::vector<const Drawing*>;

/// Still one whole pixel on the halved page.
constexpr int Border = 2;

/// Packing is done in blocks of this many pixels each way, which keeps every corner even.
constexpr int Block = 2;

glm::ivec2 Blocks(const Drawing& drawing)
{
    return (drawing.Pixels() + 2 * Border + Block - 1) / Block;
}

bool NeedsOwnPage(const Drawing& drawing)
{
    const glm::ivec2 room = Blocks(drawing) * Block;
    return drawing.density != Drawing::FullDensity || room.x > Page::MaxWidth || room.y > Page::MaxHeight;
}

long Area(const Group& group)
{
    long area = 0;
    for (const Drawing* drawing : group)
        area += static_cast<long>(Blocks(*drawing).x) * Blocks(*drawing).y;
    return area;
}

/// A page with as many of the drawings as fit. The others stay in the group.
Page Fill(Group& group)
{
    constexpr int Width = Page::MaxWidth / Block;
    constexpr int Height = Page::MaxHeight / Block;
    std::vector<stbrp_rect> rects;
    for (const Drawing* drawing : group)
        rects.push_back({.w = Blocks(*drawing).x, .h = Blocks(*drawing).y});
    std::vector<stbrp_node> nodes(Width);
    stbrp_context context;
    stbrp_init_target(&context, Width, Height, nodes.data(), Width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Page page{.border = Border};
    Group rest;
    for (size_t i = 0; i < group.size(); ++i)
        if (const stbrp_rect& rect = rects[i]; rect.was_packed) {
            page.places.push_back({group[i], glm::ivec2{rect.x, rect.y} * Block + Border});
            page.size = glm::max(page.size, glm::ivec2{rect.x + rect.w, rect.y + rect.h} * Block);
        } else
            rest.push_back(group[i]);
    group = rest;
    return page;
}

/// Repacks the page with the group added, if there is room for all of it.
bool Join(Page& page, Group group)
{
    for (const auto& place : page.places)
        group.push_back(place.drawing);
    Page joined = Fill(group);
    if (group.empty())
        page = std::move(joined);
    return group.empty();
}

} // namespace

std::vector<Page> Pack(const Atlas& atlas)
{
    std::vector<Page> ownPages;
    std::vector<Group> groups;
    for (const Sheet& sheet : atlas.sheets) {
        Group& group = groups.emplace_back();
        for (const Drawing& drawing : sheet)
            if (NeedsOwnPage(drawing))
                ownPages.push_back({.places = {{&drawing}}, .size = drawing.Pixels()});
            else
                group.push_back(&drawing);
    }
    std::ranges::stable_sort(groups, std::greater{}, Area);

    std::vector<Page> pages;
    for (Group& group : groups)
        while (!group.empty() && std::ranges::none_of(pages, [&](Page& page) { return Join(page, group); }))
            pages.push_back(Fill(group));
    pages.insert(pages.end(), ownPages.begin(), ownPages.end());
    return pages;
}

} // namespace Assets
