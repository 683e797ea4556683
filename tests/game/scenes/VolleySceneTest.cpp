// The volley: a pass ball dropped in to the player's foot over 2.0 s, aimed from wherever the
// ball is, kicked like the shot and struck before it lands.
#include "OverheadSceneFixture.h"

namespace finishtest {
namespace {

class VolleySceneTest : public FinishSceneFixture {
protected:
    void SetUp() override {
        FinishSceneFixture::SetUp();
        Open(SceneNameEnum::Vole, 6);
    }
    OverHeadBallController& B() { return *Delivered(); }
};

TEST_F(VolleySceneTest, TheBallDropsInToTheFootOverTwoSeconds) {
    ASSERT_NE(Delivered(), nullptr);
    EXPECT_EQ(Hanging(), nullptr);
    const glm::vec3 start = BallObject().transform().position();
    const glm::vec3 k = KickPoint().position();
    EXPECT_GT(start.y, k.y + 2.0f);  // from above: it drops in
    EXPECT_LT(k.y, 0.8f);            // to the height of his shin
    const double t0 = mw::Time::time();
    ASSERT_TRUE(WaitForDelivery());
    EXPECT_NEAR(mw::Time::time() - t0, 2.0, 3 * kFrame);
    EXPECT_LT(glm::distance(BallObject().transform().position(), k), 1e-3f);
    driver.Step(60);
    EXPECT_LT(glm::distance(BallObject().transform().position(), k), 1e-3f);  // held there until the kick
    EXPECT_TRUE(ends.empty());
}

// Every drag is measured from the ball where it is, also while it is still dropping in.
TEST_F(VolleySceneTest, TheAimIsMeasuredFromTheBallWhileItComes) {
    driver.Step(40);
    ASSERT_TRUE(Delivering());
    const glm::vec3 pull = PullFor({0, 0, 0}, 0.7f);
    const glm::vec3 centre = Centre();
    driver.PointerDown(Screen(centre));
    driver.PointerMove(Screen(centre + pull));
    EXPECT_LT(glm::distance(B().startPosForForceVector, centre), 0.15f);  // it moved on a little
    EXPECT_LT(glm::distance(B().forceVector, -pull), 0.15f);
    driver.Step(3);
    EXPECT_TRUE(B().isForceAppliable);
    driver.PointerUp(Screen(Centre() + pull));
    driver.Step();
    EXPECT_EQ(State(), PassSceneStates::spinStage);
    // The line was drawn from the ball, not from the world's origin.
    EXPECT_GT(glm::length(B().startPosForForceVector), 5.0f);
}

// Unlike the overhead ball, a tap above the middle gives no downward push; below still lifts.
TEST_F(VolleySceneTest, OnlyATapBelowTheMiddleLifts) {
    auto verticalSpeed = [&](float tapY) {
        ends.clear();
        Open(SceneNameEnum::Vole, 6);
        EXPECT_TRUE(WaitForDelivery());
        EXPECT_TRUE(Kick({2.5f, 0, 0}, 0.8f, {0.0f, tapY}));
        driver.Step(1);
        return Body().velocity().y;
    };
    const float middle = verticalSpeed(0.0f), above = verticalSpeed(-40.0f), below = verticalSpeed(40.0f);
    EXPECT_NEAR(above, middle, 1e-3f);
    EXPECT_GE(below, middle);
}

TEST_F(VolleySceneTest, ThePlayerStrikesWhenTheBallIsKicked) {
    ASSERT_TRUE(WaitForDelivery());
    EXPECT_TRUE(Kicker().IsInState("wait"));
    ASSERT_TRUE(Kick({2.5f, 0, 0}, 0.8f));
    driver.Step(6);
    EXPECT_TRUE(Kicker().IsInState("strike"));
    // Struck in the air: it is still above the grass a moment after the kick.
    EXPECT_GT(Centre().y, 0.3f);
}

}  // namespace
}  // namespace finishtest
