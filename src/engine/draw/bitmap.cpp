#include "engine/draw/bitmap.hpp"

#include "engine/draw/painter.hpp"
#include "engine/draw/sdl.hpp"

#include <SDL_image.h>

#include <array>
#include <atomic>

namespace morvex {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr std::uint32_t kOpaque = 0xff000000;
// The signature, and the length and type of the first chunk, which must be the header.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

SDL_RWops* readerOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace

std::vector<Vec2> cutConvex(std::span<const Vec2> corners, Vec2 normal, float reach) {
    std::vector<Vec2> kept;
    const auto side = [&](Vec2 point) { return normal.x * point.x + normal.y * point.y - reach; };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        if (side(from) <= 0) kept.push_back(from);
        if ((side(from) < 0 && side(to) > 0) || (side(from) > 0 && side(to) < 0)) {
            kept.push_back(from + (to - from) * (side(from) / (side(from) - side(to))));
        }
    }
    return kept;
}

Surface surfaceOver(const Bitmap& bitmap, Uint32 format) {
    return Surface(orThrow(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.row(0)), bitmap.width(),
                                                              bitmap.height(), 32, bitmap.width() * 4, format),
                           "Cannot make a surface"));
}

std::uint64_t Bitmap::nextSerial() {
    // Pictures are decoded on several threads.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(std::make_unique<std::uint32_t[]>(std::size_t(width) * height)) {}

Bitmap::Bitmap(SDL_Surface& surface) : Bitmap(surface.w, surface.h) {
    const Surface plain(orThrow(SDL_ConvertSurfaceFormat(&surface, kFormat, 0), "Cannot convert a picture"));
    SDL_PremultiplyAlpha(width_, height_, kFormat, plain->pixels, plain->pitch, kFormat, row(0), width_ * 4);
    opaque_ = std::all_of(row(0), row(height_), [](std::uint32_t pixel) { return pixel >= kOpaque; });
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    const Surface surface(IMG_Load_RW(readerOf(bytes), true));
    if (!surface) return {};
    Bitmap bitmap(*surface);
    // Found here, beside the frames when a scene loads, rather than in the frame that first draws the picture turned.
    bitmap.outline();
    return bitmap;
}

std::optional<Vec2> Bitmap::pngSize(std::string_view bytes) {
    if (bytes.size() < kPngStart.size() + 8 || !bytes.starts_with(kPngStart)) return std::nullopt;
    return Vec2{static_cast<float>(bigEndianAt(bytes, 16)), static_cast<float>(bigEndianAt(bytes, 20))};
}

std::optional<Bitmap> Bitmap::decodePng(std::string_view bytes) {
    if (!pngSize(bytes)) return std::nullopt;
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> reader(readerOf(bytes), SDL_RWclose);
    const Surface surface(IMG_LoadPNG_RW(reader.get()));
    if (!surface) return {};
    return Bitmap(*surface);
}

std::uint32_t Bitmap::pack(Color color) {
    const auto byte = [](float level) { return static_cast<std::uint32_t>(std::clamp(level, 0.f, 1.f) * 255 + 0.5f); };
    return byte(color.a) << 24 | byte(color.r * color.a) << 16 | byte(color.g * color.a) << 8 | byte(color.b * color.a);
}

const Bitmap& Bitmap::halved() const {
    if (!halved_) {
        halved_ = std::make_unique<Bitmap>((width_ + 1) / 2, (height_ + 1) / 2);
        Painter(*halved_).draw(*this, Rect::around({}, halved_->size()));
        halved_->opaque_ = opaque_;
    }
    return *halved_;
}

std::span<const Vec2> Bitmap::outline() const {
    if (outlined_ == serial_) return outline_;
    outlined_ = serial_;
    const Vec2 size = this->size();
    outline_ = {{}, {size.x, 0}, size, {0, size.y}};
    if (opaque_) return outline_;
    // The box and the two diagonals around the pixels that show, each pixel a whole square.
    const float far = size.x + size.y;
    float left = far, top = far, right = -far, bottom = -far;
    float sumLeast = far, sumMost = -far, differenceLeast = far, differenceMost = -far;
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < width_; ++x) {
            if (pixels[x] == 0) continue;
            const auto across = static_cast<float>(x);
            const auto down = static_cast<float>(y);
            left = std::min(left, across), right = std::max(right, across + 1);
            top = std::min(top, down), bottom = std::max(bottom, down + 1);
            sumLeast = std::min(sumLeast, across + down), sumMost = std::max(sumMost, across + down + 2);
            differenceLeast = std::min(differenceLeast, across - down - 1);
            differenceMost = std::max(differenceMost, across - down + 1);
        }
    }
    if (left > right) return outline_ = {}, outline_;
    outline_ = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // Cut by x + y and x - y within their reach, as a*x + b*y <= c.
    for (const auto& [a, b, c] : {std::array{-1.f, -1.f, -sumLeast}, std::array{1.f, 1.f, sumMost},
                                  std::array{-1.f, 1.f, -differenceLeast}, std::array{1.f, -1.f, differenceMost}}) {
        outline_ = cutConvex(outline_, {a, b}, c);
    }
    return outline_;
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    const Surface rgb(
        SDL_ConvertSurfaceFormat(surfaceOver(*this, SDL_PIXELFORMAT_RGB888).get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) throwSdlError("Cannot write " + file.string());
}

} // namespace morvex
