// The GPU copy of a texture follows its picture whether the whole picture changed or only some
// rows of it (a glyph added to an atlas page): what GL holds, read back, is the CPU image.
#include "engine/platform/Window.h"
#include "engine/render/GLContext.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mw {
namespace {

// Reads the GL copy back and compares it with the CPU image, pixel by pixel.
void ExpectGpuCopyIsImage(const Texture& t) {
    glBindTexture(GL_TEXTURE_2D, t.Bind());
    std::vector<uint8_t> gpu(static_cast<size_t>(t.width()) * t.height() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, gpu.data());
    const PixelBuffer& cpu = t.image();
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const uint8_t* g = &gpu[(static_cast<size_t>(y) * t.width() + x) * 4];
            const uint8_t* c = cpu.data() + (static_cast<size_t>(y) * t.width() + x) * 4;
            ASSERT_TRUE(g[0] == c[0] && g[1] == c[1] && g[2] == c[2] && g[3] == c[3]) << "pixel " << x << "," << y;
        }
}

struct Change {
    const char* name;
    int top, bottom;  // rows painted red and marked; whole when top < 0
    int markTop, markBottom;
};

TEST(TextureUploadTest, GpuCopyFollowsWholeAndRowChanges) {
    if (!DisplayAvailable()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = GLWindow::Create(32, 32, false, "texture upload test", &error);
    if (!window) GTEST_SKIP() << error;
    {
        Texture t(PixelBuffer(16, 12, Color::White()));
        ExpectGpuCopyIsImage(t);
        const Change changes[] = {
            {"a few rows", 3, 6, 3, 6},
            {"two bands marked one after the other", 0, 2, 0, 2},
            {"rows marked past the bottom are clamped", 10, 12, 10, 40},
            {"rows marked above the top are clamped", 0, 1, -5, 1},
            {"the whole picture", -1, -1, 0, 0},
        };
        uint8_t shade = 40;
        for (const Change& c : changes) {
            SCOPED_TRACE(c.name);
            PixelBuffer& img = t.image();
            const Color colour(shade / 255.0f, 0.2f, 1.0f - shade / 255.0f, 1.0f);
            shade = static_cast<uint8_t>(shade + 50);
            if (c.top < 0) {
                img.Fill(colour);
                t.MarkDirty();
            } else {
                img.FillRect(2, c.top, 10, c.bottom - c.top, colour);
                t.MarkDirtyRows(c.markTop, c.markBottom);
            }
            ExpectGpuCopyIsImage(t);
        }
        // Two separate bands marked before one upload both arrive.
        PixelBuffer& img = t.image();
        img.FillRect(0, 1, 16, 1, Color::Black());
        t.MarkDirtyRows(1, 2);
        img.FillRect(0, 9, 16, 2, Color::Green());
        t.MarkDirtyRows(9, 11);
        ExpectGpuCopyIsImage(t);
    }
    window.reset();
}

TEST(TextureUploadTest, MipmappedPictureUploadsWholeWithItsSmallerLevelsOnARowChange) {
    if (!DisplayAvailable()) GTEST_SKIP() << "no display";
    std::string error;
    auto window = GLWindow::Create(32, 32, false, "texture upload test", &error);
    if (!window) GTEST_SKIP() << error;
    {
        Texture t(PixelBuffer(8, 8, Color::Blue()), TextureFilter::Mipmapped);
        ExpectGpuCopyIsImage(t);
        t.image().FillRect(0, 2, 8, 3, Color::Red());
        t.MarkDirtyRows(2, 5);
        ExpectGpuCopyIsImage(t);
        // The smaller levels follow too, each pixel the average of the 2 × 2 above it: the
        // second level's row 1 is all red (rows 2 and 3), its row 2 half red (rows 4 and 5),
        // and the last level (1 × 1) three eighths red.
        glBindTexture(GL_TEXTURE_2D, t.Bind());
        uint8_t second[4 * 4 * 4] = {};
        glGetTexImage(GL_TEXTURE_2D, 1, GL_RGBA, GL_UNSIGNED_BYTE, second);
        const uint8_t* row1 = &second[1 * 4 * 4];
        const uint8_t* row2 = &second[2 * 4 * 4];
        EXPECT_EQ(row1[0], 255);
        EXPECT_EQ(row1[2], 0);
        EXPECT_EQ(row2[0], 128);
        EXPECT_EQ(row2[2], 128);
        uint8_t last[4] = {};
        glGetTexImage(GL_TEXTURE_2D, 3, GL_RGBA, GL_UNSIGNED_BYTE, last);
        EXPECT_NEAR(last[0], 96, 2);
        EXPECT_NEAR(last[2], 159, 2);
        EXPECT_EQ(last[3], 255);
    }
    window.reset();
}

}  // namespace
}  // namespace mw
