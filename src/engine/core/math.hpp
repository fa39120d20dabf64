/*
 * Gives plane geometry and colour as small value types whose operations are computed inline.
 * Points are mapped by affine transforms, and rectangles are carried through them as upright
 * bounds. Composition reads from right to left: in `outer * inner` a point goes through `inner`
 * first, which is how a nested placement reaches world space. Nothing here holds shared state, so
 * the calls need no order.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace morvex {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    // Component by component, not a dot product: {0.5, 1} * {200, 100} gives {100, 100}, which
    // turns a fraction of a rectangle into an offset.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::sqrt(x * x + y * y); }
};

/// The reference layout. A point on the screen is given in its pixels, from the middle, y up.
inline constexpr Vec2 kScreenSize{640, 1136};
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr Vec2 uniform(float value) {
    return {value, value};
}
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Rect {
    Vec2 min;
    Vec2 max;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    // Also true for the inside-out rectangle that intersection() gives for two that do not meet: x
    // ranges 0..2 and 5..8 yield min 5 and max 2.
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// An affine map of the plane: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(degrees * kRadiansPerDegree);
        const float sin = std::sin(degrees * kRadiansPerDegree);
        // Each axis is stretched by its own factor along its turned direction. With 90 degrees and
        // scale {2, 1}, the point {1, 0} lands at `position` + {0, 2}, up to rounding.
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    constexpr Vec2 direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    constexpr Vec2 operator*(Vec2 point) const { return direction(point) + origin; }
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), *this * inner.origin};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that flattens the plane has no inverse; the identity stands in for it.
    constexpr Transform inverse() const {
        const float area = determinant();
        if (area == 0) return {};
        Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        // Undoes the move, in the already inverted axes. For scale 2 and origin {10, 0} the area
        // is 4, the axes shrink to 0.5 and the origin becomes {-5, 0}, so {14, 0} goes back to {2,
        // 0}.
        result.origin = -result.direction(origin);
        return result;
    }

    /// The upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        // Absolute values keep turned or mirrored axes from cancelling out. A 100 by 50 rectangle
        // turned by 90 degrees gets bounds of 50 by 100 around its mapped centre.
        return Rect::around(*this * rect.centre(), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                    std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
    }
};

/// Channels from 0 to 1; opaque white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // Bits above the lowest 24 are masked away, so opacity comes from `alpha` alone. 0xff8000
        // gives 1, about 0.5 and 0.
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    static constexpr Color grey(float level) { return {level, level, level}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color lerp(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

} // namespace morvex
