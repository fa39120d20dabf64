/*
 * Measures and draws single characters with SDL_ttf, from the main font or else the fallback.
 * Fonts picks the face and remembers the results; a Face holds one open font, whose size and
 * outline are state that changes between calls.
 */
#include "engine/draw/fonts.hpp"

#include "engine/core/runtime.hpp"
#include "engine/draw/sdl.hpp"

#include <SDL_ttf.h>

namespace morvex {
namespace {

constexpr int kMeasuringSize = 1000;

/// Keeps SDL_ttf started, which counts its users.
struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) throwSdlError("Cannot start the font library");
    }
    ~FontLibrary() { TTF_Quit(); }
};

} // namespace

class Fonts::Face {
public:
    explicit Face(const std::filesystem::path& file)
        : font_(orThrow(TTF_OpenFont(file.c_str(), kMeasuringSize), "Cannot read the font " + file.string())) {
        // Hinting would fit widths to one size's pixels, and a single measurement could not serve
        // all sizes.
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }

    bool has(char32_t code) const { return TTF_GlyphIsProvided32(font_.get(), code); }

    float advance(char32_t code) {
        select(kMeasuringSize);
        int pixels = 0;
        TTF_GlyphMetrics32(font_.get(), code, nullptr, nullptr, nullptr, nullptr, &pixels);
        return static_cast<float>(pixels) / kMeasuringSize;
    }

    // The library draws a whole line's height, and more where the character reaches left of the pen or above the line.
    Glyph draw(char32_t code, int size, int outline) {
        select(size);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font_.get(), code, &left, nullptr, nullptr, &top, nullptr);
        // With left -2, top 40, ascent 38 and outline 3 the corner is (-5, 43).
        const Vec2 corner{static_cast<float>(std::min(left, 0) - outline),
                          static_cast<float>(std::max(top, TTF_FontAscent(font_.get())) + outline)};
        TTF_SetFontOutline(font_.get(), outline);
        const Surface surface(TTF_RenderGlyph32_Blended(font_.get(), code, {255, 255, 255, 255}));
        // The outline stays set on the font, so it is taken off again before anything else uses
        // it.
        TTF_SetFontOutline(font_.get(), 0);
        return {surface ? Bitmap(*surface) : Bitmap(0, 0), corner};
    }

private:
    void select(int size) {
        if (std::exchange(size_, size) != size) TTF_SetFontSize(font_.get(), size);
    }

    // Declared before font_, so the library starts before the font opens and quits after it
    // closes.
    FontLibrary library_;
    Owned<TTF_Font, TTF_CloseFont> font_;
    int size_ = kMeasuringSize;
};

Fonts::Fonts()
    : main_(std::make_unique<Face>(dataPath("fonts/main.ttf"))),
      fallback_(std::make_unique<Face>(dataPath("fonts/fallback.ttf"))) {}

Fonts::~Fonts() = default;

Fonts::Face* Fonts::faceWith(char32_t code) {
    return main_->has(code) ? main_.get() : fallback_->has(code) ? fallback_.get() : nullptr;
}

std::optional<float> Fonts::advance(char32_t code) {
    // A character that both fonts lack keeps its empty entry and is not looked up again.
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (Face* face = isNew ? faceWith(code) : nullptr) entry->second = face->advance(code);
    return entry->second;
}

const Glyph& Fonts::glyph(char32_t code, int size, int outline) {
    const std::tuple key{code, size, outline};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    Face* face = faceWith(code);
    // If neither font has the character, the main one draws whatever it shows for a missing one.
    // Map entries do not move, so references handed out earlier stay good as glyphs are added.
    return glyphs_.emplace(key, (face ? *face : *main_).draw(code, size, outline)).first->second;
}

} // namespace morvex
