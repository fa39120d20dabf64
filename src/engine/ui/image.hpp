#pragma once

#include "engine/draw/graphic.hpp"
#include "engine/draw/painter.hpp"
#include "engine/draw/picture.hpp"

namespace morvex {

struct ImageStyle {
    Picture picture;
    Color color;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool keepAspect = false;
    /// The border that keeps its size while the middle stretches, in the picture's pixels.
    Insets slices;
};

/// A picture over its object's rectangle; on an object without a size, the picture at its own size.
class Image : public Graphic, public ImageStyle {
public:
    using Setup = ImageStyle;
    explicit Image(Setup style = {}) : ImageStyle(std::move(style)) {}

    void draw(const Painter& painter) override;
};

/// As a box's radius: a pill, or a circle.
inline constexpr float kRound = 1e4f;

struct BoxStyle {
    Color color;
    float radius = 0;
    /// The outline's width. It lies inside the rectangle.
    float outline = 0;
    Color outlineColor = Color::grey(0);
    /// How much thicker the outline is at the bottom, so that the box seems to stand out.
    float lip = 0;
    /// The opacity of a white highlight across the top; about 0.3 looks right.
    float gloss = 0;
};

/// A plain or rounded rectangle over its object's rectangle. Windows, buttons, pills and bars are made of these and
/// need no picture files.
class Box : public Graphic, public BoxStyle {
public:
    using Setup = BoxStyle;
    explicit Box(Setup style = {}) : BoxStyle(style) {}

    void draw(const Painter& painter) override;
};

} // namespace morvex
