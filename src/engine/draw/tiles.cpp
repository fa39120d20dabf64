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
    const auto halve = [](std::uint32_t value) {
        return (value + (value >> 8 & kRedBlue) + 0x00800080) >> 8 & kRedBlue;
    };
    return halve((pixel & kRedBlue) * level) | halve((pixel >> 8 & kRedBlue) * level) << 8;
}

/// Each channel times that of a premultiplied colour.
std::uint32_t tinted(std::uint32_t pixel, std::uint32_t tint) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const std::uint32_t product = (pixel >> shift & 0xff) * (tint >> shift & 0xff) + 128;
        result |= ((product + (product >> 8)) >> 8) << shift;
    }
    return result;
}

std::uint32_t over(std::uint32_t source, std::uint32_t below) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0xff) return source;
    return source + scaled(below, 0xff - alpha);
}

} // namespace

bool blendTiles(Bitmap& target, const Rect& box, const Bitmap& tile, const Transform& toTile, Color color) {
    const Vec2 step = toTile.direction({1, 0});
    if (std::abs(step.x) >= static_cast<float>(tile.width()) || std::abs(step.y) >= static_cast<float>(tile.height())) {
        return false;
    }
    const auto stepX = static_cast<std::int32_t>(std::lround(step.x * kOne));
    const auto stepY = static_cast<std::int32_t>(std::lround(step.y * kOne));
    const std::uint32_t tint = Bitmap::pack(color);
    const bool plain = tint == 0xffffffff;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
        // Pixels are sampled at their middles, and so is the tile.
        const Vec2 first = toTile * Vec2{box.min.x + 0.5f, static_cast<float>(y) + 0.5f} - uniform(0.5f);
        Wrapped u(tile.width(), first.x);
        Wrapped v(tile.height(), first.y);
        std::uint32_t* out = target.row(y) + static_cast<int>(box.min.x);
        std::uint32_t* const end = out + static_cast<int>(box.size().x);
        for (; out != end; ++out, u.advance(stepX), v.advance(stepY)) {
            const std::uint32_t* top = tile.row(v.whole());
            const std::uint32_t* bottom = tile.row(v.next(tile.height()));
            const int left = u.whole();
            const int right = u.next(tile.width());
            const std::array corners{top[left], top[right], bottom[left], bottom[right]};
            // Patterns are mostly clear, and there is nothing to blend.
            if ((corners[0] | corners[1] | corners[2] | corners[3]) == 0) continue;
            std::uint32_t pixel =
                mix(mix(corners[0], corners[1], u.weight()), mix(corners[2], corners[3], u.weight()), v.weight());
            if (!plain) pixel = tinted(pixel, tint);
            if (pixel >> 24 != 0) *out = over(pixel, *out);
        }
    }
    return true;
}

} // namespace morvex
