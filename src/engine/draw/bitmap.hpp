#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace morvex {

/// Pixels in memory, 0xAARRGGBB, in rows from the top. Their colours are multiplied by their alpha, so filtering
/// leaves no dark fringe around a shape.
class Bitmap {
public:
    /// Transparent.
    Bitmap(int width, int height);
    /// Copies a surface of any format.
    explicit Bitmap(SDL_Surface& surface);

    /// Nothing if the bytes are no picture.
    static std::optional<Bitmap> decode(std::string_view bytes);
    /// The width and height that a PNG's header declares, read without decoding anything; nothing for bytes that don't
    /// begin as a PNG. A small file may declare a huge picture, so this is what to judge before decoding.
    static std::optional<Vec2> pngSize(std::string_view bytes);
    /// Like decode, but only a PNG: nothing for any other format that the decoder knows.
    static std::optional<Bitmap> decodePng(std::string_view bytes);
    static std::uint32_t pack(Color color);
    /// Each channel of one pixel times the other's, both counted in 255ths, rounded as the drawing library rounds.
    static std::uint32_t multiply(std::uint32_t pixel, std::uint32_t by);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    std::uint32_t* row(int y) { return pixels_.get() + std::ptrdiff_t{y} * width_; }
    const std::uint32_t* row(int y) const { return pixels_.get() + std::ptrdiff_t{y} * width_; }
    /// Known to have no transparent pixel, which makes it quicker to draw.
    bool isOpaque() const { return opaque_; }
    /// Known to be white throughout, at any opacity: a shape, which a tint colours whole.
    bool isWhite() const { return white_; }

    /// The same at half the size, for drawing it much reduced. Made once: the pixels must not change afterwards.
    const Bitmap& halved() const;
    /// Its alpha alone, a byte a pixel, in rows `alphaStride()` bytes apart: a white shape as a mask, a quarter of the
    /// size to read. Made once: the pixels must not change afterwards.
    const std::vector<std::uint8_t>& alphas() const;
    int alphaStride() const { return (width_ + 3) / 4 * 4; }
    /// Whether it is small enough to keep tinted copies of.
    bool keepsTints() const;
    /// Each colour channel times the colour's, kept for the next draw in that colour, for the last few colours. The
    /// pixels must not change afterwards.
    const Bitmap& tinted(Color color) const;

    /// How a painter turned it: its map, the box drawn from, the pixels drawn and the colour.
    struct Turned {
        std::array<float, 14> geometry{};
        std::uint32_t tint = 0;
        friend bool operator==(const Turned&, const Turned&) = default;
    };
    struct KeptTurn {
        Turned how;
        /// What came of it, once the same draw came again.
        std::unique_ptr<Bitmap> made;
    };
    /// The last turned draw of it, kept for a painter that makes the same one again. The pixels must not change
    /// afterwards.
    KeptTurn& lastTurn() const { return lastTurn_; }

    /// Without the alpha channel. Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    int width_;
    int height_;
    std::unique_ptr<std::uint32_t[]> pixels_;
    bool opaque_ = false;
    bool white_ = false;
    mutable std::unique_ptr<Bitmap> halved_;
    mutable std::vector<std::pair<std::uint32_t, Bitmap>> tints_;
    mutable std::size_t nextTint_ = 0;
    mutable KeptTurn lastTurn_;
    mutable std::vector<std::uint8_t> alphas_;
};

} // namespace morvex
