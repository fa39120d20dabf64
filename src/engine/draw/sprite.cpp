/*
 * Each graphic hands its style and its object's rectangle, size or points to the painter, which
 * does the drawing.
 */
#include "engine/draw/sprite.hpp"

#include "engine/draw/painter.hpp"

#include <array>

namespace morvex {

void Sprite::draw(const Painter& painter) {
    // Only a size of zero both ways falls back to the picture's: 200 pixels at 100 pixelsPerUnit
    // make 2 units.
    const Vec2 size = object().size == Vec2{} ? picture.size() / pixelsPerUnit : object().size;
    painter.draw(picture, Rect::around((side::centre - object().pivot) * size, size), color);
}

void ScrollingTexture::draw(const Painter& painter) {
    painter.drawTiled(picture, object().rect(), tile, offset, color);
}

void Sunburst::draw(const Painter& painter) {
    // Opaque in the middle, a little over half as strong halfway out.
    static constexpr std::array kFade{1.f, 0.6f, 0.f};
    painter.drawRays(object().rect(), {.count = rays, .fade = kFade}, color);
}

void Line::draw(const Painter& painter) {
    painter.drawLine(points, width, color);
}

} // namespace morvex
