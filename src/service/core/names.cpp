#include "service/core/names.hpp"

#include <algorithm>
#include <span>
#include <string>

namespace morvex::service {
namespace {

using Ranges = std::span<const std::pair<char32_t, char32_t>>;

bool isIn(Ranges ranges, char32_t code) {
    return std::ranges::any_of(ranges,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

/// Unicode's controls and format characters (general categories Cc and Cf, Unicode 15): they are unseen, so a name
/// with them could pass for another, or turn the text after it around. The line and paragraph separators join them: a
/// name that breaks its line breaks the ranking's rows.
bool isHidden(char32_t code) {
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    return isIn(kRanges, code);
}

/// What shows as nothing, or as an empty box, when alone: Unicode's White_Space, the fillers that fonts draw empty
/// (Hangul's, the braille blank) and the marks that only change the character before them (variation selectors).
bool isBlank(char32_t code) {
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0},   {0x034F, 0x034F},
        {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200A},
        {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x2800, 0x2800},   {0x3000, 0x3000},
        {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xE0100, 0xE01EF},
    };
    return isIn(kRanges, code);
}

std::u32string decode(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
        if (at + extra >= text.size()) return {};
        char32_t code = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int byte = 1; byte <= extra; ++byte)
            code = code << 6 | (static_cast<unsigned char>(text[at + byte]) & 0x3f);
        codes += code;
        at += 1 + extra;
    }
    return codes;
}

} // namespace

bool isShowableName(std::string_view name) {
    const std::u32string codes = decode(name);
    return !codes.empty() && std::ranges::none_of(codes, isHidden) && !std::ranges::all_of(codes, isBlank);
}

} // namespace morvex::service
