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

/// The two keys of a name's looks. The skeleton of Unicode's confusables makes one of characters drawn alike, as a
/// Cyrillic A and a Latin one; NFKC with case folding takes out case, width, compatibility forms and the
/// default-ignorable characters. The confusables map a capital and its small letter apart, as a capital I to an l and
/// its i to itself, so a name has two keys: the skeleton of its folded text, and the folded key of the skeleton of its
/// text as written, taken again until it stands.
class Looks {
public:
    Looks() : confusables_(uspoof_open(&status_)), fold_(icu::Normalizer2::getNFKCCasefoldInstance(status_)) {
        check(status_);
    }

    icu::UnicodeString foldedKeyOf(const icu::UnicodeString& text) {
        return skeletonOf(seenOf(fold_->normalize(text, status_)));
    }

    /// The skeleton first, so that a capital I meets an l, a zero an O and a long s an f before case and NFKC fold
    /// them away. A skeleton may hold capitals, as that of a zero is an O: the rounds go on until the key stands,
    /// three at most with today's data.
    /// What shows of the text, as written and in capitals. A small letter's capital may be drawn like another letter
    /// (`Alice` in capitals is `ALICE`, whose I passes for an l), so the looks of one name in capitals meet those of
    /// another written so (`ALlCE`), which neither of the other keys takes for alike.
    icu::UnicodeString asWrittenOf(const icu::UnicodeString& text) { return skeletonOf(seenOf(text)); }
    icu::UnicodeString inCapitalsOf(const icu::UnicodeString& text) {
        return skeletonOf(seenOf(icu::UnicodeString(text).toUpper(icu::Locale::getRoot())));
    }

    icu::UnicodeString writtenKeyOf(const icu::UnicodeString& text) {
        icu::UnicodeString key = seenOf(text);
        constexpr int kMostRounds = 8;
        for (int round = 0; round < kMostRounds; ++round) {
            icu::UnicodeString next = foldedKeyOf(skeletonOf(key));
            if (next == key) break;
            key = std::move(next);
        }
        return key;
    }

private:
    icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(confusables_.getAlias(), 0, text, skeleton, &status_);
        check(status_);
        return skeleton;
    }

    UErrorCode status_ = U_ZERO_ERROR;
    icu::LocalUSpoofCheckerPointer confusables_;
    const icu::Normalizer2* fold_;
};

std::string utf8Of(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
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
    return utf8Of(Looks().foldedKeyOf(unicodeOf(name)));
}

std::string writtenNameKey(std::string_view name) {
    return utf8Of(Looks().writtenKeyOf(unicodeOf(name)));
}

std::string asWrittenNameKey(std::string_view name) {
    return utf8Of(Looks().asWrittenOf(unicodeOf(name)));
}

std::string inCapitalsNameKey(std::string_view name) {
    return utf8Of(Looks().inCapitalsOf(unicodeOf(name)));
}

} // namespace morvex::service
