// What the player is shown and can press on the finishing scenes' delivered ball: the kick
// scenes' aim hint, standing up to the camera round the ball in the air; the kicker meeting
// the ball as it is struck; the hanging ball's press area; and a kick made late in the spin
// stage still given its flight.
#include "OverheadSceneFixture.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/finish/FinishClips.h"
#include "game/scenes/kick/AimHint.h"

namespace finishtest {
namespace {

class FinishAimHintTest : public FinishSceneFixture, public ::testing::WithParamInterface<SceneNameEnum> {
protected:
    AimHint& Hint() { return *BallObject().GetComponent<AimHint>(); }
    bool Shown() {
        AimHint& h = Hint();
        bool all = h.ring->enabled() && h.hand->enabled();
        for (auto& c : h.chevrons) all = all && c->enabled();
        return all;
    }
    bool Hidden() {
        AimHint& h = Hint();
        bool none = !h.ring->enabled() && !h.hand->enabled();
        for (auto& c : h.chevrons) none = none && !c->enabled();
        return none;
    }
};

// The hint follows the ball while it is delivered and while it waits, stands over it on the
// screen facing the camera with the chevrons running down the screen, hides while the ball is
// pressed, and is gone after the release.
TEST_P(FinishAimHintTest, ShowsRoundTheDeliveredBallUntilTheRelease) {
    Open(GetParam(), 2);
    ASSERT_NE(BallObject().GetComponent<AimHint>(), nullptr);
    driver.Step(20);
    ASSERT_TRUE(Delivering());
    EXPECT_TRUE(Shown());
    ASSERT_TRUE(WaitForDelivery());
    driver.Step(30);
    ASSERT_TRUE(Shown());

    const glm::vec2 ball = Screen(Centre());
    const AimHint& h = Hint();
    EXPECT_LT(glm::distance(Screen(h.ring->transform().position()), ball), 2.0f);
    EXPECT_GT(glm::dot(h.ring->transform().forward(), Cam().transform().forward()), 0.9999f);
    float lastY = ball.y;
    for (const auto& c : h.chevrons) {
        const glm::vec2 at = Screen(c->transform().position());
        EXPECT_NEAR(at.x, ball.x, 3.0f);
        EXPECT_GT(at.y, lastY);  // engine pixels, +y down: each further down the screen
        lastY = at.y;
    }

    driver.PointerDown(ball);
    driver.Step();
    EXPECT_TRUE(Hidden());
    const glm::vec3 pull = PullFor({0, 0, 0}, 0.8f);
    driver.PointerMove(Screen(Centre() + pull));
    driver.Step(3);
    driver.PointerUp(Screen(Centre() + pull));
    driver.Step();
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    EXPECT_TRUE(Hidden());
    TapSpin({0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return Kicked(); }, 300));
    driver.Step(2);
    EXPECT_TRUE(Hidden());
}

// His strike starts ahead of the kick, so the ball leaves as his foot or head meets it, not a
// fifth of a second before he has moved.
TEST_P(FinishAimHintTest, TheKickerMeetsTheBallAsItIsStruck) {
    const SceneNameEnum s = GetParam();
    const FinishClips::Strike strike = s == SceneNameEnum::Overhead ? FinishClips::Strike::Overhead
                                       : s == SceneNameEnum::Head   ? FinishClips::Strike::Header
                                                                    : FinishClips::Strike::Volley;
    Open(s, 4);
    ASSERT_TRUE(WaitForDelivery());
    ASSERT_TRUE(Kick({1.5f, 0, 0}, 0.8f));
    ASSERT_TRUE(Kicker().IsInState("strike"));
    const float duration = FinishClips::StrikeClip(strike)->duration;
    EXPECT_NEAR(Kicker().normalizedTime() * duration, FinishClips::ContactTime(strike), 2.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FinishAimHintTest,
                         ::testing::Values(SceneNameEnum::Overhead, SceneNameEnum::Head, SceneNameEnum::Vole));

class HangingBallTest : public FinishSceneFixture {
protected:
    void SetUp() override {
        FinishSceneFixture::SetUp();
        Open(SceneNameEnum::Overhead, 3);
    }
    OverheadBallController& B() { return *Hanging(); }
};

// The ball is small high in the picture: a press a little beside it still takes it, and once
// kicked it is its own size again, so it meets the keeper and the posts as a ball.
TEST_F(HangingBallTest, APressBesideTheBallTakesIt) {
    ASSERT_TRUE(WaitForDelivery());
    const mw::SphereCollider& collider = *B().ballCollider;
    const glm::vec3 beside = Centre() + Cam().transform().right() * 0.25f;
    const glm::vec3 pull = PullFor({0, 0, 0}, 0.8f);
    driver.PointerDown(Screen(beside));
    driver.PointerMove(Screen(beside + pull));
    driver.Step(3);
    EXPECT_TRUE(B().canBallShotable);
    driver.PointerUp(Screen(beside + pull));
    driver.Step();
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    EXPECT_GT(collider.radius(), 0.25f);
    TapSpin({0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return Kicked(); }, 300));
    EXPECT_FLOAT_EQ(collider.radius(), B().centreHeight);
}

// A tap 2.2 s into the spin stage kicks about 3.8 s after the release: the shot reaches the
// goal after the release's 4 s are up and is still let in, not called off by the time-out.
TEST_F(HangingBallTest, AKickJustBeforeTheTimeOutStillGetsItsFlight) {
    ASSERT_TRUE(WaitForDelivery());
    const float keeperX = Keeper().transform().position().x;
    Pull(PullFor({keeperX > 0 ? -3.3f : 3.3f, 0.0f, 0.0f}, 0.9f));
    driver.Step();
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    const double released = mw::Time::time();
    driver.RunFor(2.2);
    TapSpin({0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return Kicked(); }, 300));
    EXPECT_LT(mw::Time::time() - released, 4.0);
    ASSERT_TRUE(RunUntilResult(4.0));
    EXPECT_GT(mw::Time::time() - released, 4.0);
    driver.Step(60);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 1);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.5f);
}

}  // namespace
}  // namespace finishtest
