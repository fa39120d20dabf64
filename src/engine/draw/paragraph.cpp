/*
 * Turns a text into letters whose advances are multiples of the font size, and from those builds
 * rows that can be cut and drawn. The constructor fills letters_ and pictures_ once; set() then
 * derives rows_ for one size and width, and may be called again without parsing the text anew.
 * cut() shortens those rows in place, so it takes another set() to bring back what it removed.
 * Drawing and listing both read rows_, which stays empty until set() has run.
 */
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
constexpr char32_t kEllipsis = U'…';

// In sizes.
constexpr float kBaseline = 0.88f;
constexpr float kPictureSide = 1.25f;

bool isInWord(char32_t code) {
    return code < 0x80 && std::isgraph(static_cast<int>(code));
}

/// Letters, digits and underscores: a picture's name can't reach outside its folder.
bool isPlainWord(std::string_view name) {
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which bytes of non-ASCII characters can have as plain char.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Visible ASCII holds to a visible ASCII character or a picture before it, so a picture keeps the
// word that follows; a word may still be parted from a picture after it.
bool mayBreakBetween(char32_t before, char32_t after) {
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos &&
           !((isInWord(before) || before == kPicture) && isInWord(after));
}

} // namespace

Paragraph::Paragraph(std::string_view text, bool rich) {
    while (rich) {
        const std::size_t open = text.find(kSpriteTag);
        // Without a tag, `open` is npos and a search from there finds nothing either, so the test
        // below ends the loop both for a missing tag and for one left unclosed.
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;
        const std::string_view name = text.substr(open + kSpriteTag.size(), close - open - kSpriteTag.size());
        // A tag that names no plain picture stays as it was written.
        append(text.substr(0, isPlainWord(name) ? open : close + 1));
        if (isPlainWord(name)) {
            // The index is taken before the letter is pushed, so it is that letter's own. Indices
            // therefore ascend, which the binary search in pictureAt() relies on.
            pictures_.emplace_back(letters_.size(), "Inline/" + std::string(name));
            letters_.push_back({kPicture, kPictureSide});
        }
        text.remove_prefix(close + 1);
    }
    append(text);
}

void Paragraph::append(std::string_view plain) {
    Fonts& fonts = runWide<Fonts>();
    for (const char32_t code : utf8::decode(plain)) {
        // Skipped so that a CR LF pair counts as one line feed.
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
        // The first letter stays however wide it is: each line must take at least one, or set()
        // would never get past it.
        if (room >= 0 || end == begin || letters_[end].code == ' ') continue;
        // Goes back to the last place that allows a break. With room for 2 and advances of 0.5,
        // "ab cd" overflows at d; c and d hold together, so the cut falls before c, at 3.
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
    for (std::size_t begin = 0; begin < letters_.size();) {
        // Pixels become sizes here, as advances are in sizes. The extra tenth of a pixel keeps a
        // line that just fills the width from wrapping through a rounding error.
        const std::size_t end = lineEnd(begin, width > 0 ? (width + 0.1f) / size : INFINITY);
        const bool wrapped = end < letters_.size() && letters_[end].code != '\n';
        Row row{begin, end, 0};
        while (wrapped && row.end > begin && letters_[row.end - 1].code == ' ') --row.end;
        row.width = widthOf(row);
        rows_.push_back(row);
        // A wrapped line's end is the next line's first letter, whereas a line feed is stepped
        // over. Two feeds in a row give an empty row; one at the very end of the text adds none.
        begin = wrapped ? end : end + 1;
    }
    measure();
}

float Paragraph::widthOf(const Row& row) const {
    float width = 0;
    for (std::size_t i = row.begin; i < row.end; ++i) width += letters_[i].advance * size_;
    return row.cut ? width + ellipsisAdvance() * size_ : width;
}

float Paragraph::ellipsisAdvance() {
    return runWide<Fonts>().advance(kEllipsis).value_or(1);
}

void Paragraph::measure() {
    extent_ = {};
    for (const Row& row : rows_) extent_.x = std::max(extent_.x, row.width);
    if (!rows_.empty()) extent_.y = static_cast<float>(rows_.size() - 1) * pitch_ + static_cast<float>(size_);
}

void Paragraph::cut(Vec2 room) {
    if (rows_.empty()) return;
    std::size_t keep = rows_.size();
    if (room.y > 0 && pitch_ > 0) {
        // The first row needs only the size, each further one a pitch: at size 20 and pitch 30, a
        // room of 80 holds three rows and one of 79 holds two.
        const float below = std::max(0.f, std::floor((room.y - static_cast<float>(size_)) / pitch_));
        keep = std::min(keep, static_cast<std::size_t>(std::min(below, static_cast<float>(keep))) + 1);
    }
    const bool dropped = keep < rows_.size();
    rows_.resize(keep);
    // May be negative in a narrow room; the row then loses all its letters and the ellipsis stands
    // alone.
    const float widest = room.x > 0 ? room.x - ellipsisAdvance() * size_ : INFINITY;
    for (Row& row : rows_) {
        if (!(dropped && &row == &rows_.back()) && (room.x <= 0 || row.width <= room.x)) continue;
        // Letters go from the end until the rest fits beside the ellipsis, and no space stands before it.
        float width = widthOf(row);
        while (row.end > row.begin && (width > widest || letters_[row.end - 1].code == ' ')) {
            width -= letters_[--row.end].advance * size_;
        }
        // Set before measuring, since widthOf() adds the ellipsis only to a row marked as cut.
        row.cut = true;
        row.width = widthOf(row);
    }
    measure();
}

std::vector<std::string> Paragraph::lines() const {
    std::vector<std::string> lines;
    for (const Row& row : rows_) {
        std::u32string codes;
        for (std::size_t i = row.begin; i < row.end; ++i) codes += letters_[i].code;
        if (row.cut) codes += kEllipsis;
        lines.push_back(utf8::encode(codes));
    }
    return lines;
}

// Row i's characters stand from i * pitch_ to i * pitch_ + size_ down from the top, and reach no further than `reach`
// beyond that.
void Paragraph::forEachLetter(float align, Band band, float reach,
                              const std::function<void(const Letter&, std::size_t, Vec2)>& visit) const {
    const auto rowAt = [&](float row) {
        return static_cast<std::size_t>(std::clamp(row, 0.f, static_cast<float>(rows_.size())));
    };
    const float size = static_cast<float>(size_);
    // At size 20, pitch 30 and reach 20, a band from 100 to 160 takes rows 2 to 6: row 2 ends at
    // 80 and reaches 100, row 6 starts at 180 and reaches 160. rowAt() clamps before converting,
    // as a negative float has no valid unsigned value.
    const std::size_t first = pitch_ > 0 ? rowAt(std::ceil((band.top - reach - size) / pitch_)) : 0;
    const std::size_t end = pitch_ > 0 ? rowAt(std::floor((band.bottom + reach) / pitch_) + 1) : rows_.size();
    float baseline = -std::round(kBaseline * size) - static_cast<float>(first) * pitch_;
    for (std::size_t row = first; row < end; ++row) {
        const Row& line = rows_[row];
        float x = (extent_.x - line.width) * align;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Only the pen is rounded to whole pixels; x keeps its fraction, so rounding errors
            // don't add up along the line.
            visit(letters_[i], i, {std::round(x), baseline});
            x += letters_[i].advance * size;
        }
        // The ellipsis is no stored letter, so it gets an index one past the last, which no
        // picture can have.
        if (line.cut) visit({kEllipsis, ellipsisAdvance()}, letters_.size(), {std::round(x), baseline});
        baseline -= pitch_;
    }
}

