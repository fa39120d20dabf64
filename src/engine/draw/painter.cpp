#include "engine/draw/painter.hpp"

#include "engine/draw/bitmap.hpp"
#include "engine/draw/picture.hpp"
#include "engine/draw/sdl.hpp"
#include "engine/draw/tiles.hpp"

#include <pixman.h>

#include <array>
#include <vector>

// In this file a "box" is a Rect in a bitmap's whole pixels, from the top left with y down.

namespace morvex {
namespace {

using Layer = Owned<pixman_image_t, pixman_image_unref>;

constexpr float kInvisible = 1.f / 512;
// Reduced further, linear filtering skips pixels; a smaller copy is drawn instead.
constexpr float kSmallestScale = 0.45f;
constexpr int kCornersOfAJoin = 20;

Transform toPixels(const Bitmap& bitmap) {
    return {{1, 0}, {0, -1}, bitmap.size() / 2};
}

Rect boxOf(const Bitmap& bitmap) {
    return {{}, bitmap.size()};
}

// The bias keeps edges that lie on a half pixel from rounding apart.
Vec2 snapped(Vec2 point) {
    return {std::floor(point.x + 0.51f), std::floor(point.y + 0.51f)};
}

Rect snapped(const Rect& rect) {
    return {snapped(rect.min), snapped(rect.max)};
}

Rect clipBox(const Bitmap& target, const Rect& clip) {
    return snapped(toPixels(target).bounds(clip)).intersection(boxOf(target));
}

/// Neither turned nor mirrored.
bool isUpright(const Transform& map) {
    return std::abs(map.xAxis.y) + std::abs(map.yAxis.x) < 1e-4f && map.xAxis.x > 0 && map.yAxis.y > 0;
}

/// Lays a box of a bitmap over an area whose y points up.
Transform laidOver(const Rect& box, const Rect& area) {
    const Vec2 scale{area.size().x / box.size().x, -area.size().y / box.size().y};
    return Transform::of({area.min.x, area.max.y}, 0, scale);
}

Layer layerOf(const Bitmap& bitmap, const Rect& box) {
    auto* first = const_cast<std::uint32_t*>(bitmap.row(static_cast<int>(box.min.y))) + static_cast<int>(box.min.x);
    return Layer(pixman_image_create_bits(bitmap.isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                                          static_cast<int>(box.size().x), static_cast<int>(box.size().y), first,
                                          bitmap.width() * 4));
}

/// A white picture's alpha, as a mask.
Layer maskOf(const Bitmap& bitmap) {
    auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(bitmap.alphas().data()));
    return Layer(pixman_image_create_bits(PIXMAN_a8, bitmap.width(), bitmap.height(), bits, bitmap.alphaStride()));
}

Layer solid(Color color) {
    const std::uint32_t packed = Bitmap::pack(color);
    const auto channel = [&](int shift) { return static_cast<std::uint16_t>((packed >> shift & 0xff) * 0x101); };
    const pixman_color_t wide{channel(16), channel(8), channel(0), channel(24)};
    return Layer(pixman_image_create_solid_fill(&wide));
}

void blend(pixman_op_t operation, const Layer& source, const Layer& mask, const Layer& target, Vec2 from = {}) {
    pixman_image_composite32(operation, source.get(), mask.get(), target.get(), static_cast<int>(from.x),
                             static_cast<int>(from.y), 0, 0, 0, 0, pixman_image_get_width(target.get()),
                             pixman_image_get_height(target.get()));
}

/// A colour, at its opacity, through a mask's alpha.
void pour(Color color, const Layer& mask, const Layer& target, Vec2 from) {
    pixman_image_composite32(PIXMAN_OP_OVER, solid(color).get(), mask.get(), target.get(), 0, 0,
                             static_cast<int>(from.x), static_cast<int>(from.y), 0, 0,
                             pixman_image_get_width(target.get()), pixman_image_get_height(target.get()));
}

Layer coloured(Layer source, Color color) {
    if (color.withAlpha(1) == Color{}) return source;
    Layer copy(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, pixman_image_get_width(source.get()),
                                                 pixman_image_get_height(source.get()), nullptr, 0));
    const Layer filter = solid(color.withAlpha(1));
    pixman_image_set_component_alpha(filter.get(), true);
    blend(PIXMAN_OP_SRC, source, filter, copy);
    return copy;
}

