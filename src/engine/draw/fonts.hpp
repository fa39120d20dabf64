#pragma once

#include "engine/draw/bitmap.hpp"

#include <map>
#include <tuple>
#include <unordered_map>

namespace morvex {

/// A character in white.
struct Glyph {
    Bitmap bitmap;
    /// Of the bitmap's top left corner, from the pen on the baseline; y up.
    Vec2 corner;
};

/// The game's font, and the fallback for what that lacks. Each character is measured once for all sizes, so that laying
/// out a text draws nothing, and drawn once for each size and outline.
class Fonts {
public:
    /// Throws if a font cannot be read.
    Fonts();
    ~Fonts();

    /// How far the pen moves on, in sizes; nothing if neither font has the character.
    std::optional<float> advance(char32_t code);
    /// With an outline, a stroke of that width along the character's edge, to be drawn under it.
    const Glyph& glyph(char32_t code, int size, int outline);

private:
    class Face;

    Face* faceWith(char32_t code);

    std::unique_ptr<Face> main_;
    std::unique_ptr<Face> fallback_;
    std::unordered_map<char32_t, std::optional<float>> advances_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

} // namespace morvex
