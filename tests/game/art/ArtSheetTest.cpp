// Paints a sheet of samples of every drawer, for looking at the art as a whole. The sheet is
// written to $MATCHWEEK_ART_SHEET when set (e.g. /tmp/art_sheet.png), otherwise to the test
// temporary folder.
#include "game/art/CrestArt.h"
#include "game/art/FaceArt.h"
#include "game/art/FlagArt.h"
#include "game/art/IconArt.h"
#include "game/art/KitArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using mw::Color;
using mw::PixelBuffer;

namespace {

// Stops at the first pixel whose alpha is above one half, so only a blank image costs a full scan.
// Exactly 0.5 does not count, and an image of zero width or height gives false.
bool AnyOpaque(const PixelBuffer& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.GetPixel(x, y).a > 0.5f) return true;
    return false;
}

}  // namespace

TEST(ArtSheet, EverySampleIsPaintedAndTheSheetIsWritten) {
    PixelBuffer sheet(1240, 1180, Color::Hex(0x101d3a));
    int y = 16;
    // ASSERT_TRUE inside a lambda returns from the lambda alone: a blank sample fails the test and
    // is not blitted, but the samples after it are still placed. The macro compiles only while the
    // lambda returns nothing.
    auto place = [&](const PixelBuffer& img, int x, int yy) {
        ASSERT_TRUE(AnyOpaque(img));
        sheet.Blit(img, x, yy);
    };

    const CrestRecipe crests[] = {
        {CrestShape::shield, "LFC", Color::Hex(0xc8102e), Color::White()},
        {CrestShape::shield, "JU", Color::Hex(0x111111), Color::White()},
        {CrestShape::shield, "AC", Color::Hex(0x0a4595), Color::Hex(0xf2c300)},
        {CrestShape::roundel, "GS", Color::Hex(0xfdb912), Color::Hex(0xa90432)},
        {CrestShape::roundel, "B", Color::Hex(0x1c63b7), Color::White()},
        {CrestShape::roundel, "SCP", Color::Hex(0x008057), Color::White()},
        {CrestShape::shield, "W", Color::White(), Color::Hex(0xf4f4f4)},
    };
    int x = 16;
    // The comma keeps the painting and the step to the next column in one loop body. The step is
    // the sample's size plus a gap, here 128 + 12 = 140.
    for (const auto& c : crests) place(CrestArt::Draw(c, 128), x, y), x += 140;
    // The same at list size, to check the initials stay legible.
    y += 140;
    x = 16;
    for (const auto& c : crests) place(CrestArt::Draw(c, 64), x, y), x += 72;
    // x runs on from the 64-pixel crests, so both sizes share a row: seven steps of 72 from 16 put
    // the first small one at 520. The 12 added to y centres 40 pixels in 64.
    for (const auto& c : crests) place(CrestArt::Draw(c, 40), x, y + 12), x += 46;
    y += 76;

    x = 16;
    for (const char* key : {"gb", "en", "it", "br", "tr", "de", "es", "fr", "pt", "xx"}) {
        place(FlagArt::Draw(key, 108, 72), x, y);
        x += 120;
    }
    y += 84;
    x = 16;
    for (const char* key : {"gb", "en", "it", "br", "tr", "de", "es", "fr", "pt"}) {
        place(FlagArt::Draw(key, 48, 32), x, y);
        x += 56;
    }
    y += 48;

    const KitRecipe kits[] = {
        {KitPattern::plain, Color::Hex(0xc8102e), Color::White()},
        {KitPattern::stripes, Color::Hex(0x111111), Color::White()},
        {KitPattern::hoops, Color::Hex(0x008057), Color::White()},
        {KitPattern::halves, Color::Hex(0x1c63b7), Color::Hex(0xd6263b)},
        {KitPattern::sash, Color::White(), Color::Hex(0xd6263b)},
        {KitPattern::stripes, Color::Hex(0x0a4595), Color::Hex(0xf2c300)},
    };
    x = 16;
    for (const auto& k : kits) place(KitArt::Draw(k, 150, 150), x, y), x += 160;
    y += 160;
    x = 16;
    for (const auto& k : kits) place(KitArt::Pattern(k, 64), x, y), x += 76;
    y += 80;

    x = 16;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        PixelBuffer frame(140, 140);
        frame.FillCircle(70, 70, 68, Color::Hex(0x1f3f7a));
        frame.Blit(FaceArt::Draw({seed * 7919u}, 140), 0, 0);
        place(frame, x, y);
        x += 150;
    }
    y += 150;
    x = 16;
    // Carries on from the eight seeds above, so no seed appears twice on the sheet.
    for (uint32_t seed = 9; seed <= 24; ++seed) {
        place(FaceArt::Draw({seed * 7919u}, 64), x, y);
        x += 72;
    }
    y += 76;

    x = 16;
    const Color iconColours[] = {Color::Hex(0x2ecc40), Color::Hex(0xaab4c8), Color::Hex(0xe74c3c), Color::Hex(0xf2c300)};
    for (IconArt::Kind k : IconArt::kAll) {
        Color c = Color::White();
        if (k == IconArt::Kind::Win) c = iconColours[0];
        if (k == IconArt::Kind::Draw) c = iconColours[1];
        if (k == IconArt::Kind::Lose) c = iconColours[2];
        if (k == IconArt::Kind::Coin || k == IconArt::Kind::Trophy || k == IconArt::Kind::Boost) c = iconColours[3];
        place(IconArt::Draw(k, 80, c), x, y);
        // Centred under the large icon, (80 - 32) / 2 = 24, with 10 pixels between them. At 96 a
        // column the sheet holds twelve icons: a thirteenth would run from 1168 to 1248, past the
        // width of 1240.
        place(IconArt::Draw(k, 32, c), x + 24, y + 90);
        x += 96;
    }

    const char* env = std::getenv("MATCHWEEK_ART_SHEET");
    // getenv gives null for an unset variable, so env is tested before *env is read. A variable
    // set to nothing also falls back to the temporary folder.
    const std::string path = env && *env ? env : ::testing::TempDir() + "art_sheet.png";
    EXPECT_TRUE(sheet.WritePng(path)) << path;
}
