// A texture made with a painter paints its picture only when it is first needed, lets the CPU
// copy go once it is on the GPU, and paints it again, the same, when it is read later.
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/platform/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

#include "support/LookWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace mw {
namespace {

PixelBuffer Checker(int w, int h) {
    PixelBuffer img(w, h, Color::White());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + y) % 2) img.SetPixel(x, y, Color::Red());
    return img;
}

TEST(DeferredTextureTest, PaintedWhenFirstReadAndFittedToItsPromisedSize) {
    int paints = 0;
    auto t = Texture::Deferred(8, 6, [&] {
        ++paints;
        return Checker(8, 6);
    });
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(t->height(), 6);
    EXPECT_FALSE(t->painted());
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(t->image().GetPixel(1, 0), Color::Red());
    EXPECT_TRUE(t->painted());
    (void)t->image();
    EXPECT_EQ(paints, 1);

    // A painter that misses the size it promised is fitted to it.
    auto wrong = Texture::Deferred(4, 4, [] { return Checker(16, 2); });
    EXPECT_EQ(wrong->image().width(), 4);
    EXPECT_EQ(wrong->image().height(), 4);
}

TEST(DeferredTextureTest, DrawnOnceItLetsItsCopyGoAndPaintsItAgainWhenRead) {
    testsupport::LookWindow look;
    std::string why;
    if (!look.Open(64, 64, "texture test", why, testsupport::LookWindow::Fit::asked)) GTEST_SKIP() << why;
    {
        Engine engine;
        HeadlessDriver driver(engine);
        Renderer::Get();
        int paints = 0;
        auto t = Texture::Deferred(8, 8, [&] {
            ++paints;
            return Checker(8, 8);
        });
        ui::Canvas& canvas = ui::CreateCanvas();
        ui::Image& hidden = ui::CreateImage(&canvas.transform(), "Hidden");
        hidden.SetSprite(t);
        hidden.gameObject().SetActive(false);
        driver.Step();
        engine.Render();
        EXPECT_EQ(paints, 0);  // not on screen: never painted

        const size_t cpuBefore = Texture::cpuBytes();
        hidden.gameObject().SetActive(true);
        driver.Step();
        engine.Render();
        EXPECT_EQ(paints, 1);
        EXPECT_FALSE(t->painted());
        EXPECT_EQ(Texture::cpuBytes(), cpuBefore);  // the copy went once uploaded
        EXPECT_GE(Texture::gpuBytes(), size_t{8 * 8 * 4});

        // Read again, it is the same picture.
        EXPECT_EQ(t->image().GetPixel(3, 4), Color::Red());
        EXPECT_EQ(t->image().GetPixel(4, 4), Color::White());
        EXPECT_EQ(paints, 2);
        engine.Render();  // already uploaded: nothing is painted for it
        EXPECT_EQ(paints, 2);
    }
    look.Close();
}

}  // namespace
}  // namespace mw