void sampleThrough(const Layer& source, const Transform& map) {
    const pixman_f_transform exact{
        {{map.xAxis.x, map.yAxis.x, map.origin.x}, {map.xAxis.y, map.yAxis.y, map.origin.y}, {0, 0, 1}}};
    pixman_transform fixed;
    if (pixman_transform_from_pixman_f_transform(&fixed, &exact)) pixman_image_set_transform(source.get(), &fixed);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
}

Layer opacity(Color color) {
    return color.a < 1 ? solid(Color{}.withAlpha(color.a)) : nullptr;
}

/// A box of a picture in a colour, placed to be laid over a target's `shown` pixels.
struct Placed {
    Layer layer;
    /// A white shape, through which the colour is poured.
    bool poured;
    Vec2 from;

    /// With the colour's opacity.
    void drawOnto(const Layer& target, Color color) const {
        if (poured) return pour(color, layer, target, from);
        blend(PIXMAN_OP_OVER, layer, opacity(color), target, from);
    }
};

Placed place(const Bitmap& source, const Rect& box, const Transform& map, Color color, const Rect& whole,
             const Rect& shown, bool keepsTints) {
    const bool upright = isUpright(map);
    // A white shape takes the tint whole: turned, the colour is poured through it, with no tinted copy of it made.
    // Upright, a kept copy is quicker: the library scales a plain picture far faster than a mask.
    const bool poured = source.isWhite() && color.withAlpha(1) != Color{} && !upright;
    // The whole of a white one is read as its alpha alone, which is quicker to filter.
    const bool all = box == boxOf(source);
    const bool kept = !poured && all && keepsTints && source.keepsTints() && color.withAlpha(1) != Color{};
    Placed placed{poured ? (all ? maskOf(source) : layerOf(source, box))
                  : kept ? layerOf(source.tinted(color), box)
                         : coloured(layerOf(source, box), color),
                  poured};
    if (upright && distance(map.bounds({{}, box.size()}).size(), box.size()) < 0.01f) {
        placed.from = shown.min - whole.min;
    } else {
        pixman_image_set_repeat(placed.layer.get(), upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        sampleThrough(placed.layer, map.inverse() * Transform::of(shown.min));
    }
    return placed;
}

/// A turned draw that comes again just as the last one of its picture is copied from what that one made, so that a
/// turned picture that stays put, as a caption on a tilted band, is filtered once rather than at every frame. False if
/// it is not the same draw: it is made directly then, and remembered.
bool drawnAgain(Bitmap& target, const Bitmap& source, const Rect& box, const Transform& map, Color color,
                const Rect& whole, const Rect& shown) {
    constexpr float kMostKeptPixels = 512 * 512;
    const Vec2 size = shown.size();
    if (size.x * size.y > kMostKeptPixels) return false;
    const Bitmap::Turned how{{map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y, box.min.x,
                              box.min.y, box.max.x, box.max.y, shown.min.x, shown.min.y, shown.max.x, shown.max.y},
                             Bitmap::pack(color.withAlpha(1))};
    Bitmap::KeptTurn& last = source.lastTurn();
    if (last.how != how) {
        last = {how, nullptr};
        return false;
    }
    if (!last.made) {
        last.made = std::make_unique<Bitmap>(static_cast<int>(size.x), static_cast<int>(size.y));
        place(source, box, map, color, whole, shown, false)
            .drawOnto(layerOf(*last.made, boxOf(*last.made)), color.withAlpha(1));
    }
    blend(PIXMAN_OP_OVER, layerOf(*last.made, boxOf(*last.made)), opacity(color), layerOf(target, shown));
    return true;
}

/// Draws a box of `source`; `map` leads from that box's pixels to the target's. An upright one ends on whole pixels,
/// so that neighbours meet without a seam, and at its own size it is copied unfiltered, which keeps it sharp.
void drawBox(Bitmap& target, const Rect& clip, const Bitmap& source, const Rect& box, const Transform& map, Color color,
             PaintWatcher* watcher, bool keepsTints = false) {
    const bool upright = isUpright(map);
    const Rect covered = map.bounds({{}, box.size()});
    const Rect whole = snapped(upright ? covered : Rect{covered.min - uniform(1), covered.max + uniform(1)});
    const Rect shown = whole.intersection(clipBox(target, clip));
    if (shown.empty() || std::abs(map.determinant()) < 1e-6f) return;
    if (watcher) watcher->picture(source, box, map, color, shown);
    if (!upright && drawnAgain(target, source, box, map, color, whole, shown)) return;
    place(source, box, map, color, whole, shown, keepsTints).drawOnto(layerOf(target, shown), color);
}

/// Convex pieces that are filled as one shape.
class Shape {
public:
    Shape(Bitmap& target, const Rect& clip, const Transform& transform)
        : target_(target), box_(clipBox(target, clip)), map_(Transform::of(-box_.min) * toPixels(target) * transform) {}

    void add(std::span<const Vec2> corners) {
        for (std::size_t i = 2; i < corners.size(); ++i) {
            triangles_.push_back({fixed(corners[0]), fixed(corners[i - 1]), fixed(corners[i])});
        }
    }

    void fill(Color color, PaintWatcher* watcher) const {
        if (box_.empty() || triangles_.empty()) return;
        if (watcher) tell(*watcher, color);
        pixman_composite_triangles(PIXMAN_OP_OVER, solid(color).get(), layerOf(target_, box_).get(), PIXMAN_a8, 0, 0, 0,
                                   0, static_cast<int>(triangles_.size()), triangles_.data());
    }

private:
    void tell(PaintWatcher& watcher, Color color) const {
        std::vector<Vec2> corners;
        for (const pixman_triangle_t& triangle : triangles_) {
            for (const pixman_point_fixed_t& corner : {triangle.p1, triangle.p2, triangle.p3}) {
                corners.push_back(box_.min + Vec2{static_cast<float>(pixman_fixed_to_double(corner.x)),
                                                  static_cast<float>(pixman_fixed_to_double(corner.y))});
            }
        }
        watcher.triangles(corners, color, box_);
    }

    pixman_point_fixed_t fixed(Vec2 point) const {
        const auto convert = [](float value) { return pixman_double_to_fixed(std::clamp(value, -4096.f, 4096.f)); };
        const Vec2 pixel = map_ * point;
        return {convert(pixel.x), convert(pixel.y)};
    }

    Bitmap& target_;
    Rect box_;
    Transform map_;
    std::vector<pixman_triangle_t> triangles_;
};

/// The four edges of three slices. Borders that leave no room for the middle shrink.
std::array<float, 4> sliceEdges(float from, float to, float first, float last) {
    const float factor = (to - from) / std::max(std::abs(to - from), first + last);
    return {from, from + first * factor, to - last * factor, to};
}

/// A ray as a triangle out to the edge, at its full opacity.
void tellRays(PaintWatcher& watcher, const Rays& rays, const Transform& disc, Color color, const Rect& clip) {
    std::vector<Vec2> corners;
    for (int ray = 0; ray < rays.count; ++ray) {
        corners.push_back(disc.origin);
        for (const int side : {-1, 1}) corners.push_back(disc * rays.edge(ray, side));
    }
    watcher.triangles(corners, color, clip);
}

} // namespace

