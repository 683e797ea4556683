// The kick machinery on a 540 × 1170 window: the aim hint before anything is pressed, the aim
// (line with its power colour and the arrowhead), the spin stage (its own view with the small
// ball, then the tap mark) and the flight. Frames go to $MATCHWEEK_KICK_SHOTS (a folder) when set,
// otherwise to the test temporary folder. Each frame is checked where it matters.
#include "KickBallFixture.h"

#include "support/LookWindow.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Window.h"
#include "game/scenes/kick/Effect.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace kicktest;

namespace {

namespace fs = std::filesystem;

class KickBallLook : public KickBallFixture {
protected:
    testsupport::LookWindow look;

    void SetUp() override {
        KickBallFixture::SetUp();
        std::string why;
        if (!look.Open(540, 1170, "kick", why)) GTEST_SKIP() << why;
        mw::Renderer::Get();
    }
    void TearDown() override { look.Close(); }

    mw::PixelBuffer Shoot(const std::string& name) {
        return look.Frame("kick_540x1170_" + name, "MATCHWEEK_KICK_SHOTS", ::testing::TempDir());
    }
    // The pitch is green; the ball's panels (white, black, grey) are not.
    static bool IsGrass(const mw::Color& c) { return c.g - std::max(c.r, c.b) > 0.2f; }
    static mw::Color At(const mw::PixelBuffer& img, glm::vec2 p) {
        return img.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(KickBallLook, AimSpinStageAndFlight) {
    OpenKickScene();
    driver.Step(20);
    const mw::PixelBuffer hint = Shoot("1_hint");
    // The ball is white panels and black: brighter than the grass around it.
    EXPECT_FALSE(IsGrass(At(hint, BallScreen())));

    DragOnly(0.25f, -0.85f);
    driver.Step();
    const mw::PixelBuffer aim = Shoot("2_aim");
    // At full power the arrowhead is red: no green, no blue.
    const mw::Transform& arrow = Rig().pointer->transform();
    const mw::Color tip = At(aim, Screen(arrow.position() - arrow.forward() * 0.12f));
    EXPECT_GT(tip.r, 0.8f);
    EXPECT_LT(tip.g, 0.2f);
    EXPECT_LT(tip.b, 0.3f);
    driver.PointerUp(AimScreen(0.25f, -0.85f));

    driver.Step(40);
    const mw::PixelBuffer stage = Shoot("3_spin");
    // The stage covers the scene: no sky in the top corner, the small ball where it is.
    const mw::Color corner = At(stage, {4.0f, 4.0f});
    EXPECT_LT(corner.b, 0.4f);
    // The small ball is white, black and grey panels, nothing like the green and blue round it.
    const mw::Color small = At(stage, SpinBallScreen());
    EXPECT_LT(std::max({small.r, small.g, small.b}) - std::min({small.r, small.g, small.b}), 0.2f);

    TapSpinBall({14.0f, 6.0f});
    driver.RunFor(0.25);
    const mw::PixelBuffer mark = Shoot("4_tap");
    const glm::vec2 markScreen = glm::vec2(Rig().spinCamera->WorldToScreenPoint(Rig().effect->transform().position()));
    const mw::Color spark = At(mark, markScreen);
    EXPECT_GT(spark.r, 0.8f);
    EXPECT_GT(spark.g, 0.7f);

    ASSERT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 200));
    driver.Step(6);
    const mw::PixelBuffer flight = Shoot("5_flight");
    // The ball is drawn between its last two physics steps, not where the last step left it.
    const mw::Transform& t = Ball().transform();
    const glm::vec3 onScreen = Cam().WorldToScreenPoint(Ball().Centre() + t.renderPosition() - t.position());
    ASSERT_TRUE(onScreen.x > 0 && onScreen.x < 540 && onScreen.y > 0 && onScreen.y < 1170);
    EXPECT_FALSE(IsGrass(At(flight, glm::vec2(onScreen))));
}

}  // namespace
