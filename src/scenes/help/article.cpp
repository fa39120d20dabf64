/*
 * Turns the pieces of a help page into rows of a scrolling list. The texts are looked up through
 * words(), which puts the page's key in front, except in fact() and card(), whose callers pass
 * finished strings. Pieces appear in the order of the calls, and section() is put together from
 * heading(), gallery() and paragraph().
 */
#include "scenes/help/article.hpp"

#include "foundation/text/text.hpp"

#include <fmt/format.h>

namespace morvex {

std::string Article::words(std::string_view key, std::optional<double> value) const {
    const std::string path = fmt::format("{}/{}", pageKey_, key);
    // The format "{:g}" drops needless decimals, so 60.0 reads "60" and 2.5 stays "2.5". It keeps
    // six significant digits: 1000000 would read "1e+06".
    return value ? textOf(path, fmt::format("{:g}", *value)) : textOf(path);
}

void Article::heading(std::string_view key) {
    // The tag is 48 high in a row of 60 and sits 6 below the middle, which puts all 12 spare units
    // above it, as a gap from the piece before.
    kit::tag(row(60), "Heading",
             {.text = words(key), .at = {0, -6}, .size = {kWidth, 48}, .color = kit::kNavy, .font = 24});
}

void Article::paragraph(std::string_view key, std::optional<double> value) {
    kit::label(rows_, "Paragraph",
               {.text = words(key, value), .size = {kWidth - 16, 0}, .font = 22, .align = side::topLeft, .grow = true});
}

void Article::section(std::string_view key, std::optional<double> value, const Picture& figure) {
    // The value goes to the body alone; a "{0}" in the heading would not be filled.
    heading(key);
    if (figure) gallery({figure}, 220);
    paragraph(fmt::format("{}/Body", key), value);
}

void Article::gallery(const std::vector<Picture>& pictures, float height) {
    Object& strip = row(height);
    const float pitch = kWidth / static_cast<float>(pictures.size());
    // The first picture's centre is half a pitch in from the left edge. Three pictures have a
    // pitch of 180 and stand at -180, 0 and 180.
    float x = (pitch - kWidth) / 2;
    for (const Picture& picture : pictures) {
        kit::picture(strip, "Picture", picture, {.at = {x, 0}, .size = {pitch - 4, height}});
        x += pitch;
    }
}

void Article::fact(std::string name, std::string value) {
    Object& line = kit::well(rows_, "Fact", {}, {kWidth, 44});
    // Name and value share one box of 508 units, aligned to opposite sides, so together they have
    // to fit that width or they run into each other.
    const Vec2 room{kWidth - 32, 0};
    kit::label(line, "Name", {.text = std::move(name), .size = room, .font = 21, .align = side::left});
    kit::label(line, "Value",
               {.text = std::move(value), .size = room, .font = 21, .color = kit::kNavy, .align = side::right});
}

void Article::card(const Card& card) {
    Object& well = kit::well(rows_, "Card", {}, {kWidth, card.height});
    const float indent = card.picture ? 104 : 0;
    if (card.picture)
        kit::picture(well, "Picture", card.picture, {.at = {60 - kWidth / 2, 0}, .size = {96, card.height - 16}});

    // With a picture the texts are 404 wide and centred on 52, from -150 to 254; without one they
    // are 508 wide, from -254 to 254. The right margin is 16 either way.
    const float width = kWidth - 32 - indent;
    const Vec2 top{indent / 2, card.height / 2 - 25};
    kit::label(well, "Name", {.text = card.name, .at = top, .size = {width, 0}, .font = 22, .align = side::left});
    kit::label(
        well, "Note",
        {.text = card.note, .at = top, .size = {width, 0}, .font = 18, .color = kit::kNavy, .align = side::right});
    // Taking 48 off the height and moving 18 down leaves 42 units above the text for the name and
    // note, and 6 below, whatever the card's height.
    kit::label(well, "Text",
               {.text = card.text,
                .at = {top.x, -18},
                .size = {width, card.height - 48},
                .font = 19,
                .color = kit::kNavy,
                .align = side::left});
}

Object& Article::row(float height) {
    return rows_.child("Row", {.size = {kWidth, height}});
}

} // namespace morvex
