#pragma once

#include "engine/core/math.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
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

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    /// Counts as a change of the pixels.
    std::uint32_t* row(int y) {
        serial_ = nextSerial();
        return pixels_.get() + std::ptrdiff_t{y} * width_;
    }
    const std::uint32_t* row(int y) const { return pixels_.get() + std::ptrdiff_t{y} * width_; }
    /// Known to have no transparent pixel, which makes it quicker to draw.
    bool isOpaque() const { return opaque_; }
    /// Names these pixels: no other bitmap, nor this one once it has been written to, has the same. A drawing made
    /// from them may be kept under it.
    std::uint64_t serial() const { return serial_; }

    /// The same at half the size, for drawing it much reduced. Made once: the pixels must not change afterwards.
    const Bitmap& halved() const;

    /// The corners of a convex shape, clockwise in pixels from the top left, outside which every pixel is clear; none
    /// if all are. Found once for each serial.
    std::span<const Vec2> outline() const;

    /// Without the alpha channel. Throws if the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    static std::uint64_t nextSerial();

    int width_;
    int height_;
    std::unique_ptr<std::uint32_t[]> pixels_;
    bool opaque_ = false;
    std::uint64_t serial_ = nextSerial();
    mutable std::unique_ptr<Bitmap> halved_;
    mutable std::uint64_t outlined_ = 0;
    mutable std::vector<Vec2> outline_;
};

/// What of a convex shape lies where `normal` · point <= `reach`.
std::vector<Vec2> cutConvex(std::span<const Vec2> corners, Vec2 normal, float reach);

} // namespace morvex