Painter::Painter(Bitmap& target, PaintWatcher* watcher)
    : target_(&target), watcher_(watcher), clip_(Rect::around({}, target.size())) {}

Painter Painter::transformed(const Transform& inner) const {
    Painter painter = *this;
    painter.transform_ = transform_ * inner;
    return painter;
}

Painter Painter::tinted(Color tint) const {
    Painter painter = *this;
    painter.tint_ = tint_ * tint;
    return painter;
}

Painter Painter::clipped(const Rect& area) const {
    Painter painter = *this;
    painter.clip_ = area.empty() ? Rect{} : clip_.intersection(transform_.bounds(area));
    if (painter.clip_.empty()) painter.clip_ = {};
    return painter;
}

bool Painter::shows(const Rect& area) const {
    return tint_.a > kInvisible && !area.empty() && !transform_.bounds(area).intersection(clip_).empty();
}

Rect Painter::visiblePart(const Rect& area) const {
    if (area.empty() || transform_.determinant() == 0) return {};
    const Rect part = area.intersection(transform_.inverse().bounds(clip_));
    return part.empty() ? Rect{} : part;
}

bool Painter::isUpright() const {
    return morvex::isUpright(transform_);
}

void Painter::draw(const Picture& picture, const Rect& area, Color color) const {
    // A picture is drawn again and again, often many times a frame in a few colours, as particles are.
    if (tinted(color).shows(area) && picture.load()) drawBitmap(*picture.bitmap(), area, color, true);
}

