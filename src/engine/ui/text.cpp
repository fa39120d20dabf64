#include "engine/ui/text.hpp"

#include "engine/core/problems.hpp"
#include "engine/core/utf8.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/draw/fonts.hpp"
#include "engine/draw/paragraph.hpp"
#include "engine/time/clock.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace morvex {
namespace {

constexpr float kSlack = 0.5f;
/// A text's picture is rendered in bands of so many rows of pixels, each when it comes into view.
constexpr int kBand = 256;
/// Around what is in view: a filtered picture reads a pixel or so beyond its edge.
constexpr float kViewSlack = 2;

bool fits(Vec2 extent, Vec2 room) {
    return (room.x <= 0 || extent.x <= room.x + kSlack) && (room.y <= 0 || extent.y <= room.y + kSlack);
}

/// The room with the slack that fits() allows; zero stays no limit.
Vec2 withSlack(Vec2 room) {
    return {room.x > 0 ? room.x + kSlack : 0, room.y > 0 ? room.y + kSlack : 0};
}

/// Around the lines, for the outline and for what reaches out of a character's square.
float marginOf(const TextStyle& style) {
    return static_cast<float>(style.outline + style.size / 4 + 1);
}

/// The width and height of a text's whole picture, in pixels.
struct Sheet {
    int width;
    int height;

    Sheet(const Paragraph& paragraph, const TextStyle& style) {
        const Vec2 size = paragraph.extent() + uniform(2 * marginOf(style));
        width = static_cast<int>(std::ceil(size.x));
        height = static_cast<int>(std::ceil(size.y));
    }
    int bands() const { return (height + kBand - 1) / kBand; }
    /// The rows of pixels from band `first` up to band `end`.
    int from(int first) const { return first * kBand; }
    int rows(int first, int end) const { return std::min(height, end * kBand) - from(first); }
};

/// Bands of a text's picture, rendered together.
struct Piece {
    int first;
    int end;
    Bitmap bitmap;

    bool holds(int band) const { return first <= band && band < end; }
};

// Outline and letters become one opaque picture, so that they fade and scale as one. A piece of it holds the lines that
// reach into its rows, drawn where they stand in the whole, so that pieces side by side are the whole picture.
Piece render(const Paragraph& paragraph, const TextStyle& style, int first, int end) {
    const Sheet sheet(paragraph, style);
    const float margin = marginOf(style);
    const auto from = static_cast<float>(sheet.from(first));
    Bitmap bitmap(sheet.width, sheet.rows(first, end));
    const Vec2 topLeft{margin - bitmap.size().x / 2, bitmap.size().y / 2 - margin + from};
    const Painter painter = Painter(bitmap).transformed(Transform::of(topLeft));
    const Paragraph::Band band{from - margin, from + bitmap.size().y - margin};
    if (style.outline > 0) paragraph.drawOutline(painter, style.align.x, style.outline, style.outlineColor, band);
    paragraph.draw(painter, style.align.x, style.color.withAlpha(1), band);
    return {first, end, std::move(bitmap)};
}

/// Copies pictures as they are: pieces side by side then meet without a seam.
bool copiesAtOwnSize(const Painter& painter) {
    constexpr float kExact = 1e-4f;
    const Transform& map = painter.transform();
    return painter.isUpright() && std::abs(map.xAxis.x - 1) < kExact && std::abs(map.yAxis.y - 1) < kExact;
}

} // namespace

struct Text::Typeset {
    Paragraph paragraph;
    Vec2 room;
    bool checked = false;
    /// Of the picture, only the bands that were in view when it was last drawn, none overlapping another.
    std::vector<Piece> pieces;
};

Text::Text(Setup style) : Settling(static_cast<Component&>(*this)), style_(std::move(style)) {}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (text == style_.text) return;
    style_.text = std::move(text);
    restyle();
}

void Text::setStyle(TextStyle style) {
    style_ = std::move(style);
    restyle();
}

// Whoever fills a growing text may want its height at once.
void Text::restyle() {
    typeset_.reset();
    if (style_.grow) typeset();
}

Vec2 Text::room() const {
    return {object().size.x, style_.grow ? 0 : object().size.y};
}

Text::Typeset& Text::typeset() {
    if (typeset_ && typeset_->room == room()) return *typeset_;
    typeset_ = std::make_unique<Typeset>(Paragraph(style_.text, style_.rich), room());
    Paragraph& paragraph = typeset_->paragraph;
    for (int size = style_.size;; --size) {
        paragraph.set(size, style_.lineHeight, style_.wrap ? room().x : 0);
        if (!style_.shrink || size <= kSmallestTextSize || fits(paragraph.extent(), room())) break;
    }
    // Another player's words, or a server's, may be any length; no table wrote them to fit.
    if (style_.typed && !fits(paragraph.extent(), room())) paragraph.cut(withSlack(room()));
    if (style_.grow) object().size.y = paragraph.extent().y;
    return *typeset_;
}

Vec2 Text::contentSize() {
    return typeset().paragraph.extent();
}