void Paragraph::drawGlyph(const Painter& painter, char32_t code, Vec2 pen, int outline, Color color) const {
    const Glyph& glyph = runWide<Fonts>().glyph(code, size_, outline);
    const Vec2 size = glyph.bitmap.size();
    // The corner is the bitmap's top left relative to the pen; with y up, its centre lies half a
    // width right and half a height down.
    painter.draw(glyph.bitmap, Rect::around(pen + glyph.corner + Vec2{size.x, -size.y} / 2, size), color);
}

std::vector<char32_t> Paragraph::characters() const {
    std::vector<char32_t> codes;
    for (const Row& row : rows_) {
        for (std::size_t i = row.begin; i < row.end; ++i) {
            if (letters_[i].code != kPicture) codes.push_back(letters_[i].code);
        }
        if (row.cut) codes.push_back(kEllipsis);
    }
    return codes;
}

Picture Paragraph::pictureAt(std::size_t index) const {
    const auto found = std::ranges::lower_bound(pictures_, index, {}, &std::pair<std::size_t, Picture>::first);
    return found != pictures_.end() && found->first == index ? found->second : Picture();
}

void Paragraph::drawOutline(const Painter& painter, float align, int width, Color color, Band band) const {
    // The outline's width is added to the reach, or a row whose outline alone touches the band
    // would be skipped.
    forEachLetter(align, band, static_cast<float>(size_ + width), [&](const Letter& letter, std::size_t, Vec2 pen) {
        if (letter.code != kPicture) drawGlyph(painter, letter.code, pen, width, color);
    });
}

void Paragraph::draw(const Painter& painter, float align, Color color, Band band) const {
    forEachLetter(align, band, static_cast<float>(size_), [&](const Letter& letter, std::size_t index, Vec2 pen) {
        if (letter.code != kPicture) return drawGlyph(painter, letter.code, pen, 0, color);
        // Centres the picture on the middle of the row: at size 20 that is 7.6 above the baseline,
        // and its side of 25 overhangs the row by 2.5 above and below. It takes no text colour.
        const Vec2 centre = pen + Vec2{kPictureSide / 2, kBaseline - 0.5f} * size_;
        painter.draw(pictureAt(index), Rect::around(centre, uniform(kPictureSide * size_)));
    });
}

} // namespace morvex
