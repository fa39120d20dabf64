#pragma once

#include "engine/draw/graphic.hpp"
#include "engine/ui/layout.hpp"

#include <chrono>
#include <memory>
#include <string>
#include <tuple>

namespace morvex {

inline constexpr int kSmallestTextSize = 17;

struct TextStyle {
    std::string text;
    /// In pixels.
    int size = 24;
    Color color;
    int outline = 0;
    Color outlineColor = Color::grey(0);
    /// Where the lines stand in the rectangle: side::centre, side::left, side::topLeft and so on.
    Vec2 align = side::centre;
    bool wrap = true;
    /// Takes a smaller size, down to kSmallestTextSize, if the text would not fit.
    bool shrink = false;
    /// Makes the object as high as the text needs.
    bool grow = false;
    /// Shows `<sprite name=X>` as the picture "Inline/X". Not for what a player typed.
    bool rich = false;
    /// Shows what a player typed, another player's name or a server's words: no font has every character, so one that
    /// the fonts lack is left out and is no problem, and what does not fit the rectangle, which no table made fit, is
    /// cut at the last line that does, which ends in an ellipsis.
    bool typed = false;
    /// From one line to the next, in sizes.
    float lineHeight = 1.35f;
};

/// Text in its object's rectangle; a width or height of zero sets no limit. It is laid out only when it changes, and
/// its picture is rendered in bands as they come into view and dropped as they leave it, so that a long text in a
/// scroll view costs what shows. Once it is active, a glyph that the fonts lack or a text that does not fit is a
/// problem (unless typed), whether it is drawn or not.
class Text : public Graphic, public Settling {
public:
    using Setup = TextStyle;
    explicit Text(Setup style = {});
    ~Text() override;

    const std::string& text() const { return style_.text; }
    void setText(std::string text);
    Color color() const { return style_.color; }
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);

    /// What the lines take up.
    Vec2 contentSize();
    /// The same as a place in the object's coordinates.
    Rect contentArea();

    void settle() override;
    void draw(const Painter& painter) override;
    /// A character as it is drawn: its code, size and outline, 0 for the letter itself.
    using Glyph = std::tuple<char32_t, int, int>;
    /// The characters that drawing it draws; for an empty one, the digits.
    std::vector<Glyph> glyphs();

private:
    struct Typeset;

    void onAttach() override { restyle(); }
    void restyle();
    Vec2 room() const;
    Typeset& typeset();
    /// Renders the bands of its picture from `first` up to `end` that it lacks, and drops the others; `apart`, each
    /// band by itself, else all of them as one piece.
    void keepBands(int first, int end, bool apart);

    TextStyle style_;
    std::unique_ptr<Typeset> typeset_;
};

/// Has the characters of every text of its object's tree, shown or not, drawn ahead, one after another in a share of
/// each frame from the first: a text first shown later, as a skill's name or the clear's call, would else draw them,
/// with their outlines, in the middle of a frame. A scene's texts take it a second or two, which its opening takes
/// anyway.
class TextsAhead : public Component {
private:
    static constexpr std::chrono::microseconds kFrameShare{400};

    void start() override;
    void update() override;

    std::vector<Text::Glyph> waiting_;
};

struct TextPopStyle {
    float scale = 1.3f;
    float seconds = 0.2f;
};

/// Makes its object jump in size and ease back, to draw the eye to a number that changed. It runs on real time.
class TextPop : public Component, public TextPopStyle {
public:
    using Setup = TextPopStyle;
    explicit TextPop(Setup style = {}) : TextPopStyle(style) {}

    /// Starts it, or starts it again.
    void play();

private:
    void update() override;
    void onDisable() override;
    void show(float secondsLeft);

    Vec2 restScale_;
    float secondsLeft_ = 0;
};

} // namespace morvex
