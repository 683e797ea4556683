// The window loop draws a frame only when the renderer says its picture changed. What the
// renderer draws must then be what it would have drawn anyway: an unchanged frame says no, and
// every way the picture can change says yes until it has been drawn.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/platform/Window.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

#include "support/LookWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace mw {
namespace {

class PictureChangedTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!look_.Open(kW, kH, "picture test", why, testsupport::LookWindow::Fit::asked)) GTEST_SKIP() << why;
        Renderer::Get();
        ui::Canvas& canvas = ui::CreateCanvas();
        image_ = &ui::CreateImage(&canvas.transform(), "Picture");
        image_->rectTransform().Place({0.5f, 0.5f}, {0, 0}, {300, 300});
        image_->SetSprite(texture_);
        Settle();
    }
    void TearDown() override { look_.Close(); }

    // A frame, drawn: afterwards nothing is left to draw.
    void Settle() {
        driver_.Step();
        engine_.Render();
    }

    static constexpr int kW = 240, kH = 320;
    Engine engine_;
    HeadlessDriver driver_{engine_};
    testsupport::LookWindow look_;
    std::shared_ptr<Texture> texture_ = Texture::Create(mw::PixelBuffer(4, 4, Color::Red()));
    ui::Image* image_ = nullptr;
};

TEST_F(PictureChangedTest, AFrameThatChangesNothingNeedsNoDrawing) {
    for (int i = 0; i < 3; ++i) {
        driver_.Step();
        EXPECT_FALSE(Renderer::Get().PictureChanged()) << "frame " << i;
        EXPECT_FALSE(engine_.WantsFrames());
    }
}

TEST_F(PictureChangedTest, EveryChangeAsksForOneDrawing) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a graphic's colour", [&] { image_->SetColor(Color::Green()); }},
        {"a graphic hidden", [&] { image_->gameObject().SetActive(false); }},
        {"and shown", [&] { image_->gameObject().SetActive(true); }},
        {"a texture's pixels", [&] {
             texture_->image().SetPixel(0, 0, Color::Blue());
             texture_->MarkDirty();
         }},
        {"the window's size", [&] { Screen::SetSize(kW, kH - 20); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        driver_.Step();
        EXPECT_TRUE(Renderer::Get().PictureChanged());
        engine_.Render();
        EXPECT_FALSE(Renderer::Get().PictureChanged());
    }
}

TEST_F(PictureChangedTest, ATweenOrACameraKeepsTheFramesComing) {
    Tween::MoveLocalBy(image_->rectTransform(), {40.0f, 0.0f, 0.0f}, 0.5f);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(engine_.WantsFrames());
        Settle();
    }
    driver_.RunFor(0.6);
    EXPECT_FALSE(engine_.WantsFrames());

    GameObject& cam = GameObject::Create("Camera");
    cam.AddComponent<Camera>();
    driver_.Step();
    EXPECT_TRUE(engine_.WantsFrames());
    engine_.Render();
    EXPECT_TRUE(Renderer::Get().PictureChanged());  // a 3D view is drawn anew every frame
    cam.SetActive(false);
    driver_.Step();
    EXPECT_FALSE(engine_.WantsFrames());
}

}  // namespace
}  // namespace mw
