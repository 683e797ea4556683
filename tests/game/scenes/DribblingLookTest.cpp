// The dribbling scene on a 540 × 1170 window: the start, and the moment a quick player has kept
// the ball to the end (the countdown ring drained). Frames go to $MATCHWEEK_DRIBBLE_SHOTS (a
// folder) when set, otherwise to the test temporary folder.
#include "SkillSceneFixture.h"

#include "DribblingScriptedPlayer.h"

#include "support/LookWindow.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Window.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

class DribblingLook : public scenetest::SkillSceneFixture {
protected:
    testsupport::LookWindow look;

    void SetUp() override {
        SkillSceneFixture::SetUp();
        std::string why;
        if (!look.Open(540, 1170, "dribbling", why)) GTEST_SKIP() << why;
        mw::Renderer::Get();
    }
    void TearDown() override { look.Close(); }
    mw::PixelBuffer Shoot(const std::string& name) {
        return look.Frame("dribbling_540x1170_" + name, "MATCHWEEK_DRIBBLE_SHOTS", ::testing::TempDir());
    }
    // The countdown ring's yellow, at the bottom of the ring (the fill drains from the top).
    static bool RingLit(const mw::PixelBuffer& img) {
        const mw::Color c = img.GetPixel(270, 165);
        return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f;
    }
};

TEST_F(DribblingLook, TheRingDrainsWhileAQuickPlayerKeepsTheBall) {
    bool won = false;
    for (uint64_t seed = 1; seed <= 12 && !won; ++seed) {
        ends.clear();
        OpenScene(SceneNameEnum::Drippling, seed);
        const mw::PixelBuffer start = Shoot("start");
        EXPECT_TRUE(RingLit(start));
        dribbletest::ScriptedDribbler(0.15f).Play(driver);
        won = ends.size() == 1 && ends[0].result == 1;
    }
    ASSERT_TRUE(won) << "a quick player keeps the ball in one of twelve scenes";
    const mw::PixelBuffer success = Shoot("success");
    EXPECT_FALSE(RingLit(success));
}

}  // namespace
