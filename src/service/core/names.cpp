#include "service/core/names.hpp"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <map>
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

/// The skeleton of Unicode's confusables makes one of characters drawn alike, as a Cyrillic A and a Latin one; NFKC
/// with case folding takes out case, width, compatibility forms and the default-ignorable characters. The confusables
/// map capitals and small letters apart, and some compatibility forms to another letter than NFKC does, so the key is
/// the skeleton of the text as written, folded and taken again until it stands: a capital I that passes for an l, a
/// zero for an O, or a long s for an f, meets what the small letters make.
class Looks {
public:
    Looks() : confusables_(uspoof_open(&status_)), fold_(icu::Normalizer2::getNFKCCasefoldInstance(status_)) {
        check(status_);
    }

    icu::UnicodeString keyOf(const icu::UnicodeString& text) {
        icu::UnicodeString key = skeletonOf(text);
        constexpr int kMostRounds = 8; // two suffice for all of today's data
        for (int round = 0; round < kMostRounds; ++round) {
            icu::UnicodeString next = skeletonOf(seenOf(fold_->normalize(key, status_)));
            if (next == key) break;
            key = std::move(next);
        }
        return key;
    }

    icu::UnicodeString foldedKeyOf(const icu::UnicodeString& text) { return keyOf(fold_->normalize(text, status_)); }

    bool isFolded(const icu::UnicodeString& text) { return fold_->isNormalized(text, status_); }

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

/// Where a capital is drawn like one letter and its small letter like another, as a capital I like an l and its i
/// not, or a Cyrillic В like a B and its в like a small capital, a name in capitals and the same in small letters
/// have two keys. This makes such letters one in the keys, so that case stays apart from looks, but never two of the
/// letters, digits, kana and kanji that names are made of, which would make names apart one: a Greek Ν passes for an
/// N, its ν for a v, and these two keep their case apart. The capital I is the one exception: it is a letter of
/// names itself, and `IVAN` must be both `ivan` and `lvan`.
class CaseLooks {
public:
    static const CaseLooks& instance() {
        static const CaseLooks looks;
        return looks;
    }

    /// The key with each letter that its case makes one with another in the place of that one.
    icu::UnicodeString alike(const icu::UnicodeString& key) const {
        icu::UnicodeString alike;
        for (const UChar32 code : codesOf(key)) {
            const auto found = standsFor_.find(code);
            alike.append(found == standsFor_.end() ? code : found->second);
        }
        return alike;
    }

private:
    CaseLooks() {
        Looks looks;
        for (UChar32 code = 0; code <= kLastCode; ++code) {
            const auto type = u_charType(code);
            if (type == U_UNASSIGNED || type == U_SURROGATE || type == U_PRIVATE_USE_CHAR) continue;
            const icu::UnicodeString character(code);
            if (looks.isFolded(character)) continue; // its key and its folded one are the same
            const auto written = codesOf(looks.keyOf(character)), folded = codesOf(looks.foldedKeyOf(character));
            // Only one letter for another; a letter for two, or for one with other marks, is no letter of names.
            if (written.size() != folded.size()) continue;
            std::vector<std::size_t> apart;
            for (std::size_t at = 0; at < written.size(); ++at)
                if (written[at] != folded[at]) apart.push_back(at);
            if (apart.size() == 1) join(written[apart[0]], folded[apart[0]], code < 0x80);
        }
        for (const auto& [code, up] : up_) standsFor_[code] = rootOf(code);
    }

    static bool isOfNames(UChar32 code) {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(code, &status);
        constexpr UChar32 kKanaFirst = 0x3040, kKanaLast = 0x30FF; // with the marks and the long vowel of both
        return (code < 0x80 && u_isalnum(code)) || (code >= kKanaFirst && code <= kKanaLast) || script == USCRIPT_HAN;
    }

    UChar32 rootOf(UChar32 code) const {
        for (auto found = up_.find(code); found != up_.end() && found->second != code; found = up_.find(code))
            code = found->second;
        return code;
    }

    /// Only letters and digits are joined: a mark, a dash or a bar may stand for several of them.
    static bool isLetter(UChar32 code) {
        return u_isalpha(code) || u_getIntPropertyValue(code, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
    }

    void join(UChar32 first, UChar32 second, bool always) {
        if (!isLetter(first) || !isLetter(second)) return;
        for (const UChar32 code : {first, second})
            if (up_.emplace(code, code).second) ofNames_[code] = isOfNames(code);
        const UChar32 a = rootOf(first), b = rootOf(second);
        if (a == b || (!always && ofNames_[a] > 0 && ofNames_[b] > 0)) return;
        // The root is a letter of names where there is one, so that the key keeps it.
        const auto [root, child] =
            ofNames_[b] > ofNames_[a] || (ofNames_[b] == ofNames_[a] && b < a) ? std::pair(b, a) : std::pair(a, b);
        up_[child] = root;
        ofNames_[root] += ofNames_[child];
    }

    static constexpr UChar32 kLastCode = 0x10FFFF;
    std::map<UChar32, UChar32> up_;  // towards the root of each set of letters that are one
    std::map<UChar32, int> ofNames_; // at a root: how many letters of names its set holds
    std::map<UChar32, UChar32> standsFor_;
};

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
    const icu::UnicodeString key = Looks().keyOf(seenOf(unicodeOf(name)));
    std::string bytes;
    return CaseLooks::instance().alike(key).toUTF8String(bytes);
}

} // namespace morvex::service
