#include "engine/ui/text.hpp"

#include "engine/core/problems.hpp"
#include "engine/core/utf8.hpp"
#include "engine/draw/bitmap.hpp"
#include "engine/draw/fonts.hpp"
#include "engine/draw/paragraph.hpp"
#include "engine/time/clock.hpp"

#include <fmt/format.h>

#include <chrono>
#include <set>

namespace morvex {
namespace {

bool fits(Vec2 extent, Vec2 room) {
    constexpr float kSlack = 0.5f;
    return (room.x <= 0 || extent.x <= room.x + kSlack) && (room.y <= 0 || extent.y <= room.y + kSlack);
}

/// Around the lines, for the outline and for what reaches out of a character's square.
float marginOf(const TextStyle& style) {
    return static_cast<float>(style.outline + style.size / 4 + 1);
}

// Outline and letters become one opaque picture, so that they fade and scale as one.
Bitmap render(const Paragraph& paragraph, const TextStyle& style) {
    const float margin = marginOf(style);
    const Vec2 size = paragraph.extent() + uniform(2 * margin);
    Bitmap bitmap(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
    const Vec2 topLeft{margin - bitmap.size().x / 2, bitmap.size().y / 2 - margin};
    const Painter painter = Painter(bitmap).transformed(Transform::of(topLeft));
    if (style.outline > 0) paragraph.drawOutline(painter, style.align.x, style.outline, style.outlineColor);
    paragraph.draw(painter, style.align.x, style.color.withAlpha(1));
    return bitmap;
}

} // namespace

struct Text::Typeset {
    Paragraph paragraph;
    Vec2 room;
    bool checked = false;
    std::optional<Bitmap> rendered;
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
    if (const Vec2 extent = current.paragraph.extent(); !fits(extent, current.room)) {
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
    Rect area{content.min - margin, content.max + margin};
    if (!painter.shows(area)) return;
    auto& rendered = typeset().rendered;
    if (!rendered) rendered = render(typeset().paragraph, style_);
    area.max.x = area.min.x + rendered->size().x;
    area.min.y = area.max.y - rendered->size().y;
    painter.draw(*rendered, area, Color{}.withAlpha(style_.color.a));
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
