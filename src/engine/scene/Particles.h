// A burst or a stream of small sprites. Each particle is a function of time, so there is nothing to simulate.
#pragma once

#include "engine/scene/Node.h"

namespace Engine {

struct Sprite;

/// Starts afresh whenever it becomes active. Lengths are in interface units; a pair is the range to draw from.
class Particles : public Node {
public:
    explicit Particles(const Blueprint& blueprint);

    void Restart() { time = 0; }

    Rect Bounds() const override;
    void Draw(const Brush& brush) const override;

private:
    void OnEnable() override { Restart(); }
    void Update(float elapseSeconds) override { time += elapseSeconds; }

    const Sprite& sprite;
    Color color;
    int count;
    bool loop;
    float lifetime;
    Vec2 area;  ///< the box in which they are born
    Vec2 speed; ///< at birth; they slow to a halt as they age
    Vec2 angle;
    Vec2 spin;
    Vec2 size; ///< scale at birth and at death
    float gravity;
    uint64_t seed;
    double time = 0;
};

} // namespace Engine
