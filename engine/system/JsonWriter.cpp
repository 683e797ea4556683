#include "engine/system/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

namespace mw {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of `s` (1 to 4), or 0 when it is
// broken; then `bad` is how many bytes the broken start covers (at least 1): a lead byte and the
// continuation bytes that fitted it, so the byte that did not fit starts afresh.
size_t Utf8Sequence(std::string_view s, size_t& bad) {
    const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        bad = 1;  // a continuation byte or a lead that no sequence has
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if (i >= s.size() || byte(i) < low || byte(i) > high) {
            bad = i;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

}  // namespace

void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t plain = 0;  // the start of the run not yet copied
    size_t i = 0;
    const auto flush = [&] {
        out.append(text.data() + plain, i - plain);
    };
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            size_t bad = 0;
            if (const size_t length = Utf8Sequence(text.substr(i), bad)) {
                i += length;
                continue;
            }
            flush();
            out += kReplacement;
            i += bad;
            plain = i;
            continue;
        }
        flush();
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(escape, sizeof escape);
            }
        }
        ++i;
        plain = i;
    }
    flush();
    out += '"';
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    if (value == 0.0) {
        out += "0.0";
        return;
    }
    // The shortest digits that read back as the value, as d.ddde<exp>.
    char sci[32];
    const auto [end, ec] = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    if (ec != std::errc()) {
        out += "null";
        return;
    }
    const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<size_t>(end - sci)));
    char digits[24];
    int k = 0;  // how many digits
    for (const char* p = sci; p < e; ++p)
        if (*p != '.') digits[k++] = *p;
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    // value = 0.digits * 10^n: n is where the point goes among the digits.
    const int n = exponent + 1;
    constexpr int kMinExponent = -4, kMaxExponent = 15;  // plain notation between them
    const std::string_view all(digits, static_cast<size_t>(k));
    if (k <= n && n <= kMaxExponent) {  // digits, zeros, ".0"
        out += all;
        out.append(static_cast<size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= kMaxExponent) {  // dig.its
        out += all.substr(0, static_cast<size_t>(n));
        out += '.';
        out += all.substr(static_cast<size_t>(n));
    } else if (kMinExponent < n && n <= 0) {  // 0.000digits
        out += "0.";
        out.append(static_cast<size_t>(-n), '0');
        out += all;
    } else {  // d.igitse+XX
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += all.substr(1);
        }
        int shown = n - 1;
        out += 'e';
        out += shown < 0 ? '-' : '+';
        if (shown < 0) shown = -shown;
        if (shown < 10) out += '0';
        char number[8];
        const auto written = std::to_chars(number, number + sizeof number, shown);
        out.append(number, written.ptr);
    }
}

void JsonWriter::Key(std::string_view key) {
    NextItem();
    AppendEscaped(out_, key);
    out_ += indent_ >= 0 ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    char number[24];
    const auto written = std::to_chars(number, number + sizeof number, value);
    out_.append(number, written.ptr);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    AppendDouble(out_, value);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        out_ += "0.0";
        return;
    }
    // The float's shortest text, read as a double: the double that text stands for.
    char text[32];
    const auto written = fmt::format_to_n(text, sizeof text, "{}", value);
    double asDouble = 0.0;
    std::from_chars(text, written.out, asDouble);
    AppendDouble(out_, asDouble);
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    AppendEscaped(out_, text);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    ++depth_;
    if (depth_ <= 64) nonEmpty_ &= ~(uint64_t{1} << (depth_ - 1));
}

void JsonWriter::Close(char bracket) {
    const bool items = depth_ >= 1 && depth_ <= 64 && (nonEmpty_ >> (depth_ - 1) & 1) != 0;
    --depth_;
    if (items && indent_ >= 0) {
        out_ += '\n';
        Indent(depth_);
    }
    out_ += bracket;
}

void JsonWriter::NextItem() {
    if (depth_ < 1) return;
    const uint64_t bit = depth_ <= 64 ? uint64_t{1} << (depth_ - 1) : 0;
    if (nonEmpty_ & bit) out_ += ',';
    nonEmpty_ |= bit;
    if (indent_ >= 0) {
        out_ += '\n';
        Indent(depth_);
    }
}

void JsonWriter::Indent(int levels) {
    if (indent_ > 0 && levels > 0) out_.append(static_cast<size_t>(indent_) * static_cast<size_t>(levels), ' ');
}

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    NextItem();  // an array's element, or the document itself
}

}  // namespace mw
