// Vectors, rectangles, colours and the plane transform.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <numbers>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;

/// Interface units in one world unit.
inline constexpr float UnitsPerWorld = 100;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Widths along the four sides of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color Faded(float alpha) const { return {r, g, b, a * alpha}; }
    bool operator==(const Color&) const = default;
};

/// Scales, rotates, then moves points of the plane.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Transform Of(Vec2 position, float degrees, Vec2 scale)
    {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(degrees * RadiansPerDegree);
        const float sin = std::sin(degrees * RadiansPerDegree);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    Transform operator*(const Transform& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// A transform that has been scaled to nothing has no inverse; it answers with one that maps all to zero.
    Transform Inverse() const
    {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0)
            return {Vec2{0}, Vec2{0}, Vec2{0}};
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright box around a transformed rectangle.
    Rect Bounds(const Rect& rect) const
    {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 centre = (*this)(rect.Centre());
        return {centre - reach, centre + reach};
    }
};

} // namespace Engine
