#include "engine/draw/tiles.hpp"

#include "engine/draw/bitmap.hpp"

#include <array>

namespace morvex {
namespace {

// Places in the tile are kept with 16 bits of fraction.
constexpr int kFraction = 16;
constexpr float kOne = 1 << kFraction;
constexpr std::uint32_t kRedBlue = 0x00ff00ff;

/// A place in the tile, wrapped into it.
class Wrapped {
public:
    Wrapped(int size, float place)
        : size_(static_cast<std::int64_t>(size) << kFraction),
          value_(static_cast<std::int32_t>(modulo(static_cast<std::int64_t>(std::floor(place * kOne)), size_))) {}

    void advance(std::int32_t step) {
        value_ += step;
        if (value_ >= size_) value_ -= static_cast<std::int32_t>(size_);
        if (value_ < 0) value_ += static_cast<std::int32_t>(size_);
    }
    int whole() const { return value_ >> kFraction; }
    /// The next whole pixel, wrapped.
    int next(int size) const { return whole() + 1 == size ? 0 : whole() + 1; }
    /// The weight of the next pixel, in 256ths.
    std::uint32_t weight() const { return static_cast<std::uint32_t>(value_) >> (kFraction - 8) & 0xff; }

private:
    static std::int64_t modulo(std::int64_t value, std::int64_t size) { return (value % size + size) % size; }

    std::int64_t size_;
    std::int32_t value_;
};

/// Between two premultiplied pixels, `weight` of 256 along from the first.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t redBlue = ((from & kRedBlue) * rest + (to & kRedBlue) * weight) >> 8 & kRedBlue;
    const std::uint32_t alphaGreen = ((from >> 8 & kRedBlue) * rest + (to >> 8 & kRedBlue) * weight) & ~kRedBlue;
    return redBlue | alphaGreen;
}

/// Each channel times a level from 0 to 255, rounded.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t level) {
    const auto outOfFull = [](std::uint32_t value) {
        return (value + (value >> 8 & kRedBlue) + 0x00800080) >> 8 & kRedBlue;
    };
    return outOfFull((pixel & kRedBlue) * level) | outOfFull((pixel >> 8 & kRedBlue) * level) << 8;
}

std::uint32_t over(std::uint32_t source, std::uint32_t below) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0xff) return source;
    return source + scaled(below, 0xff - alpha);
}

/// The pixels of a row that the drawn area covers, from the row's first: all between `begin` and `end` partly, and
/// between `fullBegin` and `fullEnd` wholly.
struct Row {
    int begin = 0;
    int end = 0;
    int fullBegin = 0;
    int fullEnd = 0;
};

/// The four edges of the drawn area, which the map may have turned, as distances in the target's pixels.
class Edges {
public:
    Edges(const Transform& toTile, const Rect& area) : area_(area) {
        // How far a tile pixel across or down is, in target pixels, to tell distances in the target.
        across_ = 1 / std::max(Vec2{toTile.xAxis.x, toTile.yAxis.x}.length(), 1e-6f);
        down_ = 1 / std::max(Vec2{toTile.xAxis.y, toTile.yAxis.y}.length(), 1e-6f);
        step_ = toTile.direction({1, 0});
    }

    /// Each edge's distance inside, in target pixels, at a place in the tile.
    std::array<float, 4> inside(Vec2 place) const {
        return {(place.x - area_.min.x) * across_, (area_.max.x - place.x) * across_, (place.y - area_.min.y) * down_,
                (area_.max.y - place.y) * down_};
    }

    /// How much of the pixel at a place in the tile lies inside, 0 to 255.
    std::uint32_t cover(Vec2 place) const {
        float share = 1;
        for (const float distance : inside(place)) share *= std::clamp(distance + 0.5f, 0.f, 1.f);
        return static_cast<std::uint32_t>(share * 255 + 0.5f);
    }

