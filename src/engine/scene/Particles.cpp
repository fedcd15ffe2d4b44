/*
 * Draws each particle from the clock alone: its index, the seed and the time elapsed give its
 * birthplace, heading, speed, spin, size and fade anew in every frame. `Update` only advances the
 * time and `Restart` sets it back to zero.
 */
#include "engine/scene/Particles.h"

#include "engine/core/Random.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace Engine {

Particles::Particles(const Blueprint& blueprint)
    : Node(blueprint), sprite(blueprint.SpriteNamed(blueprint.markup.Text("sprite"))),
      color(blueprint.markup.Colour("color")), count(blueprint.markup.Int("count")),
      loop(blueprint.markup.Flag("loop")), lifetime(blueprint.markup.Number("life", 1)),
      area(blueprint.markup.Pair("area", Vec2{0})), speed(blueprint.markup.Pair("speed", Vec2{0})),
      angle(blueprint.markup.Pair("angle", Vec2{0, 360})), spin(blueprint.markup.Pair("spin", Vec2{0})),
      size(blueprint.markup.Pair("size", Vec2{1})), gravity(blueprint.markup.Number("gravity", 0)),
      seed(The<Stage>().NextSeed())
{
    EnableUpdates();
}

Rect Particles::Bounds() const
{
    // Generous: the particles are culled one by one as they are drawn.
    constexpr float Reach = 1000;
    return loop || time < lifetime ? Rect{Vec2{-Reach}, Vec2{Reach}} : Rect{};
}

void Particles::Draw(const Brush& brush) const
{
    const Brush canvas = brush.InInterfaceUnits();
    for (int i = 0; i < count; ++i) {
        // Whole part: lives completed; fraction: age. A loop staggers the births evenly: with 4
        // particles and a lifetime of 2, particle 2 at time 3.5 has 1.75 - 0.5 = 1.25, a quarter
        // into its second life. Below zero it is not born yet.
        const double lives = time / lifetime - (loop ? static_cast<double>(i) / count : 0);
        if (lives < 0)
            continue;
        const auto rebirths = static_cast<uint64_t>(lives);
        const auto age = static_cast<float>(lives - std::floor(lives));
        const float seconds = age * lifetime;

        // The same seed throughout one life gives the same draws in every frame, and a rebirth
        // gets new ones. The order of the draws below is part of the result.
        Random random(seed + rebirths * static_cast<uint64_t>(count) + static_cast<uint64_t>(i));
        const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
        const Vec2 birthplace = area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
        const float heading = draw(angle) * RadiansPerDegree;
        // The integral of a speed that falls evenly to zero at death: at 100 units a second and a
        // lifetime of 2, the whole way is 100.
        const float distance = draw(speed) * seconds * (1 - age / 2);
        const Vec2 at = birthplace + Vec2{std::cos(heading), std::sin(heading)} * distance
            - Vec2{0, gravity * seconds * seconds / 2};

        // Full by an age of 1/8, and fading out from 0.6.
        const float fade = std::min({age * 8, (1 - age) * 2.5f, 1.f});
        canvas.Within(Transform::Of(at, draw(spin) * seconds, Vec2{glm::mix(size.x, size.y, age)}))
            .Stamp(sprite, color.Faded(fade));
    }
}

} // namespace Engine
