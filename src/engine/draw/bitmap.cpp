/*
 * Turns encoded pictures into premultiplied pixels and derives further forms of them on demand.
 * Decoding goes through an SDL surface into the converting constructor, which also finds out
 * whether the picture is opaque or white. The halved copy, the alpha mask and the tinted copies
 * are made on first request and cached in mutable members of a const Bitmap. They are not renewed,
 * so the pixels have to be final before the first such request.
 */
#include "engine/draw/bitmap.hpp"

#include "engine/draw/painter.hpp"
#include "engine/draw/sdl.hpp"

#include <SDL_image.h>

namespace morvex {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// A particle's or a flash's picture, drawn in a few colours many times a frame, as many as the blocks have; its
// tinted copies take up to 256 kB each.
constexpr int kMostTintedPixels = 256 * 256;
constexpr std::size_t kTintsKept = 8;
constexpr std::uint32_t kOpaque = 0xff000000;
// The signature, and the length and type of the first chunk, which must be the header.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);

// The cast to unsigned matters, as a byte above 0x7f could otherwise be sign-extended over the
// ones before it. 00 00 01 00 gives 256.
std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// The reader borrows the bytes, which must outlive it.
SDL_RWops* readerOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

// The surface shares the bitmap's pixels, so the bitmap must outlive it, and since the const is
// cast away, nothing may write through it when the bitmap is const.
Surface surfaceOver(const Bitmap& bitmap, Uint32 format) {
    return Surface(orThrow(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.row(0)), bitmap.width(),
                                                              bitmap.height(), 32, bitmap.width() * 4, format),
                           "Cannot make a surface"));
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(std::make_unique<std::uint32_t[]>(std::size_t(width) * height)) {}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    // Straight from the decoder's format into the pixels, and premultiplied where they are: a converted copy between
    // them took as much memory again, 26 MB for the largest pictures. An indexed picture goes by way of a copy.
    if (SDL_ConvertPixels(width_, height_, surface.format->format, surface.pixels, surface.pitch, kFormat, row(0),
                          width_ * 4) != 0) {
        const Surface plain(orThrow(SDL_ConvertSurfaceFormat(&surface, kFormat, 0), "Cannot convert a picture"));
        for (int y = 0; y < height_; ++y) {
            // SDL counts the pitch in bytes and may pad rows, hence the division by 4 and the
            // copying row by row.
            const auto* from = static_cast<const std::uint32_t*>(plain->pixels) + std::ptrdiff_t{y} * plain->pitch / 4;
            std::copy(from, from + width_, row(y));
        }
    }
    // Has to precede the two tests below: the one for white relies on premultiplied values.
    SDL_PremultiplyAlpha(width_, height_, kFormat, row(0), width_ * 4, kFormat, row(0), width_ * 4);
    // Alpha is the top byte, so comparing whole pixels with ff000000 tests for alpha 255.
    opaque_ = std::all_of(row(0), row(height_), [](std::uint32_t pixel) { return pixel >= kOpaque; });
    // Premultiplied white has four equal channels: at alpha 80 it is 80808080, which is 0x80 *
    // 0x01010101.
    white_ =
        std::all_of(row(0), row(height_), [](std::uint32_t pixel) { return pixel == (pixel >> 24) * 0x01010101u; });
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    // The `true` has the loader close the reader, even when it fails.
    const Surface surface(IMG_Load_RW(readerOf(bytes), true));
    if (!surface) return {};
    return Bitmap(*surface);
}

std::optional<Vec2> Bitmap::pngSize(std::string_view bytes) {
    // The 16 bytes of the start are followed by 4 of width and 4 of height, so 24 are needed.
    if (bytes.size() < kPngStart.size() + 8 || !bytes.starts_with(kPngStart)) return std::nullopt;
    return Vec2{static_cast<float>(bigEndianAt(bytes, 16)), static_cast<float>(bigEndianAt(bytes, 20))};
}