    /// Of a row that starts at that place in the tile and is `width` pixels long.
    Row along(Vec2 start, int width) const {
        const std::array<float, 4> at = inside(start);
        const std::array<float, 4> change = {step_.x * across_, -step_.x * across_, step_.y * down_, -step_.y * down_};
        float from = 0;
        float to = static_cast<float>(width);
        float fullFrom = from;
        float fullTo = to;
        for (std::size_t edge = 0; edge < at.size(); ++edge) {
            const auto crossing = [&](float distance) { return (distance - at[edge]) / change[edge]; };
            if (change[edge] > 0) {
                from = std::max(from, crossing(-0.5f)), fullFrom = std::max(fullFrom, crossing(0.5f));
            } else if (change[edge] < 0) {
                to = std::min(to, crossing(-0.5f)), fullTo = std::min(fullTo, crossing(0.5f));
            } else if (at[edge] <= -0.5f) {
                return {};
            } else if (at[edge] < 0.5f) {
                fullFrom = to;
            }
        }
        const auto pixel = [width](float place) { return std::clamp(static_cast<int>(std::ceil(place)), 0, width); };
        return {pixel(from), pixel(to), pixel(fullFrom), std::max(pixel(fullFrom), pixel(fullTo))};
    }

private:
    Rect area_;
    float across_ = 1;
    float down_ = 1;
    Vec2 step_;
};

} // namespace

bool blendTiles(Bitmap& target, const Rect& box, const Bitmap& tile, const Transform& toTile, const Rect& area,
                Color color) {
    const Vec2 step = toTile.direction({1, 0});
    if (std::abs(step.x) >= static_cast<float>(tile.width()) || std::abs(step.y) >= static_cast<float>(tile.height())) {
        return false;
    }
    const auto stepX = static_cast<std::int32_t>(std::lround(step.x * kOne));
    const auto stepY = static_cast<std::int32_t>(std::lround(step.y * kOne));
    const std::uint32_t tint = Bitmap::pack(color);
    const bool plain = tint == 0xffffffff;
    const Edges edges(toTile, area);
    const int width = static_cast<int>(box.size().x);
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
        const Vec2 rowStart{box.min.x + 0.5f, static_cast<float>(y) + 0.5f};
        const Row row = edges.along(toTile * rowStart, width);
        if (row.begin >= row.end) continue;
        // Pixels are sampled at their middles, and so is the tile.
        const Vec2 first = toTile * (rowStart + Vec2{static_cast<float>(row.begin), 0}) - uniform(0.5f);
        Wrapped u(tile.width(), first.x);
        Wrapped v(tile.height(), first.y);
        std::uint32_t* out = target.row(y) + static_cast<int>(box.min.x);
        for (int x = row.begin; x < row.end; ++x, u.advance(stepX), v.advance(stepY)) {
            const std::uint32_t* top = tile.row(v.whole());
            const std::uint32_t* bottom = tile.row(v.next(tile.height()));
            const int left = u.whole();
            const int right = u.next(tile.width());
            const std::array corners{top[left], top[right], bottom[left], bottom[right]};
            // Patterns are mostly clear, and there is nothing to blend.
            if ((corners[0] | corners[1] | corners[2] | corners[3]) == 0) continue;
            std::uint32_t pixel =
                mix(mix(corners[0], corners[1], u.weight()), mix(corners[2], corners[3], u.weight()), v.weight());
            if (!plain) pixel = Bitmap::multiply(pixel, tint);
            if (x < row.fullBegin || x >= row.fullEnd)
                pixel = scaled(pixel, edges.cover(toTile * (rowStart + Vec2{static_cast<float>(x), 0})));
            if (pixel >> 24 != 0) out[x] = over(pixel, out[x]);
        }
    }
    return true;
}

void fillRectangle(Bitmap& target, const Rect& box, const Transform& toArea, const Rect& area, Color color) {
    const std::uint32_t pixel = Bitmap::pack(color);
    if (pixel == 0) return;
    const Edges edges(toArea, area);
    const int width = static_cast<int>(box.size().x);
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
        const Vec2 rowStart{box.min.x + 0.5f, static_cast<float>(y) + 0.5f};
        const Row row = edges.along(toArea * rowStart, width);
        std::uint32_t* out = target.row(y) + static_cast<int>(box.min.x);
        const auto edge = [&](int x) {
            const std::uint32_t share = edges.cover(toArea * (rowStart + Vec2{static_cast<float>(x), 0}));
            out[x] = over(scaled(pixel, share), out[x]);
        };
        for (int x = row.begin; x < row.fullBegin; ++x) edge(x);
        if (pixel >> 24 == 0xff) {
            std::fill(out + row.fullBegin, out + row.fullEnd, pixel);
        } else {
            for (int x = row.fullBegin; x < row.fullEnd; ++x) out[x] = over(pixel, out[x]);
        }
        for (int x = std::max(row.fullEnd, row.fullBegin); x < row.end; ++x) edge(x);
    }
}

} // namespace morvex
