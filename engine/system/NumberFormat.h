#pragma once
#include <string>

// How the game writes numbers on screen. The decimal separator is always '.', whatever the
// machine's locale, so a screen reads the same everywhere.
namespace mw::NumberFormat {

// The shortest decimal text that reads back as the same float: 2.5 -> "2.5", 19 -> "19",
// 0.1f -> "0.1". Plain notation for decimal exponents -4 to 14 (0.0001 up to the 15-digit
// numbers), otherwise "1E+15", "1E-05", "3.4028235E+38". Negative zero is written "0"; "NaN", "Infinity", "-Infinity".
std::string ShortestFloat(float value);

// The shortest text of value rounded to hundredths (RoundTwo): what the screens show for an
// amount of money, so the float's noise never shows. 2.1400003 -> "2.14", 2.5 -> "2.5",
// 4.75 -> "4.75", 19.999 -> "20", -0.001 -> "0".
std::string ShortestCents(float value);

// Exactly two decimals ("0.00"), rounding the exact binary value, midpoints away from zero:
// 0.125 -> "0.13", 2.675f -> "2.67" (it is stored just below 2.675). A result that rounds
// to zero never carries a minus sign.
std::string FixedTwo(double value);

// value rounded to two decimals, midpoints to the even neighbour, as nearbyint(value*100)/100
// in the default rounding mode: 0.125 -> 0.12, 0.375 -> 0.38. Values of 1e16 or more in size
// have no decimals to round and come back unchanged (as do NaN and infinities).
double RoundTwo(double value);

}  // namespace mw::NumberFormat