std::optional<Bitmap> Bitmap::decodePng(std::string_view bytes) {
    if (!pngSize(bytes)) return std::nullopt;
    // Unlike the call in decode, this loader leaves the reader open, so it is closed here.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> reader(readerOf(bytes), SDL_RWclose);
    const Surface surface(IMG_LoadPNG_RW(reader.get()));
    if (!surface) return {};
    return Bitmap(*surface);
}

std::uint32_t Bitmap::pack(Color color) {
    // Adding 0.5 rounds to the nearest level: 0.5 becomes 128.
    const auto byte = [](float level) { return static_cast<std::uint32_t>(std::clamp(level, 0.f, 1.f) * 255 + 0.5f); };
    return byte(color.a) << 24 | byte(color.r * color.a) << 16 | byte(color.g * color.a) << 8 | byte(color.b * color.a);
}

std::uint32_t Bitmap::multiply(std::uint32_t pixel, std::uint32_t by) {
    std::uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        // Divides by 255 with rounding, without a division: 0x80 times 0x80 is 16384, which comes
        // out as 64. A factor of 255 leaves the other channel as it was.
        const std::uint32_t product = (pixel >> shift & 0xff) * (by >> shift & 0xff) + 0x80;
        result |= ((product + (product >> 8)) >> 8) << shift;
    }
    return result;
}

const Bitmap& Bitmap::halved() const {
    if (!halved_) {
        // Rounded up, so that 5 pixels become 3 and a side of 1 never becomes 0.
        halved_ = std::make_unique<Bitmap>((width_ + 1) / 2, (height_ + 1) / 2);
        Painter(*halved_).draw(*this, Rect::around({}, halved_->size()));
        // A bitmap made by size starts with both flags false, and drawing into its pixels doesn't
        // set them.
        halved_->opaque_ = opaque_;
        halved_->white_ = white_;
    }
    return *halved_;
}

const std::vector<std::uint8_t>& Bitmap::alphas() const {
    if (alphas_.empty() && width_ > 0 && height_ > 0) {
        // The stride is the width rounded up to a multiple of 4, so a width of 5 takes 8 bytes a
        // row; the padding stays 0.
        alphas_.resize(static_cast<std::size_t>(alphaStride()) * static_cast<std::size_t>(height_));
        for (int y = 0; y < height_; ++y) {
            std::transform(row(y), row(y) + width_, alphas_.begin() + std::ptrdiff_t{y} * alphaStride(),
                           [](std::uint32_t pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
        }
    }
    return alphas_;
}

bool Bitmap::keepsTints() const {
    return width_ * height_ <= kMostTintedPixels;
}

// The reference holds only until a call with a colour not yet kept, which may move the copies or
// overwrite this one.
const Bitmap& Bitmap::tinted(Color color) const {
    // The colour's own alpha is left out, so one copy serves every opacity, and the key's alpha of
    // 255 preserves that of the pixels.
    const std::uint32_t key = pack(color.withAlpha(1));
    if (const auto kept = std::ranges::find(tints_, key, &std::pair<std::uint32_t, Bitmap>::first);
        kept != tints_.end()) {
        return kept->second;
    }
    Bitmap copy(width_, height_);
    std::transform(row(0), row(height_), copy.row(0), [key](std::uint32_t pixel) { return multiply(pixel, key); });
    // Only this flag carries over: a tinted shape is in general no longer white.
    copy.opaque_ = opaque_;
    if (tints_.size() < kTintsKept) return tints_.emplace_back(key, std::move(copy)).second;
    // Once all 8 places are taken they are reused in turn, the oldest copy first, however recently
    // it was drawn: the ninth colour takes place 0, the tenth place 1.
    auto& slot = tints_[std::exchange(nextTint_, (nextTint_ + 1) % kTintsKept)];
    slot = {key, std::move(copy)};
    return slot.second;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // Read as RGB888, the alpha byte is ignored and the premultiplied colours are written as they
    // are, so half-transparent white comes out mid-grey, as if drawn over black.
    const Surface rgb(
        SDL_ConvertSurfaceFormat(surfaceOver(*this, SDL_PIXELFORMAT_RGB888).get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) throwSdlError("Cannot write " + file.string());
}

} // namespace morvex
