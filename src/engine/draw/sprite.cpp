#include "engine/draw/sprite.hpp"

#include "engine/draw/painter.hpp"

namespace morvex {

void Sprite::draw(const Painter& painter) {
    const Vec2 size = object().size == Vec2{} ? picture.size() / pixelsPerUnit : object().size;
    painter.draw(picture, Rect::around((side::centre - object().pivot) * size, size), color);
}

void ScrollingTexture::draw(const Painter& painter) {
    painter.drawTiled(picture, object().rect(), tile, offset, color);
}

void Line::draw(const Painter& painter) {
    painter.drawLine(points, width, color);
}

} // namespace morvex
