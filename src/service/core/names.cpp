#include "service/core/names.hpp"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

namespace morvex::service {
namespace {

enum class Look {
    Hidden,  // unseen, yet it changes the text: a name with it could pass for another, or turn the text after it
    Space,   // a gap
    Nothing, // nothing, or an empty box
    Mark,    // drawn on the character before it
    Shown,
};

constexpr UChar32 kBrailleBlank = 0x2800, kObjectReplacement = 0xFFFC;

/// How a character shows in a ranking's row. A line or paragraph separator counts as hidden: it breaks the rows.
Look lookOf(UChar32 code) {
    switch (u_charType(code)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return Look::Hidden;
    case U_NON_SPACING_MARK:
    case U_ENCLOSING_MARK:
    case U_COMBINING_SPACING_MARK: return Look::Mark;
    case U_PRIVATE_USE_CHAR: return Look::Nothing; // no font of ours has them
    default: break;
    }
    // Fonts draw the braille blank empty; Hangul's fillers are default-ignorable.
    if (u_isUWhiteSpace(code) || code == kBrailleBlank) return Look::Space;
    if (u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || code == kObjectReplacement)
        return Look::Nothing;
    return Look::Shown;
}

icu::UnicodeString unicodeOf(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::vector<UChar32> codesOf(const icu::UnicodeString& text) {
    std::vector<UChar32> codes;
    for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) codes.push_back(text.char32At(at));
    return codes;
}

} // namespace

bool isShowableName(std::string_view name) {
    std::vector<Look> looks;
    std::ranges::transform(codesOf(unicodeOf(name)), std::back_inserter(looks), lookOf);
    return std::ranges::count(looks, Look::Hidden) == 0 && std::ranges::count(looks, Look::Shown) > 0;
}

} // namespace morvex::service
