// What the player sees in the kick scenes, rendered at 540 × 1170 (needs a display; skipped
// without one). Each stage can be written out as a picture with MATCHWEEK_KICK_SHOTS=folder.
#include "KickSceneFixture.h"

#include "support/LookWindow.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Window.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace kickscenetest;

namespace {

class KickSceneLook : public KickSceneFixture {
protected:
    testsupport::LookWindow look;

    void SetUp() override {
        if (!mw::DisplayAvailable()) GTEST_SKIP() << "no display";
        KickSceneFixture::SetUp();
        std::string why;
        const auto fit = testsupport::LookWindow::Fit::asked;
        if (!look.Open(mw::Screen::width(), mw::Screen::height(), "kick look", why, fit)) GTEST_SKIP() << why;
        mw::Renderer::Get();
    }
    void TearDown() override { look.Close(); }

    mw::PixelBuffer Frame(const std::string& name) {
        return look.Frame(name, "MATCHWEEK_KICK_SHOTS");
    }

    // Pixels of the band of rows [y0, y1) in the caption's warm yellows (not the white lines).
    static int Warm(const mw::PixelBuffer& img, int y0, int y1) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const mw::Color c = img.GetPixel(x, y);
                if (c.r > 0.9f && c.g > 0.75f && c.b < 0.8f) ++n;
            }
        return n;
    }

    // Pixels in the band of rows [y0, y1) close to `colour`.
    static int Count(const mw::PixelBuffer& img, int y0, int y1, const mw::Color& colour, float tolerance = 0.12f) {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const mw::Color c = img.GetPixel(x, y);
                if (std::abs(c.r - colour.r) < tolerance && std::abs(c.g - colour.g) < tolerance &&
                    std::abs(c.b - colour.b) < tolerance)
                    ++n;
            }
        return n;
    }
};

TEST_F(KickSceneLook, ShootSceneFromTheAimToTheGoal) {
    OpenScene(SceneNameEnum::Shoot, 3);
    // The pitch to the goal cleared, so no defender stands between the camera and the keeper.
    for (NPCController* npc : Footballers(NPCTYPE::opponent)) mw::DestroyImmediate(npc->gameObject());
    driver.Step(5);
    const mw::PixelBuffer start = Frame("shoot_1_start");
    // The keeper's own colour is on the screen, near the top where the goal is.
    mw::MeshRenderer* shirt = nullptr;
    for (mw::MeshRenderer* r : Keeper()->gameObject().GetComponentsInChildren<mw::MeshRenderer>())
        if (r->gameObject().name() == "Jersey") shirt = r;
    ASSERT_NE(shirt, nullptr);
    const mw::Color keeperShirt = shirt->sharedMaterial()->color();
    EXPECT_GT(Count(start, 0, start.height() / 3, keeperShirt, 0.08f), 30);

    const glm::vec3 pull = PullFor({-1.5f, 0.0f, GoalLineZ()}, 1.0f);
    const glm::vec2 from = Screen(Ball().Centre()), to = Screen(Ball().Centre() + pull);
    driver.PointerDown(from);
    for (int i = 1; i <= 8; ++i) driver.PointerMove(from + (to - from) * (i / 8.0f));
    Frame("shoot_2_aim");
    driver.PointerUp(to);
    driver.Step(20);
    Frame("shoot_3_spin_stage");
    TapSpin({22.0f, 0.0f});
    driver.Step(20);
    Frame("shoot_4_tapped");
    ASSERT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 300));
    driver.Step(18);
    Frame("shoot_5_flight");
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends[0].result, 1);
    driver.Step(8);
    Frame("shoot_6_goal");
    driver.RunFor(1.0);
    // The caption is up in the upper part of the screen, flashing towards yellow.
    const int h = start.height();
    int most = 0;
    for (int i = 0; i < 6; ++i) {
        driver.Step(3);
        most = std::max(most, Warm(Frame("shoot_7_goal_caption"), h / 5, h * 2 / 5));
    }
    EXPECT_GT(most, Warm(start, h / 5, h * 2 / 5) + 2000);
}

TEST_F(KickSceneLook, ShootSceneKeeperDivesAndCatches) {
    OpenScene(SceneNameEnum::Shoot, 3);
    for (NPCController* npc : Footballers(NPCTYPE::opponent)) mw::DestroyImmediate(npc->gameObject());
    driver.Step(2);
    ASSERT_TRUE(Kick({1.8f, 0.0f, GoalLineZ()}, 1.0f));
    ASSERT_TRUE(driver.RunUntil([&] { return Keeper()->keeperAnimator->currentStateName() != "idle"; }, 200));
    driver.Step(6);
    Frame("shoot_8_dive");
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(ends[0].result, 0);
    driver.Step(20);
    Frame("shoot_9_catch");
    EXPECT_TRUE(Keeper()->cathed);
    EXPECT_EQ(Keeper()->keeperAnimator->currentStateName(), "hold sag");
}

TEST_F(KickSceneLook, PassSceneFromTheAimToTheCaption) {
    OpenScene(SceneNameEnum::Pass, 2);
    for (NPCController* npc : Footballers(NPCTYPE::opponent)) mw::DestroyImmediate(npc->gameObject());
    // A team-mate in plain sight ahead of the ball.
    NPCController* mate = Footballers(NPCTYPE::teammate).front();
    mate->transform().SetPosition(Ball().transform().position() + glm::vec3(2.0f, 0.0f, 9.0f));
    driver.Step(5);
    const mw::PixelBuffer start = Frame("pass_1_start");
    // The team-mates' halos are on the screen: without them there is less yellow.
    for (NPCController* npc : Footballers(NPCTYPE::teammate)) npc->haloParent->SetActive(false);
    const mw::Color halo{0.9f, 0.88f, 0.3f};  // its yellow over the grass
    const int withoutHalos = Count(Frame("pass_0_no_halos"), 0, start.height(), halo);
    for (NPCController* npc : Footballers(NPCTYPE::teammate)) npc->haloParent->SetActive(true);
    EXPECT_GT(Count(start, 0, start.height(), halo), withoutHalos + 100);
    ASSERT_TRUE(Kick(mate->transform().position(), 0.7f));
    driver.Step(15);
    Frame("pass_2_flight");
    ASSERT_TRUE(RunUntilResult());
    EXPECT_EQ(ends[0].result, 1);
    driver.Step(20);
    const mw::PixelBuffer caption = Frame("pass_3_caption");
    EXPECT_GT(Count(caption, 0, caption.height(), mw::Color::Hex(0xFFF3A0), 0.05f), 1500);
}

}  // namespace
