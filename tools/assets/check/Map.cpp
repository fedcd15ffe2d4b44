// The home map against the tasks and the map's atlas.
#include "assets/check/Check.h"
#include "assets/check/Review.h"
#include "framework/GameConstant.h"

#include <set>

namespace Assets {

using namespace Lumbrook;

namespace {

using Engine::Markup;

/// The game ignores a companion's point from this task on.
constexpr int CompanionTaskLimit = 10000;

// Gathered from all markers before anything reads it. `marked` holds the tasks that have a marker,
// `changing` those that bring or remove at least one piece.
struct Scenery {
    std::set<int> marked;
    std::set<int> changing;
    std::vector<Engine::Rect> fog; ///< in world units, on the first launch
};

// A marker without pieces makes its task marked but not changing, which CheckMap reports later.
void CheckMarker(Review& review, const Markup& marker, Scenery& scenery)
{
    const int task = marker.Int("id");
    review.ExpectRow<DRTask>(task, marker.where);
    scenery.marked.insert(task);
    for (const Markup& piece : marker.children) {
        scenery.changing.insert(task);
        // Taking a piece away also counts as a change made by the task that does it; 0 means that
        // the piece stays.
        if (const int remover = piece.Int("removeWith", 0); remover > 0) {
            review.ExpectRow<DRTask>(remover, piece.where);
            scenery.changing.insert(remover);
        }
        // An effect has no sprite to look up, so the rest is skipped.
        if (piece.Has("effect")) {
            review.Expect(piece.Text("effect") == "EffectMax", piece.where, "the only effect is EffectMax");
            continue;
        }
        const std::string name = piece.Text("sprite");
        review.ExpectSprite(review.art.map, name, piece.where);
        if (const Drawing* sprite = review.art.map.Find(name);
            sprite && piece.tag == "start" && name.find("Fog") != std::string::npos) {
            // The pivot is the share of the size that lies before the piece's position: at (4,4),
            // a size of (2,2) with a pivot of (0.5,0.5) covers (3,3) to (5,5).
            const Engine::Vec2 size = sprite->size / Engine::UnitsPerWorld;
            const Engine::Vec2 corner = marker.Pair("at") + piece.Pair("at") - size * sprite->pivot;
            scenery.fog.push_back({corner, corner + size});
        }
    }
}

/// A companion stands at the point of the lowest task that isn't done, from the first launch to the last.
void CheckCompanion(Review& review, const Markup& map, std::string_view tag, const Scenery& scenery)
{
    // Sorted by task, so the first entry is the starting point and the last is the final one. If
    // two points name the same task, the first is kept.
    std::map<int, const Markup*> points;
    for (const Markup& element : map.children)
        if (element.tag == tag)
            points.emplace(element.Int("task"), &element);
    if (!review.Expect(!points.empty(), map.where, "there is no <{}>", tag))
        return;

    const Markup& first = *points.begin()->second;
    review.Expect(
        std::ranges::any_of(scenery.fog, [&](const Engine::Rect& fog) { return fog.Contains(first.Pair("at")); }),
        first.where, "a companion's first point should lie under fog");
    // The last point must not belong to a task, so that one is left when all tasks are done.
    // Taking it out lets the loop below demand a real task for every other point. `first` stays
    // valid even if it was the only entry, as it refers to the markup and not to the map.
    const auto last = points.extract(std::prev(points.end()));
    review.Expect(last.key() < CompanionTaskLimit && !review.Find<DRTask>(last.key()), last.mapped()->where,
                  "a companion's last point needs a number below {} that is no task", CompanionTaskLimit);
    for (const auto& [task, point] : points)
        review.ExpectRow<DRTask>(task, point->where);
}

} // namespace

void CheckMap(Review& review)
{
    const Markup map = ReadMarkup(review.folder / "layouts/Map.xml");
    Scenery scenery;
    bool firstTaskOpensWay = false;
    for (const Markup& element : map.children) {
        // The children of every element are read as markers, whatever the element's tag.
        for (const Markup& marker : element.children)
            CheckMarker(review, marker, scenery);
        if (element.tag == "way" || element.tag == "dig")
            review.ExpectRow<DRTask>(element.Int("task"), element.where);
        firstTaskOpensWay |= element.tag == "way" && element.Int("task") == 1;
    }
    review.Expect(firstTaskOpensWay, map.where, "task 1 should open a way for the heroine");

    // Runs only after all markers are read, since a task's change may sit in another task's
    // marker. A task without a point gets that complaint alone.
    for (const auto& task : review.Rows<DRTask>())
        if (review.Expect(scenery.marked.contains(task.Id), task.where, "the task has no point on the map"))
            review.Expect(scenery.changing.contains(task.Id), task.where, "the task changes nothing on the map");
    CheckCompanion(review, map, "sister", scenery);
    CheckCompanion(review, map, "boy", scenery);
}

} // namespace Assets
