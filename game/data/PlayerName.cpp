#include "game/data/PlayerName.h"

namespace PlayerName {
namespace {

// The length of the UTF-8 sequence starting with `lead`, or 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes one well-formed sequence (no overlongs, no surrogates, nothing above U+10FFFF).
bool Decode(std::string_view s, size_t at, size_t len, char32_t& cp) {
    if (at + len > s.size()) return false;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[at + i]); };
    for (size_t i = 1; i < len; ++i)
        if ((b(i) & 0xC0) != 0x80) return false;
    switch (len) {
        case 1: cp = b(0); break;
        case 2: cp = (char32_t(b(0) & 0x1F) << 6) | (b(1) & 0x3F); break;
        case 3: cp = (char32_t(b(0) & 0x0F) << 12) | (char32_t(b(1) & 0x3F) << 6) | (b(2) & 0x3F); break;
        default:
            cp = (char32_t(b(0) & 0x07) << 18) | (char32_t(b(1) & 0x3F) << 12) | (char32_t(b(2) & 0x3F) << 6) |
                 (b(3) & 0x3F);
    }
    if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return false;
    if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return false;
    return true;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

std::string Clean(std::string_view text) {
    std::string out;
    int characters = 0;
    size_t at = 0;
    while (at < text.size() && characters < kMaxLength) {
        const size_t len = SequenceLength(static_cast<unsigned char>(text[at]));
        char32_t cp = 0;
        if (len == 0 || !Decode(text, at, len, cp)) {
            ++at;  // a stray byte: the save file and the font both need well-formed text
            continue;
        }
        if (!IsControl(cp)) {
            out.append(text.substr(at, len));
            ++characters;
        }
        at += len;
    }
    return out;
}

}  // namespace PlayerName
