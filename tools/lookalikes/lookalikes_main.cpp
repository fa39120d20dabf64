// Prints the look-alikes of names as ICU's confusables data holds them, for the look-alike trial.
//
// ICU gives no list of its confusables, but the skeleton of every code point is exactly that data: two characters
// with one skeleton are drawn alike. For each name read from the standard input, one a line, this prints a JSON line
// for each name made by putting one look-alike in the place of one of its characters, and the same of the name in
// capitals.

#include <nlohmann/json.hpp>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string utf8Of(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string codeName(UChar32 code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

/// Every assigned code point by its skeleton.
class Confusables {
public:
    Confusables() : checker_(uspoof_open(&status_)) {
        for (UChar32 code = 0; code <= 0x10FFFF; ++code) {
            const auto type = u_charType(code);
            if (type == U_UNASSIGNED || type == U_SURROGATE || type == U_PRIVATE_USE_CHAR) continue;
            alike_[skeletonOf(icu::UnicodeString(code))].push_back(code);
        }
    }

    icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
        icu::UnicodeString skeleton;
        uspoof_getSkeletonUnicodeString(checker_.getAlias(), 0, text, skeleton, &status_);
        if (U_FAILURE(status_)) throw std::runtime_error(u_errorName(status_));
        return skeleton;
    }

    /// The characters drawn like this one, but itself.
    std::vector<UChar32> alikeOf(UChar32 code) {
        std::vector<UChar32> codes;
        for (const UChar32 other : alike_[skeletonOf(icu::UnicodeString(code))])
            if (other != code) codes.push_back(other);
        return codes;
    }

private:
    UErrorCode status_ = U_ZERO_ERROR;
    icu::LocalUSpoofCheckerPointer checker_;
    std::map<icu::UnicodeString, std::vector<UChar32>> alike_;
};

void printVariants(Confusables& confusables, const icu::UnicodeString& original, const icu::UnicodeString& written,
                   std::set<icu::UnicodeString>& printed) {
    if (written != original && printed.insert(written).second)
        std::cout << nlohmann::json{{"name", utf8Of(original)}, {"variant", utf8Of(written)}, {"case", true}}.dump()
                  << '\n';
    for (int32_t at = 0; at < written.length(); at = written.moveIndex32(at, 1)) {
        const UChar32 code = written.char32At(at);
        for (const UChar32 alike : confusables.alikeOf(code)) {
            icu::UnicodeString variant = written;
            variant.replace(at, U16_LENGTH(code), alike);
            if (!printed.insert(variant).second) continue;
            std::cout << nlohmann::json{{"name", utf8Of(original)},
                                        {"variant", utf8Of(variant)},
                                        {"from", codeName(code)},
                                        {"to", codeName(alike)},
                                        {"capitals", written != original}}
                             .dump()
                      << '\n';
        }
    }
}

} // namespace

int main() {
    Confusables confusables;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        const icu::UnicodeString name = icu::UnicodeString::fromUTF8(line);
        std::set<icu::UnicodeString> printed{name};
        printVariants(confusables, name, name, printed);
        printVariants(confusables, name, icu::UnicodeString(name).toUpper(icu::Locale::getRoot()), printed);
    }
}
