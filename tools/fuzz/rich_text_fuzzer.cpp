// The text markup as the text widget sets it: `<sprite name=X>` among UTF-8 of any kind, in the game's fonts, broken
// into lines at a few widths. Breaking lines may drop spaces, but must never repeat or invent a character.

#include "engine/core/problems.hpp"
#include "engine/core/runtime.hpp"
#include "engine/draw/paragraph.hpp"

#include <numeric>

using namespace morvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Runtime runtime;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Paragraph paragraph(text, /*rich=*/true);
    std::size_t first = 0;
    for (const float width : {0.f, 600.f, 120.f, 1.f}) {
        paragraph.set(24, 1.35f, width);
        const auto lines = paragraph.lines();
        const std::string all = std::accumulate(lines.begin(), lines.end(), std::string());
        if (width == 0) first = all.size();
        if (width > 0 && all.size() > first) __builtin_trap();
    }
    takeProblems();
    return 0;
}
