// Gradients are filled a row (or a column) at a time in integers: the result is the same as
// blending each pixel's own colour of the gradient over what is there, clipped to the image.
#include "engine/render/PixelBuffer.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

struct GradientCase {
    const char* name;
    int x, y, w, h;
    bool vertical;
};

TEST(PixelBufferTest, GradientMatchesBlendingEachPixelsOwnColour) {
    const Color from(0.9f, 0.1f, 0.3f, 0.4f), to(0.05f, 0.8f, 0.6f, 1.0f);
    const GradientCase cases[] = {
        {"vertical inside", 2, 3, 9, 7, true},
        {"horizontal inside", 1, 1, 11, 5, false},
        {"vertical clipped at the top left", -3, -4, 8, 10, true},
        {"horizontal clipped at the bottom right", 6, 5, 12, 9, false},
        {"one row", 0, 2, 10, 1, true},
        {"one column", 4, 0, 1, 10, false},
    };
    for (const GradientCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A half-clear backdrop with a pattern, so blending over it shows.
        PixelBuffer base(12, 10, Color(0.2f, 0.3f, 0.9f, 0.5f));
        for (int y = 0; y < base.height(); y += 3) base.FillRect(0, y, base.width(), 1, Color(1, 1, 0, 1));
        PixelBuffer filled = base, expected = base;
        filled.FillGradient(c.x, c.y, c.w, c.h, from, to, c.vertical);
        for (int y = std::max(0, c.y); y < std::min(base.height(), c.y + c.h); ++y)
            for (int x = std::max(0, c.x); x < std::min(base.width(), c.x + c.w); ++x) {
                const int i = c.vertical ? y - c.y : x - c.x, n = c.vertical ? c.h : c.w;
                expected.BlendPixel(x, y, Lerp(from, to, n > 1 ? i / static_cast<float>(n - 1) : 0.0f));
            }
        ASSERT_EQ(filled.width(), expected.width());
        for (int y = 0; y < base.height(); ++y)
            for (int x = 0; x < base.width(); ++x) ASSERT_EQ(filled.GetPixel(x, y), expected.GetPixel(x, y)) << x << "," << y;
    }
}

TEST(PixelBufferTest, GradientOutsideTheImageChangesNothing) {
    PixelBuffer img(6, 6, Color::Red());
    const PixelBuffer before = img;
    img.FillGradient(7, 0, 5, 5, Color::Black(), Color::White());
    img.FillGradient(0, -9, 5, 5, Color::Black(), Color::White(), false);
    img.FillGradient(1, 1, 0, 3, Color::Black(), Color::White());
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(img.GetPixel(x, y), before.GetPixel(x, y));
}

}  // namespace
}  // namespace mw
