#pragma once

#include "engine/core/math.hpp"
#include "engine/draw/rays.hpp"

#include <span>

namespace morvex {

class Bitmap;
class Picture;

/// Widths at the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
    static constexpr Insets all(float width) { return {width, width, width, width}; }
};

/// Told what a painter puts on its target, for a tool that draws the same by other means. All is in the target's pixels
/// from its top left, with y down; `clip` is the box that the drawing may change. A source may be gone once the call
/// has returned.
class PaintWatcher {
public:
    virtual ~PaintWatcher() = default;
    /// `map` leads from the pixels of `box`, a part of the source, to the target's.
    virtual void picture(const Bitmap& source, const Rect& box, const Transform& map, Color color,
                         const Rect& clip) = 0;
    /// The source repeated; `map` leads from one copy's pixels to the target's.
    virtual void tiles(const Bitmap& source, const Transform& map, Color color, const Rect& clip) = 0;
    /// Three corners a triangle.
    virtual void triangles(std::span<const Vec2> corners, Color color, const Rect& clip) = 0;
    virtual void fill(Color color, const Rect& clip) = 0;
};

/// Draws into a bitmap, anti-aliased and filtered; the target's origin is its middle, with y up. A painter is a small
/// value: to draw moved, tinted or clipped, derive another one.
///
///     painter.transformed(Transform::of(at, degrees)).draw(spark, Rect::around({}, size), color);
class Painter {
public:
    /// The watcher, if any, hears of all that this painter and those derived from it draw.
    explicit Painter(Bitmap& target, PaintWatcher* watcher = nullptr);

    Painter transformed(const Transform& inner) const;
    Painter tinted(Color tint) const;
    /// The clip stays upright: that of a turned rectangle is the box around it.
    Painter clipped(const Rect& area) const;
    /// From this painter's coordinates to the target's.
    const Transform& transform() const { return transform_; }
    /// Whether anything drawn in that area would show.
    bool shows(const Rect& area) const;
    /// What the clip leaves of that area, in this painter's coordinates, whatever the tint: for a turned painter the
    /// box around it. Empty if none of it lies inside.
    Rect visiblePart(const Rect& area) const;
    /// Neither turned nor mirrored: pictures then land on whole pixels, and need no filtering at their own size.
    bool isUpright() const;

    void draw(const Picture& picture, const Rect& area, Color color = {}) const;
    void draw(const Bitmap& bitmap, const Rect& area, Color color = {}) const;
    /// Stretches the middle and keeps the border, which is given in the bitmap's pixels.
    void drawSliced(const Bitmap& bitmap, const Rect& area, const Insets& border, Color color = {}) const;
    /// Repeats the picture over the area, shifted by `offset` tiles.
    void drawTiled(const Picture& picture, const Rect& area, Vec2 tile, Vec2 offset, Color color = {}) const;

    /// Rays out of the middle of the area, over the ellipse inside it.
    void drawRays(const Rect& area, const Rays& rays, Color color = {}) const;
    void fill(const Rect& area, Color color) const;
    void fillConvex(std::span<const Vec2> corners, Color color) const;
    /// With round joins and ends. A translucent line is no darker where it crosses itself.
    void drawLine(std::span<const Vec2> points, float width, Color color) const;

private:
    /// `keepsTints`: worth keeping tinted copies of, when it is small.
    void drawBitmap(const Bitmap& bitmap, const Rect& area, Color color, bool keepsTints) const;

    Bitmap* target_;
    PaintWatcher* watcher_;
    Transform transform_;
    Color tint_;
    Rect clip_;
};

} // namespace morvex
