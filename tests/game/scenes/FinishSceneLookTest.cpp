// The finishing scenes' aim hint as the player sees it at 540 × 1170 (needs a display; skipped
// without one): the ring drawn round the ball in the air, gone while the ball is pressed.
// Frames go to $MATCHWEEK_FINISH_SHOTS (a folder) when set.
#include "OverheadSceneFixture.h"

#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/kick/AimHint.h"
#include "support/LookWindow.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace finishtest {
namespace {

class FinishSceneLook : public FinishSceneFixture, public ::testing::WithParamInterface<SceneNameEnum> {
protected:
    testsupport::LookWindow look;

    void SetUp() override {
        FinishSceneFixture::SetUp();
        std::string why;
        if (!look.Open(540, 1170, "finish look", why)) GTEST_SKIP() << why;
        mw::Renderer::Get();
    }
    void TearDown() override { look.Close(); }

    mw::PixelBuffer Frame(const std::string& name) { return look.Frame(name, "MATCHWEEK_FINISH_SHOTS"); }
    static float Brightness(const mw::Color& c) { return (c.r + c.g + c.b) / 3.0f; }
};

TEST_P(FinishSceneLook, TheHintRingIsDrawnRoundTheBallInTheAir) {
    Open(GetParam(), 2);
    ASSERT_TRUE(WaitForDelivery());
    // Just after the ring starts a pulse it is small and nearly opaque.
    ASSERT_TRUE(driver.RunUntil(
        [] {
            const double phase = std::fmod(mw::Time::time(), 1.2);
            return phase > 0.05 && phase < 0.15;
        },
        200));
    ASSERT_NE(BallObject().GetComponent<AimHint>(), nullptr);
    const AimHint& hint = *BallObject().GetComponent<AimHint>();
    const mw::Transform& ring = hint.ring->transform();
    const mw::Transform& cam = Cam().transform();
    // The picture's ring runs 56/64 of the way out of its 0.9-unit square (the pass ball's
    // object grows a little with its height, and the ring with it).
    const float radius = 0.45f * 56.0f / 64.0f * ring.lossyScale().x;
    const std::string name = std::to_string(static_cast<int>(GetParam()));
    const mw::PixelBuffer shown = Frame("finish_hint_" + name);

    driver.PointerDown(Screen(Centre()));  // pressed: the hint steps aside
    driver.Step();
    ASSERT_FALSE(hint.ring->enabled());
    const mw::PixelBuffer hidden = Frame("finish_pressed_" + name);

    int changed = 0, samples = 0;
    for (int i = 0; i < 24; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
        const glm::vec3 at = ring.position() + (cam.right() * std::cos(a) + cam.up() * std::sin(a)) * radius;
        const glm::vec2 p = Screen(at);
        if (p.x < 0 || p.y < 0 || p.x >= 540 || p.y >= 1170) continue;
        ++samples;
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (Brightness(shown.GetPixel(x, y)) - Brightness(hidden.GetPixel(x, y)) > 0.1f) ++changed;
    }
    ASSERT_EQ(samples, 24);
    EXPECT_GE(changed, 16) << "of " << samples;
    driver.PointerUp(Screen(Centre()));
}

INSTANTIATE_TEST_SUITE_P(Scenes, FinishSceneLook,
                         ::testing::Values(SceneNameEnum::Overhead, SceneNameEnum::Head, SceneNameEnum::Vole));

}  // namespace
}  // namespace finishtest