void Painter::draw(const Bitmap& bitmap, const Rect& area, Color color) const {
    drawBitmap(bitmap, area, color, false);
}

void Painter::drawBitmap(const Bitmap& bitmap, const Rect& area, Color color, bool keepsTints) const {
    if (!tinted(color).shows(area)) return;
    const Transform map = toPixels(*target_) * transform_ * laidOver(boxOf(bitmap), area);
    if (std::max(map.xAxis.length(), map.yAxis.length()) < kSmallestScale && bitmap.width() * bitmap.height() > 1) {
        drawBitmap(bitmap.halved(), area, color, keepsTints);
    } else {
        drawBox(*target_, clip_, bitmap, boxOf(bitmap), map, tint_ * color, watcher_, keepsTints);
    }
}

void Painter::drawSliced(const Bitmap& bitmap, const Rect& area, const Insets& border, Color color) const {
    if (!tinted(color).shows(area)) return;
    if (!isUpright()) {
        // Turned slices would show their seams, so they are put together first.
        Bitmap joined(static_cast<int>(std::ceil(area.size().x)), static_cast<int>(std::ceil(area.size().y)));
        Painter(joined).drawSliced(bitmap, Rect::around({}, joined.size()), border);
        return draw(joined, area, color);
    }
    const auto columns = sliceEdges(0, bitmap.size().x, border.left, border.right);
    const auto rows = sliceEdges(0, bitmap.size().y, border.top, border.bottom);
    const auto xs = sliceEdges(area.min.x, area.max.x, border.left, border.right);
    const auto ys = sliceEdges(area.max.y, area.min.y, border.top, border.bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect box = snapped(Rect{{columns[column], rows[row]}, {columns[column + 1], rows[row + 1]}});
            const Rect part{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            if (box.empty() || part.empty()) continue;
            drawBox(*target_, clip_, bitmap, box, toPixels(*target_) * transform_ * laidOver(box, part), tint_ * color,
                    watcher_);
        }
    }
}

void Painter::drawTiled(const Picture& picture, const Rect& area, Vec2 tile, Vec2 offset, Color color) const {
    const Rect shown = clipBox(*target_, clipped(area).clip_);
    if (shown.empty() || !tinted(color).shows(area) || !picture.load()) return;
    const Bitmap& bitmap = *picture.bitmap();
    const Vec2 corner = area.min - Vec2{std::fmod(offset.x, 1.f), std::fmod(offset.y, 1.f)} * tile;
    const Transform map = toPixels(*target_) * transform_ * laidOver(boxOf(bitmap), {corner, corner + tile});

    if (watcher_) watcher_->tiles(bitmap, map, tint_ * color, shown);
    // Upright, the library's own repeat is quicker, and the box is the area; turned, the box is wider than the area.
    const Transform toTile = map.inverse();
    if (!morvex::isUpright(map) && blendTiles(*target_, shown, bitmap, toTile,
                                              (toTile * toPixels(*target_) * transform_).bounds(area), tint_ * color)) {
        return;
    }
    const Layer layer = coloured(layerOf(bitmap, boxOf(bitmap)), tint_ * color);
    pixman_image_set_repeat(layer.get(), PIXMAN_REPEAT_NORMAL);
    sampleThrough(layer, map.inverse() * Transform::of(shown.min));
    blend(PIXMAN_OP_OVER, layer, opacity(tint_ * color), layerOf(*target_, shown));
}

