/*
 * Checks every easing curve in the table against one set of rules: fixed ends, clamping outside 0
 * to 1, a known value at a quarter, and the expected shape. A curve joins the checks by getting a
 * row in kCases, which the suite instantiation feeds to the parameterised test. The default ease
 * has a test of its own.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mw;

namespace {

struct EaseCase {
    Ease ease;
    // Also decides the range check: a curve marked false must both fall somewhere and leave 0 to
    // 1.
    bool monotone;
    float atQuarter;  // value at t = 0.25 from the textbook curve
};

// For example, OutCubic at a quarter is 1 - 0.75^3 = 0.578125, and InOutQuad is 2 * 0.25^2 =
// 0.125.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, true, 0.25f},       {Ease::InQuad, true, 0.0625f},     {Ease::OutQuad, true, 0.4375f},
    {Ease::InOutQuad, true, 0.125f},   {Ease::InCubic, true, 0.015625f},  {Ease::OutCubic, true, 0.578125f},
    {Ease::InOutCubic, true, 0.0625f}, {Ease::InSine, true, 0.0761205f},  {Ease::OutSine, true, 0.3826834f},
    {Ease::InOutSine, true, 0.1464466f}, {Ease::InBack, false, -0.0641365f}, {Ease::OutBack, false, 0.8174097f},
    {Ease::InOutBack, false, -0.0996818f},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

}  // namespace

TEST_P(EaseCurve, StartsAtZeroEndsAtOneExactlyAndFollowsItsShape) {
    const EaseCase c = GetParam();
    // Exact comparison on purpose: a tween can land on its end value only if the curve gives
    // precisely 1 there.
    EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(ApplyEase(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(ApplyEase(c.ease, 1.5f), 1.0f);
    EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.atQuarter, 1e-5f);
    // Continuous at the ends: no jump into the first frame or out of the last one.
    EXPECT_NEAR(ApplyEase(c.ease, 1e-4f), 0.0f, 2e-3f);
    // The tolerance leaves room for steep ends. OutCubic starts with slope 3, so it moves about
    // 0.0003 in this step, well under 0.002.
    EXPECT_NEAR(ApplyEase(c.ease, 1.0f - 1e-4f), 1.0f, 2e-3f);

    bool rises = true, leavesRange = false;
    float previous = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
        const float v = ApplyEase(c.ease, i / 1000.0f);
        // Equal neighbours are accepted, as rounding can make two close samples the same.
        rises = rises && v >= previous;
        leavesRange = leavesRange || v < 0.0f || v > 1.0f;
        previous = v;
    }
    EXPECT_EQ(rises, c.monotone);
    EXPECT_EQ(leavesRange, !c.monotone);  // only the back eases overshoot
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseCurve, ::testing::ValuesIn(kCases));

// With OutQuad the first tenth covers 1 - 0.9^2 = 0.19 of the way and the last tenth only 0.01.
TEST(EaseDefault, IsTheSmoothArrivalOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    // Faster at the start than at the end.
    EXPECT_GT(ApplyEase(kDefaultEase, 0.1f) - ApplyEase(kDefaultEase, 0.0f),
              ApplyEase(kDefaultEase, 1.0f) - ApplyEase(kDefaultEase, 0.9f));
}
