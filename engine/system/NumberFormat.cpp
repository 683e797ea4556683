#include "engine/system/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace mw::NumberFormat {
namespace {

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string ShortestFloat(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0.0f) return "0";

    // The shortest round-trip digits come from to_chars in scientific form ("d.ddde+XX");
    // the layout is ours, so large numbers are padded with zeros rather than written out
    // to their exact binary value.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = sci.find('e');
    const bool negative = sci.front() == '-';

    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent > 14) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent < 0) {
        out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
    } else {
        out += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return out;
}

std::string ShortestCents(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Rounded in double, then written as the float nearest the rounded value: that float's
    // shortest digits are the rounded value's own (floats keep 7 significant digits).
    return ShortestFloat(static_cast<float>(RoundTwo(static_cast<double>(value))));
}

std::string FixedTwo(double value) {
    if (!std::isfinite(value)) return NonFinite(value);

    // A double sits exactly on a midpoint of hundredths only when it is an odd number of
    // eighths (0.125, 0.375, ...): x = (2n+1)/200 is a binary fraction only when 25 divides
    // 2n+1. Everywhere else to_chars's correctly rounded result is the answer; on a
    // midpoint its third decimal is an exact 5, which we round away from zero ourselves.
    const double eighths = value * 8.0;
    const bool midpoint = std::isfinite(eighths) && std::floor(eighths) == eighths &&
                          std::fmod(eighths, 2.0) != 0.0;

    char buf[400];  // the largest double has 309 whole digits
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, midpoint ? 3 : 2);
    std::string out(buf, res.ptr);

    if (midpoint) {
        // The midpoints are n.125, n.375, n.625 and n.875, so the second decimal is 2 or 7
        // and rounding away from zero never carries.
        out.pop_back();
        ++out.back();
    }

    if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

double RoundTwo(double value) {
    if (!(std::fabs(value) < 1e16)) return value;
    return std::nearbyint(value * 100.0) / 100.0;
}

}  // namespace mw::NumberFormat
