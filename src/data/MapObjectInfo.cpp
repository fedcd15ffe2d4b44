/*
 * Reads the XML of the home map into a MapObjectInfo. Parse walks the children of the root and
 * sorts them by tag into the lists of the result; an area holds task markers, and AddPiece files a
 * marker's children as images or effects. An unexpected tag or a repeated task ends the parse with
 * a Fault of the element concerned.
 */
#include "data/MapObjectInfo.h"

#include "engine/core/Markup.h"

#include <set>
#include <utility>

namespace Lumbrook {

using Engine::Markup;
using Engine::Vec3;

namespace {

/// Puts a flat piece behind everything that stands.
constexpr float FlatDepth = 50;

/// Lower on the map is nearer, so a thing's depth is its y.
Vec3 Standing(const Markup& element, std::string_view attribute)
{
    const Engine::Vec2 point = element.Pair(attribute);
    return {point, point.y};
}

void AddPiece(MapTaskAttr& task, const Markup& element)
{
    const bool done = element.tag == "done";
    if (!done && element.tag != "start")
        throw element.Fault("expected <start> or <done>");
    // The attribute that is present decides the kind: "effect" wins and gives the name of an
    // effect, otherwise "sprite" is read. Only a done piece can have a removal task; a start piece
    // keeps 0.
    const bool effect = element.Has("effect");
    MapObjectAttr piece{element.Text(effect ? "effect" : "sprite"), Standing(element, "at"),
                        done ? element.Int("removeWith", 0) : 0};
    // Only the depth moves, not the place on the map: a flat piece at y 20 gets z 70.
    if (element.Flag("flat"))
        piece.Pos.z += FlatDepth;
    element.ExpectAllRead();

    auto& images = done ? task.DoneImages : task.StartImages;
    auto& effects = done ? task.DoneEffects : task.StartEffects;
    (effect ? effects : images).push_back(std::move(piece));
}

} // namespace

MapObjectInfo MapObjectInfo::Parse(std::string_view xml, std::string_view fileName)
{
    const Markup root = Markup::Parse(xml, fileName);
    if (root.tag != "map")
        throw root.Fault("expected <map>");

    // The game indexes each kind of element by its task.
    std::set<std::pair<std::string, int>> seen;
    // Tag and task together form the key, so a way and a dig may both name task 5, but two ways
    // may not. The set spans the whole map, which makes marker ids unique across areas as well.
    const auto taskOf = [&](const Markup& element, std::string_view attribute = "task") {
        const int task = element.Int(attribute);
        if (!seen.emplace(element.tag, task).second)
            throw element.Fault(fmt::format("task {} has one already", task));
        return task;
    };

    MapObjectInfo map;
    for (const Markup& element : root.children) {
        if (element.tag == "area") {
            // The reference stays valid while the area's tasks are read, because Objects grows
            // again only with the next area. The same holds for `task` below and the Tasks of its
            // area.
            MapSceneAttr& area = map.Objects.emplace_back(MapSceneAttr{element.Int("id")});
            for (const Markup& marker : element.children) {
                if (marker.tag != "task")
                    throw marker.Fault("expected <task>");
                MapTaskAttr& task = area.Tasks.emplace_back(MapTaskAttr{taskOf(marker, "id"), Standing(marker, "at")});
                marker.ExpectAllRead();
                for (const Markup& piece : marker.children)
                    AddPiece(task, piece);
            }
        } else if (element.tag == "way")
            map.Ways.push_back({taskOf(element), {element.Pair("from"), 0}, {element.Pair("to"), 0}});
        else if (element.tag == "sister" || element.tag == "boy")
            (element.tag == "boy" ? map.Boys : map.Sisters).push_back({taskOf(element), Standing(element, "at")});
        else if (element.tag == "dig")
            map.TreasureDots.push_back({Standing(element, "at"), taskOf(element)});
        else
            throw element.Fault("expected <area>, <way>, <sister>, <boy> or <dig>");
        element.ExpectAllRead();
    }
    return map;
}

} // namespace Lumbrook