Rect Text::contentArea() {
    const Vec2 size = contentSize();
    const Vec2 corner = object().rect().min + (object().size - size) * style_.align;
    return {corner, corner + size};
}

void Text::settle() {
    Typeset& current = typeset();
    if (std::exchange(current.checked, true)) return;
    if (const auto& missing = current.paragraph.missing(); !missing.empty() && !style_.typed) {
        reportProblem(fmt::format("Missing glyph \"{}\" in {}", utf8::encode(missing), object().path()));
    }
    if (const Vec2 extent = current.paragraph.extent(); !style_.typed && !fits(extent, current.room)) {
        reportProblem(fmt::format("Text overflows {} ({:.0f}x{:.0f} in {:.0f}x{:.0f}): {}", object().path(), extent.x,
                                  extent.y, current.room.x, current.room.y, style_.text));
    }
}

std::vector<Text::Glyph> Text::glyphs() {
    // An empty one is most often a count that the scene fills in.
    Paragraph count("0123456789+-", false);
    if (style_.text.empty()) count.set(style_.size, style_.lineHeight, 0);
    const Paragraph& paragraph = style_.text.empty() ? count : typeset().paragraph;
    std::vector<Glyph> glyphs;
    for (const char32_t code : paragraph.characters()) {
        glyphs.push_back({code, paragraph.size(), 0});
        if (style_.outline > 0) glyphs.push_back({code, paragraph.size(), style_.outline});
    }
    return glyphs;
}

void Text::draw(const Painter& painter) {
    if (style_.text.empty()) return;
    const Vec2 margin = uniform(marginOf(style_));
    const Rect content = contentArea();
    const Rect area{content.min - margin, content.max + margin};
    Typeset& current = typeset();
    // A text out of view keeps nothing; one that is only faded out keeps what it showed.
    const Rect view = painter.visiblePart(area);
    if (view.empty()) return current.pieces.clear();
    if (!painter.shows(area)) return;
    const Sheet sheet(current.paragraph, style_);
    const auto bandAt = [&](float row) {
        return std::clamp(static_cast<int>(std::floor(row / kBand)), 0, sheet.bands() - 1);
    };
    const int first = bandAt(area.max.y - view.max.y - kViewSlack);
    const int last = bandAt(area.max.y - view.min.y + kViewSlack);
    keepBands(first, last + 1, copiesAtOwnSize(painter));
    for (const Piece& piece : current.pieces) {
        const float top = area.max.y - static_cast<float>(sheet.from(piece.first));
        const Rect shown{{area.min.x, top - piece.bitmap.size().y}, {area.min.x + piece.bitmap.size().x, top}};
        painter.draw(piece.bitmap, shown, Color{}.withAlpha(style_.color.a));
    }
}

void Text::keepBands(int first, int end, bool apart) {
    std::vector<Piece>& pieces = typeset_->pieces;
    std::erase_if(pieces, [&](const Piece& piece) { return piece.end <= first || piece.first >= end; });
    const auto held = [&](int band) {
        return std::ranges::any_of(pieces, [&](const Piece& p) { return p.holds(band); });
    };
    if (apart) {
        for (int band = first; band < end; ++band) {
            if (!held(band)) pieces.push_back(render(typeset_->paragraph, style_, band, band + 1));
        }
        return;
    }
    // Scaled or turned, pieces are filtered one by one and would show a seam where they meet: what is in view is one.
    if (pieces.size() == 1 && pieces.front().first <= first && pieces.front().end >= end) return;
    pieces.clear();
    pieces.push_back(render(typeset_->paragraph, style_, first, end));
}

void TextsAhead::start() {
    std::set<Text::Glyph> seen;
    const auto gather = [&](const auto& self, Object& below) -> void {
        for (const auto& component : below.components()) {
            auto* text = dynamic_cast<Text*>(component.get());
            if (!text) continue;
            for (const Text::Glyph& glyph : text->glyphs()) {
                if (seen.insert(glyph).second) waiting_.push_back(glyph);
            }
        }
        for (const auto& child : below.children()) self(self, *child);
    };
    gather(gather, object());
}

void TextsAhead::update() {
    using Wall = std::chrono::steady_clock;
    const Wall::time_point until = Wall::now() + kFrameShare;
    Fonts& fonts = runWide<Fonts>();
    while (!waiting_.empty() && Wall::now() < until) {
        const auto [code, size, outline] = waiting_.back();
        fonts.glyph(code, size, outline);
        waiting_.pop_back();
    }
}

void TextPop::play() {
    if (!isRunning()) return;
    if (secondsLeft_ <= 0) restScale_ = object().scale;
    show(seconds);
}

void TextPop::update() {
    if (secondsLeft_ > 0) show(std::max(0.f, secondsLeft_ - clocks().realDelta()));
}

void TextPop::onDisable() {
    if (secondsLeft_ > 0) show(0);
}

void TextPop::show(float secondsLeft) {
    secondsLeft_ = secondsLeft;
    const float left = secondsLeft / seconds;
    object().scale = restScale_ * std::lerp(1.f, scale, left * left);
}

} // namespace morvex
