/*
 * Builds tweens from two functions: one reads the node's state when the tween begins, the other
 * writes a new state for a given progress. From joins the two, and the public functions supply
 * them. The punches and the hop shape their motion themselves and so ask for linear easing. The
 * node is held by reference in both functions.
 */
#include "engine/scene/Tweens.h"

#include <algorithm>

namespace Engine::Tweens {
namespace {

/// A tween that reads its start value when it begins and then hands it, with the progress, to `write`.
Tween From(Node& node, float seconds, auto read, auto write)
{
    // The outer function runs once at the start and calls `read`; the inner one it returns keeps
    // that value for the steps. So a move chained after another starts from where the node is by
    // then.
    return {seconds, [=] { return [=, from = read()](float t) { write(from, t); }; }, node.ObserveTweens()};
}

/// A swing that dies away: 0 at both ends, and close to 1 at its first crest.
float Swing(float t, float seconds, int vibrato)
{
    // A whole number of half waves brings the sine back to 0 at the end. With vibrato 10 over 0.5
    // seconds there are 5 - 1 = 4, the first crest is at t = 1/8, and there 0.875 / 0.875 gives 1.
    // The lower limit of 1 keeps the division valid for short tweens.
    const float halfWaves = std::max(1.f, std::floor(static_cast<float>(vibrato) * seconds) - 1);
    return std::sin(t * halfWaves * Pi) * (1 - t) / (1 - 0.5f / halfWaves);
}

// Needs at least one point, which Path ensures by putting the node's own position first. Three
// points make two segments and 2 * 10 + 1 = 21 samples.
std::vector<Vec3> SampleCurve(const std::vector<Vec3>& points)
{
    constexpr int SamplesPerSegment = 10;
    std::vector<Vec3> samples;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // At either end of the curve the missing neighbour is replaced by the end point itself.
        const Vec3 before = points[i == 0 ? 0 : i - 1];
        const Vec3 a = points[i];
        const Vec3 b = points[i + 1];
        const Vec3 after = points[std::min(i + 2, points.size() - 1)];
        for (int step = 0; step < SamplesPerSegment; ++step) {
            const float t = static_cast<float>(step) / SamplesPerSegment;
            const Vec3 square = 2.f * before - 5.f * a + 4.f * b - after;
            const Vec3 cube = 3.f * (a - b) + after - before;
            // Gives a at t = 0 and would give b at t = 1. That last value is left to the next
            // segment's first sample, so no point is doubled, and the final point is added after
            // the loop.
            samples.push_back(a + 0.5f * t * (b - before + t * (square + t * cube)));
        }
    }
    samples.push_back(points.back());
    return samples;
}

Vec3 Along(const std::vector<Vec3>& line, float share)
{
    // Turns the share into a distance, which is then used up segment by segment. Half of a line
    // with segments 4 and 6 long is 5: the first takes 4, and the rest is 1/6 of the second. This
    // evens out the pace, as samples aren't equally far apart. A share above 1 stays at the last
    // point.
    float left = 0;
    for (size_t i = 1; i < line.size(); ++i)
        left += glm::distance(line[i - 1], line[i]) * share;
    for (size_t i = 1; i < line.size(); ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        if (left < length)
            return glm::mix(line[i - 1], line[i], left / length);
        left -= length;
    }
    return line.back();
}

} // namespace

Tween Move(Node& node, Vec2 to, float seconds)
{
    return From(
        node, seconds, [&node] { return Vec2(node.position); },
        [&node, to](Vec2 from, float t) { node.position = Vec3(glm::mix(from, to, t), node.position.z); });
}

Tween MoveWorld(Node& node, Vec3 to, float seconds)
{
    return From(
        node, seconds, [&node] { return node.WorldPosition(); },
        [&node, to](Vec3 from, float t) { node.SetWorldPosition(glm::mix(from, to, t)); });
}

Tween Scale(Node& node, float to, float seconds)
{
    return From(
        node, seconds, [&node] { return node.scale; },
        [&node, to](Vec2 from, float t) { node.scale = glm::mix(from, Vec2{to}, t); });
}

Tween Fade(Node& node, float to, float seconds)
{
    return From(
        node, seconds, [&node] { return node.alpha; },
        [&node, to](float from, float t) { node.alpha = glm::mix(from, to, t); });
}

Tween PunchScale(Node& node, float amount, float seconds, int vibrato)
{
    // Each step is computed from the rest value, not from the last step, so no error builds up and
    // the swing's final 0 restores it.
    const auto write = [=, &node](Vec2 rest, float t) { node.scale = rest + amount * Swing(t, seconds, vibrato); };
    const auto read = [&node] { return node.scale; };
    return From(node, seconds, read, write).With(Ease::Linear);
}

Tween PunchPosition(Node& node, Vec2 amount, float seconds, int vibrato)
{
    const auto write = [=, &node](Vec3 rest, float t) {
        node.position = rest + Vec3(amount, 0) * Swing(t, seconds, vibrato);
    };
    const auto read = [&node] { return node.position; };
    return From(node, seconds, read, write).With(Ease::Linear);
}

Tween Jump(Node& node, float height, float seconds)
{
    // The parabola is 0 at both ends and 1 halfway: a height of 80 gives 60 at t = 0.25.
    const auto write = [=, &node](float ground, float t) { node.position.y = ground + height * 4 * t * (1 - t); };
    const auto read = [&node] { return node.position.y; };
    return From(node, seconds, read, write).With(Ease::Linear);
}

Tween Path(Node& node, std::vector<Vec3> points, float seconds)
{
    // The curve is sampled once, at the start, since it begins at the node's position at that
    // time.
    const auto read = [&node, points = std::move(points)] {
        std::vector<Vec3> all{node.WorldPosition()};
        all.insert(all.end(), points.begin(), points.end());
        return SampleCurve(all);
    };
    return From(node, seconds, read,
                [&node](const std::vector<Vec3>& line, float t) { node.SetWorldPosition(Along(line, t)); });
}

} // namespace Engine::Tweens
