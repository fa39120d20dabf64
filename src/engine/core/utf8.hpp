/*
 * Converts between UTF-8 bytes and code points, one character at a time.
 */
#pragma once

#include <string>
#include <string_view>

namespace morvex::utf8 {

/// A byte that belongs to no character becomes U+FFFD.
inline std::u32string decode(std::string_view bytes) {
    std::u32string codes;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i++]);
        // How many continuation bytes the lead byte announces. For c3 a9 that is 1, the mask 0x1f
        // leaves 3, and 3 << 6 | 0x29 gives U+00E9.
        int missing = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        const bool stray = lead >= 0xf8 || (lead >= 0x80 && missing == 0);
        char32_t code = missing ? lead & (0x3f >> missing) : lead;
        // Stops at a byte that doesn't continue the character and leaves it to be read as the next
        // lead; a sequence cut short becomes a single U+FFFD.
        for (; missing > 0 && i < bytes.size() && (bytes[i] & 0xc0) == 0x80; --missing) {
            code = code << 6 | (bytes[i++] & 0x3f);
        }
        codes += stray || missing ? U'\ufffd' : code;
    }
    return codes;
}

inline std::string encode(std::u32string_view codes) {
    std::string bytes;
    for (const char32_t code : codes) {
        const int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        // The shift puts the length marker in the low byte, all that the cast keeps: for U+00E9,
        // 0xff80 >> 1 ends in c0, and with 3 that makes c3.
        bytes += static_cast<char>(following ? (0xff80 >> following) | code >> 6 * following : code);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}

} // namespace morvex::utf8
