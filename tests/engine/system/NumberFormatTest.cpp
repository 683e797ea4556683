/*
 * Pins down how numbers become text and how they are rounded to two decimals, mostly through
 * tables of edge cases. The functions under test disagree on purpose-built ties, so one cannot
 * stand in for another: 0.125 gives "0.12" from ShortestCents, "0.13" from FixedTwo and 0.12 from
 * RoundTwo. FixedTwo judges the exact stored value while RoundTwo judges the product with 100,
 * which is why 2.675 becomes "2.67" in one and 2.68 in the other. The text functions drop the sign
 * of anything shown as zero and write infinity and NaN as words.
 */
#include "engine/system/NumberFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace mw {
namespace {

// The text has just enough digits to tell the float from its neighbours: 0.1f needs one, a third
// needs eight. Plain notation runs from 0.0001 up to below 1E+15; outside that range an exponent
// of at least two digits is used, as in 1E-05.
TEST(NumberFormat, ShortestFloatTable) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {2.5f, "2.5"},
        {2.25f, "2.25"},
        {4.75f, "4.75"},
        {9.5f, "9.5"},
        {19.0f, "19"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-3.5f, "-3.5"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {225 * 0.01f, "2.25"},  // a fan revenue as the result view computes it
        {123456.7f, "123456.7"},
        {16777217.0f, "16777216"},  // not representable: the float's own value is shown
        {1e14f, "100000000000000"},  // padded, not its exact binary value 100000000376832
        {1e15f, "1E+15"},
        {-1.5e20f, "-1.5E+20"},
        {FLT_MAX, "3.4028235E+38"},
        {0.0001f, "0.0001"},
        {0.00012f, "0.00012"},
        {0.00001f, "1E-05"},
        {-2.5e-7f, "-2.5E-07"},
        {FLT_TRUE_MIN, "1E-45"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::ShortestFloat(c.value), c.text) << c.text;
    }
}

TEST(NumberFormat, ShortestFloatReadsBackAsTheSameFloat) {
    // A spread of bit patterns over every exponent, both signs.
    for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 65521) {
        // The 64-bit counter can step past 0xffffffff and end the loop, where a 32-bit one would
        // wrap around. Values inside the loop fit 32 bits, so the cast loses nothing. A step of
        // 65521 visits each exponent about 128 times, since one covers 8388608 patterns.
        const uint32_t b = static_cast<uint32_t>(bits);
        float f;
        std::memcpy(&f, &b, sizeof f);
        // NaN is unequal even to itself, so the comparison below could not hold for it.
        if (std::isnan(f)) continue;
        const std::string text = NumberFormat::ShortestFloat(f);
        const float back = std::strtof(text.c_str(), nullptr);
        ASSERT_EQ(back, f) << text;
        // Rules out a decimal comma and a lower-case exponent, which strtof alone might not
        // reveal.
        ASSERT_EQ(text.find_first_of(",e"), std::string::npos) << text;
    }
}

// Rounds to cents first and then drops trailing zeros, so 19.999f becomes "20" and not "20.00".
// Large values still switch to an exponent at 1E+15.
TEST(NumberFormat, ShortestCentsTable) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {2.1400003f, "2.14"},  // a budget after a few sums; ShortestFloat writes "2.1400003"
        {2.5f, "2.5"},
        {2.25f, "2.25"},
        {4.75f, "4.75"},
        {0.1f + 0.2f, "0.3"},
        {262.5f - 250.0f, "12.5"},
        {19.999f, "20"},
        {2.675f, "2.67"},  // stored just below 2.675
        {0.125f, "0.12"},  // the midpoint goes to the even cent
        {0.375f, "0.38"},
        {-1.2300001f, "-1.23"},
        {-0.001f, "0"},
        {0.0f, "0"},
        {9749.99f, "9749.99"},
        {123456.78f, "123456.78"},
        {1e15f, "1E+15"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::ShortestCents(c.value), c.text) << c.text;
    }
}

TEST(NumberFormat, FixedTwoTable) {
    struct Case {
        // Floats in the table widen to double without changing value, so 4.745f stays just below
        // the midpoint and gives "4.74", while the double 4.745 lies just above it and gives
        // "4.75".
        double value;
        const char* text;
    };
    const Case cases[] = {
        {19.0, "19.00"},
        {19.0f, "19.00"},
        {-2.5f, "-2.50"},
        {0.0, "0.00"},
        {-0.0, "0.00"},
        {-0.001, "0.00"},
        {-0.004999, "0.00"},
        {0.125, "0.13"},  // exact midpoints go away from zero
        {-0.125, "-0.13"},
        {0.375, "0.38"},
        {0.625, "0.63"},
        {-9.875, "-9.88"},
        {1234567.875f, "1234567.88"},
        {2.675f, "2.67"},  // stored as 2.67499995...
        {2.675, "2.67"},   // stored as 2.67499999...
        {4.745, "4.75"},   // stored as 4.74500000...01
        {4.745f, "4.74"},  // stored as 4.74499988...
        {1.005, "1.00"},
        {-1.005, "-1.00"},
        {-0.005, "-0.01"},  // stored just beyond the midpoint
        {9.995, "9.99"},
        {99.995f, "100.00"},  // stored as 99.99500274...
        {0.999, "1.00"},
        {1e20, "100000000000000000000.00"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::FixedTwo(c.value), c.text) << c.text;
    }
}

TEST(NumberFormat, FixedTwoOfTheLargestDoubleKeepsEveryDigit) {
    const std::string text = NumberFormat::FixedTwo(DBL_MAX);
    // The largest double, about 1.8E+308, has 309 digits before the point; the point and two
    // decimals make 312 characters, with no exponent to shorten them.
    EXPECT_EQ(text.size(), 309u + 3u);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

// Ties go to the even hundredth: 0.125 * 100 is 12.5 and becomes 12, while 0.375 * 100 is 37.5 and
// becomes 38. In the same way 267.5 becomes 268 and 474.5 becomes 474.
TEST(NumberFormat, RoundTwoTable) {
    struct Case {
        double value;
        double rounded;
    };
    // Ties are decided on value*100 as a double: 2.675*100 and 4.745*100 both land on .5.
    const Case cases[] = {
        {0.125, 0.12},
        {0.375, 0.38},
        {0.625, 0.62},
        {0.875, 0.88},
        {-0.125, -0.12},
        {2.675, 2.68},
        {4.745, 4.74},
        {1.005, 1.0},
        {2.345, 2.35},
        {2.25, 2.25},
        {225 * 0.01f, 2.25},
        {233 * 0.01f, 2.33},  // 2.32999992 as a float
        {199 * 0.01f, 1.99},
        {-7.126, -7.13},
        {1e17, 1e17},
    };
    for (const auto& c : cases) {
        // An exact comparison: the result must be the very double that the literal stands for, so
        // an error in the last bit fails.
        EXPECT_EQ(NumberFormat::RoundTwo(c.value), c.rounded) << c.value;
    }
    // NaN needs isnan, as it equals nothing; infinity can be compared directly and must keep its
    // sign.
    EXPECT_TRUE(std::isnan(NumberFormat::RoundTwo(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(NumberFormat::RoundTwo(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace mw
