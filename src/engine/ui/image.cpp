#include "engine/ui/image.hpp"

#include "engine/core/runtime.hpp"
#include "engine/draw/bitmap.hpp"

#include <map>
#include <tuple>

namespace morvex {
namespace {

constexpr float kGlossInset = 4;
constexpr float kGlossShare = 0.42f;

/// How much of the pixel around `point` a rounded rectangle covers.
float coverage(Vec2 point, const Rect& rect, float radius) {
    const float x = std::abs(point.x - rect.centre().x) - rect.size().x / 2 + radius;
    const float y = std::abs(point.y - rect.centre().y) - rect.size().y / 2 + radius;
    const float outside = x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y);
    return std::clamp(0.5f + radius - outside, 0.f, 1.f);
}

Insets borderOf(const BoxStyle& style) {
    const float corner = std::ceil(std::max(style.radius, style.outline));
    return {corner, corner, corner, corner + style.lip};
}

/// The smallest box of a style: its four corners around one pixel that stretches.
Bitmap renderCorners(const BoxStyle& style) {
    const Insets border = borderOf(style);
    Bitmap bitmap(static_cast<int>(border.left + border.right) + 1, static_cast<int>(border.top + border.bottom) + 1);
    const Rect face{uniform(style.outline), bitmap.size() - Vec2{style.outline, style.outline + style.lip}};
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Vec2 point{x + 0.5f, y + 0.5f};
            const float inner = coverage(point, face, std::max(style.radius - style.outline, 0.f));
            const float fill = inner * style.color.a;
            const float edge = (coverage(point, {{}, bitmap.size()}, style.radius) - inner) * style.outlineColor.a;
            if (fill + edge <= 0) continue;
            const Color mixed = lerp(style.color, style.outlineColor, edge / (fill + edge));
            bitmap.row(y)[x] = Bitmap::pack(mixed.withAlpha(fill + edge));
        }
    }
    return bitmap;
}

class BoxCorners {
public:
    const Bitmap& of(const BoxStyle& style) {
        const Key key{Bitmap::pack(style.color), Bitmap::pack(style.outlineColor), style.radius, style.outline,
                      style.lip};
        if (const auto found = cache_.find(key); found != cache_.end()) return found->second;
        // Only a colour or a size that is being animated makes this many.
        if (cache_.size() >= kMost) cache_.clear();
        return cache_.emplace(key, renderCorners(style)).first->second;
    }

private:
    using Key = std::tuple<std::uint32_t, std::uint32_t, float, float, float>;
    static constexpr std::size_t kMost = 512;
    std::map<Key, Bitmap> cache_;
};

void drawBox(const Painter& painter, const Rect& area, BoxStyle style) {
    if (!painter.shows(area)) return;
    style.lip = std::round(style.lip);
    style.radius = std::floor(std::min({style.radius, area.size().x / 2, (area.size().y - style.lip) / 2}));
    if (style.radius <= 0 && style.outline <= 0 && style.lip <= 0) return painter.fill(area, style.color);
    // Turned, the slices would be joined into a picture and filtered, each frame. With square corners and a face that
    // hides what lies under it, the box is two shapes, which cost a fraction of that.
    if (style.radius <= 0 && style.lip <= 0 && style.color.a >= 1 && !painter.isUpright()) {
        painter.fill(area, style.outlineColor);
        return painter.fill({area.min + uniform(style.outline), area.max - uniform(style.outline)}, style.color);
    }
    style.radius = std::max(style.radius, 0.f);
    painter.drawSliced(runWide<BoxCorners>().of(style), area, borderOf(style));
}

// Where the box's corners are too round for a band to follow them, the highlight is the upper part of the face.
void drawGloss(const Painter& painter, const Rect& area, const BoxStyle& style) {
    const float inset = style.outline + kGlossInset;
    const Rect face{area.min + Vec2{inset, inset + style.lip}, area.max - uniform(inset)};
    const Rect band{{face.min.x, face.max.y - std::round(face.size().y * kGlossShare)}, face.max};
    const BoxStyle gloss{.color = Color{}.withAlpha(style.gloss), .radius = std::max(style.radius - inset, 0.f)};
    if (gloss.radius <= band.size().y * 0.75f) {
        drawBox(painter, band, gloss);
    } else {
        drawBox(painter.clipped(band), face, gloss);
    }
}

} // namespace

void Image::draw(const Painter& painter) {
    Rect area = object().rect();
    if (object().size == Vec2{}) area = Rect::around((side::centre - object().pivot) * picture.size(), picture.size());
    if (!painter.shows(area) || !picture.load()) return;
    if (keepAspect) {
        const Vec2 own = picture.size();
        area = Rect::around(area.centre(), own * std::min(area.size().x / own.x, area.size().y / own.y));
    }
    if (slices == Insets{}) {
        painter.draw(picture, area, color);
    } else {
        painter.drawSliced(*picture.bitmap(), area, slices, color);
    }
}

void Box::draw(const Painter& painter) {
    drawBox(painter, object().rect(), *this);
    if (gloss > 0) drawGloss(painter, object().rect(), *this);
}

} // namespace morvex
