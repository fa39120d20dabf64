#include "engine/draw/paragraph.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/utf8.hpp"
#include "engine/draw/fonts.hpp"
#include "engine/draw/painter.hpp"

#include <algorithm>
#include <cctype>

namespace morvex {
namespace {

constexpr std::u32string_view kNeverFirst = U"。、，．・：；！？）］｝」』】〕〉》”’ー～〜…‥々ゝゞヽヾ％♪"
                                            U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;!?)]}%";
constexpr std::u32string_view kNeverLast = U"（［｛「『【〔〈《“‘([{";
constexpr std::string_view kSpriteTag = "<sprite name=";
constexpr char32_t kPicture = U'\ufffc';
constexpr char32_t kStandIn = U'□';

// In sizes.
constexpr float kBaseline = 0.88f;
constexpr float kPictureSide = 1.25f;

bool isInWord(char32_t code) {
    return code < 0x80 && std::isgraph(static_cast<int>(code));
}

/// Letters, digits and underscores: a picture's name can't reach outside its folder.
bool isPlainWord(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool mayBreakBetween(char32_t before, char32_t after) {
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
           !((isInWord(before) || before == kPicture) && isInWord(after));
}

} // namespace

Paragraph::Paragraph(std::string_view text, bool rich) {
    while (rich) {
        const std::size_t open = text.find(kSpriteTag);
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;
        const std::string_view name = text.substr(open + kSpriteTag.size(), close - open - kSpriteTag.size());
        // A tag that names no plain picture stays as it was written.
        append(text.substr(0, isPlainWord(name) ? open : close + 1));
        if (isPlainWord(name)) letters_.push_back({kPicture, kPictureSide, "Inline/" + std::string(name)});
        text.remove_prefix(close + 1);
    }
    append(text);
}

void Paragraph::append(std::string_view plain) {
    Fonts& fonts = runWide<Fonts>();
    for (const char32_t code : utf8::decode(plain)) {
        if (code == '\r') continue;
        if (code == '\n') {
            letters_.push_back({code, 0});
        } else if (const auto advance = fonts.advance(code)) {
            letters_.push_back({code, *advance});
        } else {
            missing_ += code;
            letters_.push_back({kStandIn, 1});
        }
    }
}

// Spaces may hang over the edge, and a line with no place to break is cut where it is full.
std::size_t Paragraph::lineEnd(std::size_t begin, float room) const {
    std::size_t end = begin;
    for (; end < letters_.size() && letters_[end].code != '\n'; ++end) {
        room -= letters_[end].advance;
        if (room >= 0 || end == begin || letters_[end].code == ' ') continue;
        for (std::size_t cut = end; cut > begin; --cut) {
            if (letters_[cut].code != ' ' && mayBreakBetween(letters_[cut - 1].code, letters_[cut].code)) return cut;
        }
        break;
    }
    return end;
}

void Paragraph::set(int size, float lineHeight, float width) {
    size_ = size;
    pitch_ = std::round(size * lineHeight);
    rows_.clear();
    extent_ = {};
    for (std::size_t begin = 0; begin < letters_.size();) {
        const std::size_t end = lineEnd(begin, width > 0 ? (width + 0.1f) / size : INFINITY);
        const bool wrapped = end < letters_.size() && letters_[end].code != '\n';
        Row row{begin, end, 0};
        while (wrapped && row.end > begin && letters_[row.end - 1].code == ' ') --row.end;
        for (std::size_t i = begin; i < row.end; ++i) row.width += letters_[i].advance * size;
        extent_ = {std::max(extent_.x, row.width), rows_.size() * pitch_ + size};
        rows_.push_back(row);
        begin = wrapped ? end : end + 1;
    }
}

std::vector<std::string> Paragraph::lines() const {
    std::vector<std::string> lines;
    for (const Row& row : rows_) {
        std::u32string codes;
        for (std::size_t i = row.begin; i < row.end; ++i) codes += letters_[i].code;
        lines.push_back(utf8::encode(codes));
    }
    return lines;
}

void Paragraph::forEachLetter(float align, const std::function<void(const Letter&, Vec2)>& visit) const {
    float baseline = -std::round(kBaseline * size_);
    for (const Row& row : rows_) {
        float x = (extent_.x - row.width) * align;
        for (std::size_t i = row.begin; i < row.end; ++i) {
            visit(letters_[i], {std::round(x), baseline});
            x += letters_[i].advance * size_;
        }
        baseline -= pitch_;
    }
}

void Paragraph::drawGlyph(const Painter& painter, char32_t code, Vec2 pen, int outline, Color color) const {
    const Glyph& glyph = runWide<Fonts>().glyph(code, size_, outline);
    const Vec2 size = glyph.bitmap.size();
    painter.draw(glyph.bitmap, Rect::around(pen + glyph.corner + Vec2{size.x, -size.y} / 2, size), color);
}

std::vector<char32_t> Paragraph::characters() const {
    std::vector<char32_t> codes;
    for (const Letter& letter : letters_) {
        if (letter.code != kPicture && letter.code != U'\n') codes.push_back(letter.code);
    }
    return codes;
}

void Paragraph::drawOutline(const Painter& painter, float align, int width, Color color) const {
    forEachLetter(align, [&](const Letter& letter, Vec2 pen) {
        if (letter.code != kPicture) drawGlyph(painter, letter.code, pen, width, color);
    });
}

void Paragraph::draw(const Painter& painter, float align, Color color) const {
    forEachLetter(align, [&](const Letter& letter, Vec2 pen) {
        if (letter.code != kPicture) return drawGlyph(painter, letter.code, pen, 0, color);
        const Vec2 centre = pen + Vec2{kPictureSide / 2, kBaseline - 0.5f} * size_;
        painter.draw(letter.picture, Rect::around(centre, uniform(kPictureSide * size_)));
    });
}

} // namespace morvex
