#pragma once

#include "engine/draw/picture.hpp"

#include <string_view>
#include <vector>

namespace morvex {

class Painter;

/// A text as a row of measured characters and inline pictures, broken into lines by Japanese rules: closing marks and
/// small kana start no line, opening brackets end none, and Latin words and numbers stay whole.
class Paragraph {
public:
    /// With `rich`, `<sprite name=X>` stands for the picture "Inline/X", where X is a plain word of letters, digits and
    /// underscores; any other tag is shown as it stands.
    Paragraph(std::string_view text, bool rich);

    /// The characters that no font has. A box stands in for each.
    const std::u32string& missing() const { return missing_; }

    /// Sets it at a size, in lines no wider than `width` where that can be done; 0 breaks only at line feeds.
    void set(int size, float lineHeight, float width);
    /// From the top of the first line's characters to the bottom of the last one's.
    Vec2 extent() const { return extent_; }
    /// Once it is set: keeps the lines that fit in `room` (zero sets no limit) and cuts what is wider, and the last
    /// line kept, if any were left out, ends in an ellipsis. At least one line stays, with at least the ellipsis.
    void cut(Vec2 room);
    /// The lines as they were set, with U+FFFC for a picture.
    std::vector<std::string> lines() const;

    /// The characters that drawing it draws, other than pictures, at the size it is set at.
    std::vector<char32_t> characters() const;
    int size() const { return size_; }

    /// A band across it, in pixels down from the top of extent(): drawing draws only the lines that reach into it.
    struct Band {
        float top;
        float bottom;
    };
    /// Draws with the top left corner of extent() at the origin. `align` is 0 for left, 1 for right.
    void drawOutline(const Painter& painter, float align, int width, Color color, Band band) const;
    void draw(const Painter& painter, float align, Color color, Band band) const;

private:
    /// Kept small: a long text holds one for each character.
    struct Letter {
        char32_t code;
        /// In sizes.
        float advance;
    };
    struct Row {
        std::size_t begin;
        std::size_t end;
        float width;
        /// Ends in an ellipsis, which the width includes.
        bool cut = false;
    };

    void append(std::string_view plain);
    std::size_t lineEnd(std::size_t begin, float room) const;
    float widthOf(const Row& row) const;
    void measure();
    void forEachLetter(float align, Band band, float reach,
                       const std::function<void(const Letter&, std::size_t index, Vec2 pen)>& visit) const;
    void drawGlyph(const Painter& painter, char32_t code, Vec2 pen, int outline, Color color) const;
    Picture pictureAt(std::size_t index) const;
    static float ellipsisAdvance();

    std::vector<Letter> letters_;
    /// By the index of the letter that stands for each.
    std::vector<std::pair<std::size_t, Picture>> pictures_;
    std::u32string missing_;
    std::vector<Row> rows_;
    int size_ = 0;
    float pitch_ = 0;
    Vec2 extent_;
};

} // namespace morvex
