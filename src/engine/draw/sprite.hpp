#pragma once

#include "engine/draw/camera.hpp"
#include "engine/draw/graphic.hpp"
#include "engine/draw/picture.hpp"

namespace morvex {

struct SpriteStyle {
    Picture picture;
    Sorting sorting;
    Color color;
    float pixelsPerUnit = kPixelsPerUnit;
};

/// A picture in the world, around its object's pivot. It has the object's size if that has one, else its own.
class Sprite : public Graphic, public SpriteStyle {
public:
    using Setup = SpriteStyle;
    explicit Sprite(Setup style = {}) : SpriteStyle(std::move(style)) {}

    void draw(const Painter& painter) override;
    const Sorting* worldSorting() const override { return &sorting; }
};

struct ScrollingTextureStyle {
    Picture picture;
    /// The size of one repeat, in the object's units.
    Vec2 tile{1, 1};
    Sorting sorting;
    Color color;
    /// In tiles. As it grows the pattern moves left and down.
    Vec2 offset;
};

/// A picture repeated over its object's rectangle, in the world or on a canvas. Change `offset` to scroll it.
class ScrollingTexture : public Graphic, public ScrollingTextureStyle {
public:
    using Setup = ScrollingTextureStyle;
    explicit ScrollingTexture(Setup style) : ScrollingTextureStyle(std::move(style)) {}

    void draw(const Painter& painter) override;
    const Sorting* worldSorting() const override { return &sorting; }
};

struct SunburstStyle {
    Color color;
    Sorting sorting;
    int rays = 16;
};

/// Rays out of the middle of its object's rectangle, bright in the middle and fading to nothing at its edge, in the
/// world or on a canvas: turn the object to turn them. Drawn from their shape rather than from a picture, they cost the
/// same at every angle, which a turned picture's filtering does not.
class Sunburst : public Graphic, public SunburstStyle {
public:
    using Setup = SunburstStyle;
    explicit Sunburst(Setup style = {}) : SunburstStyle(std::move(style)) {}

    void draw(const Painter& painter) override;
    const Sorting* worldSorting() const override { return &sorting; }
};

struct LineStyle {
    float width = 1;
    Color color;
    Sorting sorting;
    std::vector<Vec2> points;
};

/// A thick line through points in its object's coordinates; on a canvas's own object those are screen points.
class Line : public Graphic, public LineStyle {
public:
    using Setup = LineStyle;
    explicit Line(Setup style) : LineStyle(std::move(style)) {}

    void draw(const Painter& painter) override;
    const Sorting* worldSorting() const override { return &sorting; }
};

} // namespace morvex
