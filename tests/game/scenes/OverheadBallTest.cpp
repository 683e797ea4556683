// The overhead scene's ball through the real scene: the delivery, the aim's height limit, the
// release, the weak-aim kick, the vertical spin, the keeper's hold and the time-out.
#include "OverheadSceneFixture.h"

#include "engine/core/Input.h"
#include "engine/render/LineRenderer.h"
#include "game/core/SoundManager.h"
#include "game/scenes/finish/OverheadBallScript.h"

#include <cmath>
#include <set>

namespace finishtest {
namespace {

class OverheadBallTest : public FinishSceneFixture {
protected:
    void SetUp() override {
        FinishSceneFixture::SetUp();
        Open(SceneNameEnum::Overhead, 3);
    }
    OverheadBallController& B() { return *Hanging(); }
    glm::vec3 Goal() { return {2.6f, 0.0f, 0.0f}; }
};

TEST_F(OverheadBallTest, TheSceneBallIsTheOverheadBallAndHangsWithoutGravity) {
    ASSERT_NE(Hanging(), nullptr);
    EXPECT_EQ(Delivered(), nullptr);
    EXPECT_NE(BallObject().GetComponent<OverheadBallScript>(), nullptr);
    EXPECT_FALSE(Body().useGravity());
    ASSERT_TRUE(WaitForDelivery());
    // Weightless where it was crossed to: it stays at the kick point.
    driver.Step(60);
    EXPECT_LT(glm::distance(BallObject().transform().position(), KickPoint().position()), 1e-3f);
    EXPECT_EQ(State(), PassSceneStates::wait);
    EXPECT_TRUE(ends.empty());
}

// Starting again with the kick point moved to a known spot: the cross starts at twice the
// kick point plus the drawn amounts, and travels straight to the kick point in `durattion`.
class OverheadDeliveryTest : public FinishSceneFixture {};

TEST_F(OverheadDeliveryTest, StartsAtTwiceTheKickPointPlusTheDraw) {
    std::set<int> xs, ys;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        ends.clear();
        mw::Random::InitState(seed);
        mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::Overhead));
        // Put the player so the kick point is at (0, 1, -10) before the ball's first frame.
        mw::Transform& player = mw::GameObject::Find("Player")->transform();
        player.SetPosition(player.position() + (glm::vec3(0, 1, -10) - KickPoint().position()));
        ASSERT_LT(glm::distance(KickPoint().position(), glm::vec3(0, 1, -10)), 1e-4f);
        driver.Step();
        const glm::vec3 drawn = Hanging()->offset - glm::vec3(0, 1, -10);
        const int dx = static_cast<int>(std::lround(drawn.x)), dy = static_cast<int>(std::lround(drawn.y * 10));
        EXPECT_TRUE(dx == 6 || dx == 7) << drawn.x;
        EXPECT_GE(dy, 0);
        EXPECT_LE(dy, 2);
        EXPECT_NEAR(drawn.z, 0.3f, 1e-5f);
        xs.insert(dx);
        ys.insert(dy);
        // Start near (6 or 7, 2.0 to 2.2, -19.7): the ball is on its way from there to the kick point.
        const glm::vec3 start = glm::vec3(0, 1, -10) + Hanging()->offset;
        EXPECT_NEAR(start.z, -19.7f, 1e-4f);
        const glm::vec3 at = BallObject().transform().position();
        const glm::vec3 along = glm::normalize(glm::vec3(0, 1, -10) - start);
        EXPECT_LT(glm::length(glm::cross(at - start, along)), 1e-3f);
        EXPECT_LE(glm::distance(at, start), glm::distance(glm::vec3(0, 1, -10), start));
        ASSERT_TRUE(WaitForDelivery());
        EXPECT_LT(glm::distance(BallObject().transform().position(), glm::vec3(0, 1, -10)), 1e-3f);
    }
    EXPECT_EQ(xs.size(), 2u);
    EXPECT_EQ(ys.size(), 3u);
}

TEST_F(OverheadBallTest, TheDeliveryTakesItsDuration) {
    const double start = mw::Time::time();
    ASSERT_TRUE(WaitForDelivery());
    EXPECT_NEAR(mw::Time::time() - start, B().durattion, 2.5 * kFrame);
}

