#include "service/core/names.hpp"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace morvex::service {
namespace {

enum class Look {
    Undrawable, // no font can draw it: unassigned, or a noncharacter, which is never a character of a text
    Hidden,     // unseen, yet it changes the text: a name with it could pass for another, or turn the text after it
    Space,      // a gap
    Nothing,    // nothing, or an empty box
    Mark,       // drawn on the character before it
    Shown,
};

constexpr UChar32 kBrailleBlank = 0x2800, kObjectReplacement = 0xFFFC;

/// How a character shows in a ranking's row. A line or paragraph separator counts as hidden: it breaks the rows.
Look lookOf(UChar32 code) {
    if (u_hasBinaryProperty(code, UCHAR_NONCHARACTER_CODE_POINT)) return Look::Undrawable;
    switch (u_charType(code)) {
    case U_UNASSIGNED: return Look::Undrawable;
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

/// Japanese fonts draw the wave dash as the full-width tilde, which one keyboard gives where another gives the dash;
/// the fold has made that tilde ASCII's.
UChar32 drawnAs(UChar32 code) {
    constexpr UChar32 kWaveDash = 0x301C;
    return code == kWaveDash ? U'~' : code;
}

/// What shows of a folded name: what shows as nothing goes, a run of gaps is one gap and none is at either end.
icu::UnicodeString seenOf(const icu::UnicodeString& text) {
    icu::UnicodeString seen;
    bool gap = false;
    for (const UChar32 code : codesOf(text)) {
        const Look look = lookOf(code);
        if (look == Look::Space) gap = !seen.isEmpty();
        if (look == Look::Space || look == Look::Nothing) continue;
        if (gap) seen.append(UChar(u' ')), gap = false;
        seen.append(drawnAs(code));
    }
    return seen;
}

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("names: ") + u_errorName(status));
}

} // namespace

bool isShowableName(std::string_view name) {
    std::vector<Look> looks;
    std::ranges::transform(codesOf(unicodeOf(name)), std::back_inserter(looks), lookOf);
    // A mark at the start lands on whatever the row draws before the name.
    return !looks.empty() && looks.front() != Look::Mark && std::ranges::count(looks, Look::Hidden) == 0 &&
           std::ranges::count(looks, Look::Undrawable) == 0 && std::ranges::count(looks, Look::Shown) > 0 &&
           withoutSpacesAtEnds(name).size() == name.size();
}

bool hasNameLength(std::string_view name) {
    constexpr std::int32_t kShortest = 3, kLongest = 10;
    // Ten characters of the longest emoji sequences fit; a name of more is a character heaped with marks.
    constexpr std::size_t kMostBytes = 256;
    if (name.size() > kMostBytes) return false;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    check(status);
    const icu::UnicodeString text = unicodeOf(name);
    characters->setText(text);
    std::int32_t count = 0;
    while (characters->next() != icu::BreakIterator::DONE) ++count;
    return count >= kShortest && count <= kLongest;
}

std::string_view withoutSpacesAtEnds(std::string_view name) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    std::int32_t start = 0, end = length;
    for (std::int32_t next = 0; next < length;) {
        UChar32 code = 0;
        U8_NEXT(bytes, next, length, code);
        if (lookOf(code) != Look::Space) break;
        start = next;
    }
    for (std::int32_t before = length; before > start;) {
        UChar32 code = 0;
        U8_PREV(bytes, start, before, code);
        if (lookOf(code) != Look::Space) break;
        end = before;
    }
    return name.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::string nameKey(std::string_view name) {
    // The skeleton of Unicode's confusables makes one of characters drawn alike, as a Cyrillic A and a Latin one;
    // NFKC with case folding takes out case, width, compatibility forms and the default-ignorable characters. The
    // confusables map capitals and small letters apart, and some compatibility forms to another letter than NFKC
    // does, so the skeleton is taken of the text as written, then folded and taken again until it stands: a capital
    // I that passes for an l, a zero for an O, or a long s for an f, meets what the small letters make.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    check(status);
    const icu::LocalUSpoofCheckerPointer confusables(uspoof_open(&status));
    const auto skeletonOf = [&](const icu::UnicodeString& text) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(confusables.getAlias(), 0, text, skeleton, &status);
        check(status);
        return skeleton;
    };
    icu::UnicodeString key = skeletonOf(seenOf(unicodeOf(name)));
    constexpr int kMostRounds = 8; // two suffice for all of today's data
    for (int round = 0; round < kMostRounds; ++round) {
        const icu::UnicodeString next = skeletonOf(seenOf(fold->normalize(key, status)));
        if (next == key) break;
        key = next;
    }
    // A capital I is drawn as an l and folds to an i: its two readings are one name only if an i counts as an l.
    key.findAndReplace(icu::UnicodeString(u'i'), icu::UnicodeString(u'l'));
    std::string bytes;
    return key.toUTF8String(bytes);
}

} // namespace morvex::service