void Painter::drawRays(const Rect& area, const Rays& rays, Color color) const {
    const Transform disc = toPixels(*target_) * transform_ * Transform::of(area.centre(), 0, area.size() / 2);
    const Rect box = snapped(disc.bounds({{-1, -1}, {1, 1}})).intersection(clipBox(*target_, clip_));
    if (!tinted(color).shows(area) || box.empty()) return;
    if (watcher_) tellRays(*watcher_, rays, disc, tint_ * color, box);

    const int width = static_cast<int>(box.size().x);
    const int stride = (width + 3) / 4 * 4;
    // Kept from frame to frame: a sunburst's mask is most of a megabyte, which allocated anew each frame would be
    // handed back to the system and faulted in again.
    static thread_local std::vector<std::uint8_t> cover;
    cover.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(box.size().y), 0);
    coverRays(rays, Transform::of(-box.min) * disc, {{}, box.size()}, cover, stride);
    const Layer mask(pixman_image_create_bits(PIXMAN_a8, width, static_cast<int>(box.size().y),
                                              reinterpret_cast<std::uint32_t*>(cover.data()), stride));
    blend(PIXMAN_OP_OVER, solid(tint_ * color), mask, layerOf(*target_, box));
}

void Painter::fill(const Rect& area, Color color) const {
    if (!tinted(color).shows(area)) return;
    if (!isUpright()) {
        const Transform toTarget = toPixels(*target_) * transform_;
        const Rect bounds = toTarget.bounds(area);
        const Rect box =
            snapped({bounds.min - uniform(1), bounds.max + uniform(1)}).intersection(clipBox(*target_, clip_));
        if (box.empty() || std::abs(toTarget.determinant()) < 1e-6f) return;
        if (watcher_) {
            const std::array corners{area.min, Vec2{area.max.x, area.min.y}, area.max, area.min,
                                     area.max, Vec2{area.min.x, area.max.y}};
            std::vector<Vec2> pixels;
            for (const Vec2 corner : corners) pixels.push_back(toTarget * corner);
            watcher_->triangles(pixels, tint_ * color, box);
        }
        return fillRectangle(*target_, box, toTarget.inverse(), area, tint_ * color);
    }
    const Rect shown = clipBox(*target_, clipped(area).clip_);
    if (shown.empty()) return;
    if (watcher_) watcher_->fill(tint_ * color, shown);
    blend(PIXMAN_OP_OVER, solid(tint_ * color), nullptr, layerOf(*target_, shown));
}

void Painter::fillConvex(std::span<const Vec2> corners, Color color) const {
    Shape shape(*target_, clip_, transform_);
    shape.add(corners);
    shape.fill(tint_ * color, watcher_);
}

void Painter::drawLine(std::span<const Vec2> points, float width, Color color) const {
    Shape shape(*target_, clip_, transform_);
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::array<Vec2, kCornersOfAJoin> join;
        for (int corner = 0; corner < kCornersOfAJoin; ++corner) {
            join[corner] = Transform::of(points[i], 360.f * corner / kCornersOfAJoin) * Vec2{width / 2, 0};
        }
        shape.add(join);
        if (i == 0 || points[i] == points[i - 1]) continue;
        const Vec2 along = points[i] - points[i - 1];
        const Vec2 aside = Vec2{-along.y, along.x} * (width / 2 / along.length());
        shape.add(std::array{points[i - 1] + aside, points[i] + aside, points[i] - aside, points[i - 1] - aside});
    }
    shape.fill(tint_ * color, watcher_);
}

} // namespace morvex