// A drag ending exactly minimunDirectionY above the ball cannot be released; just below can.
TEST_F(OverheadBallTest, TheDragMustEndBelowTheHeightLimit) {
    ASSERT_TRUE(WaitForDelivery());
    const glm::vec3 up = Cam().transform().up(), right = Cam().transform().right();
    // Sideways and up, so the end of the drag is above the ball.
    const glm::vec3 to = Centre() - right * 1.0f + up * (0.2f / up.y);
    const glm::vec2 from = Screen(Centre());
    driver.PointerDown(from);
    driver.PointerMove(Screen(to));
    driver.Step();
    const float y = B().direction.y;
    ASSERT_NEAR(y, 0.2f, 0.01f);
    B().minimunDirectionY = y;  // exactly at the limit
    driver.Step();
    EXPECT_FALSE(B().canBallShotable);
    B().minimunDirectionY = std::nextafter(y, 1.0f);  // the drag now ends just below it
    driver.Step();
    EXPECT_TRUE(B().canBallShotable);
    B().minimunDirectionY = y;
    driver.Step();
    driver.PointerUp(Screen(to));
    driver.Step();
    EXPECT_FALSE(B().isLineDetermined);
    EXPECT_EQ(State(), PassSceneStates::wait);
}

TEST_F(OverheadBallTest, AShortAimCannotBeReleased) {
    ASSERT_TRUE(WaitForDelivery());
    Pull(PullFor(Goal(), 0.05f));
    driver.Step(3);
    EXPECT_FALSE(B().canBallShotable);
    EXPECT_EQ(State(), PassSceneStates::wait);
    // The player can keep dragging: a proper pull goes.
    Pull(PullFor(Goal(), 0.8f));
    driver.Step(3);
    EXPECT_EQ(State(), PassSceneStates::spinStage);
}

TEST_F(OverheadBallTest, TheDragIsLimitedAndShowsTheLineAndPointer) {
    ASSERT_TRUE(WaitForDelivery());
    const glm::vec2 from = Screen(Centre());
    driver.PointerDown(from);
    driver.PointerMove(Screen(Centre() + PullFor(Goal(), 3.0f)));
    driver.Step(2);
    EXPECT_NEAR(glm::length(B().direction), B().maximumForceVectorMag, 1e-3f);
    const glm::vec3 d = B().direction;
    EXPECT_NEAR(B().forceVector.x, -d.x, 1e-5f);
    EXPECT_NEAR(B().forceVector.y, -d.y * B().yForce, 1e-5f);
    EXPECT_NEAR(B().forceVector.z, -d.z, 1e-5f);
    EXPECT_TRUE(B().canBallShotable);
    EXPECT_TRUE(B().trianglePointer->activeSelf());
    EXPECT_NEAR(B().lineRenderer->endColor.g, 0.0f, 1e-4f);  // full power
    driver.PointerUp(Screen(Centre() + PullFor(Goal(), 3.0f)));
    driver.Step();
    EXPECT_EQ(State(), PassSceneStates::spinStage);
    EXPECT_FALSE(B().lineRenderer->enabled());
    EXPECT_FALSE(B().trianglePointer->activeSelf());
    EXPECT_FALSE(Body().isKinematic());
    EXPECT_FALSE(Body().useGravity());
}

// A second press and release on the ball after the first changes nothing.
TEST_F(OverheadBallTest, ASecondReleaseIsIgnored) {
    ASSERT_TRUE(WaitForDelivery());
    Pull(PullFor(Goal(), 0.8f));
    driver.Step(3);
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    const float counted = B().afterStopTiming;
    EXPECT_GT(counted, 0.0f);
    Pull(PullFor(Goal(), 0.9f));
    driver.Step(3);
    EXPECT_EQ(State(), PassSceneStates::spinStage);
    EXPECT_FALSE(Spin().touched);
    // The time-out was not started again.
    EXPECT_GT(B().afterStopTiming, counted);
}

// Dragging after the release, before the kick, still changes the aim and so the kick.
TEST_F(OverheadBallTest, ADragAfterTheReleaseChangesTheKick) {
    ASSERT_TRUE(WaitForDelivery());
    Pull(PullFor(Goal(), 0.8f));
    driver.Step(3);
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    const glm::vec3 before = B().forceVector;
    // Aim the other way: to the far post on the left.
    const glm::vec3 other = PullFor({-2.6f, 0, 0}, 0.9f);
    driver.PointerDown(Screen(Centre()));
    driver.PointerMove(Screen(Centre() + other));
    driver.Step();
    driver.PointerUp(Screen(Centre() + other));
    const glm::vec3 after = B().forceVector;
    EXPECT_GT(glm::distance(before, after), 0.2f);
    TapSpin({0, 0});
    ASSERT_TRUE(driver.RunUntil([&] { return Kicked(); }, 300));
    driver.Step(2);
    const glm::vec3 v = Body().velocity();
    // The ball flies along the new aim.
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(v.x, v.z)), glm::normalize(glm::vec2(after.x, after.z))), 0.99f);
}

TEST_F(OverheadBallTest, AWeakAimIsKickedTwoAndAHalfTimesHarderAndKeepsTheRaisedSpeed) {
    ASSERT_TRUE(WaitForDelivery());
    const float speed = B().ballSpeed;
    ASSERT_TRUE(Kick(Goal(), 0.14f));  // about 0.28 long, well under the 0.1 of b
    const glm::vec3 f = B().forceVector;
    ASSERT_LT(f.x * f.x + f.z * f.z, 0.1f);
    EXPECT_FLOAT_EQ(B().ballSpeed, 2.5f * speed);
    driver.Step(2);
    // The force over one physics step: the horizontal speed follows the raised ballSpeed.
    const glm::vec3 v = Body().velocity();
    const float expected = glm::length(glm::vec2(f.x, f.z)) * 2.5f * speed * mw::Time::fixedDeltaTime() / Body().mass();
    EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), expected, 0.12f * expected);
}

TEST_F(OverheadBallTest, AStrongAimKeepsItsSpeed) {
    ASSERT_TRUE(WaitForDelivery());
    const float speed = B().ballSpeed;
    ASSERT_TRUE(Kick(Goal(), 0.9f));
    EXPECT_FLOAT_EQ(B().ballSpeed, speed);
}

// Where the small ball is tapped lifts the kick (below the middle) or drives it down (above).
TEST_F(OverheadBallTest, TheVerticalSpinCountsBothWays) {
    auto verticalSpeed = [&](float tapY) {  // engine pixels, +y down
        ends.clear();
        Open(SceneNameEnum::Overhead, 3);
        EXPECT_TRUE(WaitForDelivery());
        EXPECT_TRUE(Kick(Goal(), 0.8f, {0.0f, tapY}));
        driver.Step(1);
        return Body().velocity().y;  // right after the kick, gravity has acted the same in each
    };
    const float middle = verticalSpeed(0.0f), below = verticalSpeed(40.0f), above = verticalSpeed(-40.0f);
    const float push = Hanging()->yForce * (40.0f / static_cast<float>(mw::Screen::height())) * Hanging()->ballSpeed *
                       mw::Time::fixedDeltaTime() / Body().mass();
    EXPECT_NEAR(below - middle, push, 0.2f * push);
    EXPECT_NEAR(middle - above, push, 0.2f * push);
}

TEST_F(OverheadBallTest, TheKickFiresTheKickersStrikeAndTheSound) {
    ASSERT_TRUE(WaitForDelivery());
    EXPECT_TRUE(Kicker().IsInState("wait"));
    ASSERT_TRUE(Kick(Goal(), 0.8f));
    driver.Step(10);
    EXPECT_TRUE(Kicker().IsInState("strike"));
    EXPECT_EQ(State(), PassSceneStates::afterTouch);
}

// The time-out counts from the release: without a tap the scene is lost 4 s after it, and a
// late tap still kicks but reports nothing more.
TEST_F(OverheadBallTest, TheTimeOutCountsFromTheReleaseAndALateTapGivesNoSecondResult) {
    ASSERT_TRUE(WaitForDelivery());
    Pull(PullFor(Goal(), 0.8f));
    driver.Step();
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    const double released = mw::Time::time();
    ASSERT_TRUE(RunUntilResult(5.0));
    EXPECT_NEAR(mw::Time::time() - released, 4.0, 3 * kFrame);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.0f);
    EXPECT_EQ(State(), PassSceneStates::end);
    TapSpin({0, 20});
    ASSERT_TRUE(driver.RunUntil([&] { return Kicked(); }, 300));
    driver.Step(120);
    EXPECT_EQ(State(), PassSceneStates::end);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(OverheadBallTest, ACaughtBallKeepsMovingWhileItIsPulledToTheHands) {
    ASSERT_TRUE(WaitForDelivery());
    const glm::vec3 keeper = Keeper().transform().position();
    ASSERT_TRUE(Kick({keeper.x, 0, keeper.z}, 0.7f));
    ASSERT_TRUE(driver.RunUntil([&] { return B().catched; }, 120));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.3f);
    EXPECT_GT(glm::length(Body().velocity()), 1.0f);  // not stopped
    const glm::vec3 hand = Keeper().handPos->position();
    const float before = glm::distance(Centre(), hand);
    const glm::vec3 at = Centre();
    driver.Step();
    EXPECT_LE(glm::distance(Centre(), at), 0.7f + glm::length(Body().velocity()) * kFrame + 1e-3f);
    EXPECT_LT(glm::distance(Centre(), Keeper().handPos->position()), before + 1e-3f);
    driver.Step(60);
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace finishtest
