// The kick ball played through the test kick scene with injected pointer input: the aim, the
// release into the spin stage, the kick, the flight and its time-out.
#include "KickBallFixture.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/scenes/kick/LineController.h"
#include "game/scenes/kick/TriangleController.h"

using namespace kicktest;

namespace {

class KickBallTest : public KickBallFixture {};

TEST_F(KickBallTest, ShortDragShowsNothingAndReleasesNothing) {
    OpenKickScene();
    // 0.2 units back: squared length 0.04, under the 0.05 a release needs.
    DragOnly(0.0f, -0.2f);
    driver.Step();
    EXPECT_NEAR(glm::length(Ball().forceVector), 0.2f, 1e-3f);
    EXPECT_FALSE(Ball().isForceAppliable);
    EXPECT_FALSE(Rig().pointer->activeSelf());
    const mw::LineRenderer& line = *Rig().line->lineRenderer;
    EXPECT_EQ(line.GetPosition(0), line.GetPosition(1));
    driver.PointerUp(AimScreen(0.0f, -0.2f));
    driver.Step(5);
    EXPECT_EQ(State(), PassSceneStates::wait);
    EXPECT_FALSE(Ball().isDirectionDetermined);
    EXPECT_FALSE(Rig().spinCamera->enabled());
    // The player can keep aiming: a longer pull is released.
    DragAndRelease(0.0f, -0.5f);
    EXPECT_EQ(State(), PassSceneStates::spinStage);
    EXPECT_TRUE(Rig().spinCamera->enabled());
}

TEST_F(KickBallTest, ValidDragDrawsAFlatLineWithThePointerAtItsEnd) {
    OpenKickScene();
    DragOnly(0.3f, -0.6f);
    driver.Step();
    const glm::vec3 f = Ball().forceVector;
    EXPECT_TRUE(Ball().isForceAppliable);
    EXPECT_TRUE(Rig().pointer->activeSelf());
    const mw::LineRenderer& line = *Rig().line->lineRenderer;
    const glm::vec3 a = line.GetPosition(0), b = line.GetPosition(1);
    EXPECT_FLOAT_EQ(a.y, b.y);  // never tilts, though the aim has a vertical part
    EXPECT_GT(std::abs(f.y), 0.1f);
    EXPECT_NEAR(b.x - a.x, f.x * Ball().lineMagnetude, 1e-4f);
    EXPECT_NEAR(b.z - a.z, f.z * Ball().lineMagnetude, 1e-4f);
    EXPECT_NEAR(glm::distance(Rig().pointer->transform().position(), b), 0.0f, 1e-4f);
    // The arrowhead's colour is the line's end colour.
    EXPECT_EQ(Rig().triangle->pointerMaterial->color(), line.endColor);
    driver.PointerUp(AimScreen(0.3f, -0.6f));
}

struct LimitCase {
    float right, up;
};

class KickBallLimitTest : public KickBallFixture, public ::testing::WithParamInterface<LimitCase> {
protected:
    // Kicks with a drag of `scale` × the case's direction and returns the ball's velocity
    // just after the kick step, in a scene without ground (nothing but gravity acts).
    glm::vec3 KickVelocity(float scale) {
        OpenKickScene(false);
        const LimitCase c = GetParam();
        DragAndRelease(c.right * scale, c.up * scale);
        driver.Step(10);
        TapSpinBall({0.0f, 0.0f});
        EXPECT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 300));
        driver.RunUntil([&] { return glm::length(Ball().rb->velocity()) > 1.0f; }, 10);
        glm::vec3 v = Ball().rb->velocity();
        v.y = 0.0f;  // gravity's share depends on the steps run
        return v;
    }
};

TEST_P(KickBallLimitTest, AnOverLongDragKicksLikeTheLimit) {
    const LimitCase c = GetParam();
    const float len = std::hypot(c.right, c.up);
    const glm::vec3 atLimit = KickVelocity(0.9f / len);
    const glm::vec3 longer = KickVelocity(3.0f / len);
    EXPECT_NEAR(glm::length(Ball().forceVector), 0.9f, 1e-4f);
    EXPECT_NEAR(longer.x, atLimit.x, 1e-3f);
    EXPECT_NEAR(longer.z, atLimit.z, 1e-3f);
    EXPECT_GT(glm::length(longer), 5.0f);
    // The line was at full power: no green left.
    EXPECT_NEAR(Rig().line->lineRenderer->endColor.g, 0.0f, 1e-4f);
    // The ball goes the opposite way from the drag.
    const glm::vec3 drag = AimWorld(c.right, c.up);
    EXPECT_LT(longer.x * drag.x + longer.z * drag.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Directions, KickBallLimitTest,
                         ::testing::Values(LimitCase{0.0f, -1.0f}, LimitCase{1.0f, 0.0f}, LimitCase{-0.6f, -0.8f},
                                           LimitCase{0.7f, 0.7f}));

TEST_F(KickBallTest, FullPullBackShotLeavesAtAboutTwentyFiveUnitsPerSecond) {
    OpenKickScene();
    Kick(0.0f, -3.0f, {0.0f, 0.0f}, 2);
    const float speed = glm::length(Ball().rb->velocity());
    EXPECT_GT(speed, 20.0f);
    EXPECT_LT(speed, 30.0f);
    EXPECT_GT(Ball().rb->velocity().z, 0.0f);
    // It runs along the ground like a driven shot: about 20 units in the first second.
    const glm::vec3 from = Ball().Centre();
    driver.RunFor(1.0);
    const float run = Ball().Centre().z - from.z;
    EXPECT_GT(run, 17.0f);
    EXPECT_LT(run, 26.0f);
    EXPECT_NEAR(Ball().Centre().y, Ball().centreHeight, 0.02f);  // on the grass, not through it
}

TEST_F(KickBallTest, TimeOutFourSecondsAfterTheKickGivesOneFailure) {
    OpenKickScene();
    Kick(0.0f, -0.6f, {0.0f, 0.0f}, 0);
    ASSERT_EQ(State(), PassSceneStates::afterTouch);
    driver.RunFor(3.9);
    EXPECT_TRUE(ends.empty());
    driver.RunFor(0.2);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.0f);
    EXPECT_EQ(State(), PassSceneStates::end);
    driver.RunFor(3.0);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(State(), PassSceneStates::end);
}

TEST_F(KickBallTest, StateNeverLeavesEnd) {
    OpenKickScene();
    Kick(0.0f, -0.6f, {0.0f, 0.0f}, 0);
    ASSERT_TRUE(driver.RunUntil([&] { return !ends.empty(); }, 400));
    PassSceneLevelManager& level = *PassSceneLevelManager::Instance();
    for (PassSceneStates s : {PassSceneStates::afterTouch, PassSceneStates::spinStage, PassSceneStates::wait}) {
        level.ChangeState(s);
        EXPECT_EQ(level.state, PassSceneStates::end);
    }
    // Another pull and release on the ball after the end: ignored, still end, still one result.
    DragAndRelease(0.0f, -0.6f);
    driver.RunFor(2.0);
    EXPECT_EQ(State(), PassSceneStates::end);
    EXPECT_FALSE(Rig().spinCamera->enabled());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(KickBallTest, ASecondReleaseIsIgnored) {
    OpenKickScene();
    DragAndRelease(0.0f, -0.6f);
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    const float launched = Spin().speed;
    const glm::vec3 firstAim = Ball().forceVector;
    // A second pull during the stage changes the aim (and so the kick) but starts nothing.
    DragAndRelease(0.4f, -0.4f);
    EXPECT_FLOAT_EQ(Spin().speed, launched);
    EXPECT_NE(Ball().forceVector, firstAim);
    EXPECT_FALSE(Rig().line->lineRenderer->enabled());
    TapSpinBall({0.0f, 0.0f});
    driver.RunFor(1.1);
    ASSERT_TRUE(Ball().afterActive);
    // And a release in the 0.6 s before the kick is ignored as well.
    DragAndRelease(0.0f, -0.8f);
    EXPECT_FALSE(Rig().spinCamera->enabled());
    EXPECT_FALSE(Rig().spinStage->transform().Find("SpinBall")->gameObject().activeSelf());
    ASSERT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 120));
    EXPECT_EQ(State(), PassSceneStates::afterTouch);
}

TEST_F(KickBallTest, LateSpinTapAfterTheSceneEndedStillGivesOneResult) {
    OpenKickScene();
    DragAndRelease(0.0f, -0.6f);
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    // The ball's own time-out end fires while the stage still waits for its tap.
    Ball().endSceneBcOfBallStop();
    ASSERT_EQ(ends.size(), 1u);
    TapSpinBall({10.0f, 0.0f});
    ASSERT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 200));
    EXPECT_EQ(State(), PassSceneStates::end);
    driver.RunFor(5.0);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(State(), PassSceneStates::end);
}

TEST_F(KickBallTest, KeeperPullsTheCaughtBallIntoHisHandsAtMostPointSevenAFrame) {
    OpenKickScene();
    mw::GameObject& hand = mw::GameObject::Create("Hand");
    hand.transform().SetPosition(Ball().Centre() + glm::vec3(1.2f, 0.0f, 1.6f));
    Ball().SetKeeperHandPos(&hand.transform());
    Ball().CatchTheBall();
    EXPECT_FALSE(Ball().keepSpin);
    const float start = glm::distance(Ball().Centre(), hand.transform().position());
    driver.Step();
    EXPECT_NEAR(glm::distance(Ball().Centre(), hand.transform().position()), start - 0.7f, 1e-3f);
    driver.Step(5);
    EXPECT_NEAR(glm::distance(Ball().Centre(), hand.transform().position()), 0.0f, 1e-4f);
    driver.Step(30);  // held: gravity does not pull it out of the hands
    EXPECT_NEAR(glm::distance(Ball().Centre(), hand.transform().position()), 0.0f, 1e-4f);
}

TEST_F(KickBallTest, RayPointLiesAheadAlongTheVelocity) {
    OpenKickScene();
    EXPECT_EQ(Ball().GetRayPoint(5.0f), Ball().Centre());  // at rest: the ball itself
    Kick(0.5f, -0.5f, {0.0f, 0.0f}, 2);
    const glm::vec3 v = Ball().rb->velocity();
    const glm::vec3 p = Ball().GetRayPoint(5.0f);
    EXPECT_NEAR(glm::distance(p, Ball().Centre()), 5.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(glm::normalize(p - Ball().Centre()), glm::normalize(v)), 1.0f, 1e-5f);
}

TEST_F(KickBallTest, ColliderShrinksBeforeTheKickAndTheBodyFliesOnlyOnceKicked) {
    OpenKickScene();
    EXPECT_FLOAT_EQ(Rig().collider->radius(), 0.3f);
    EXPECT_TRUE(Rig().body->isKinematic());
    DragAndRelease(0.0f, -0.6f);
    TapSpinBall({0.0f, 0.0f});
    driver.RunFor(1.05);
    ASSERT_TRUE(Ball().afterActive);
    EXPECT_FLOAT_EQ(Rig().collider->radius(), 0.15f);
    EXPECT_TRUE(Rig().pointer->activeSelf());  // shown again for the 0.6 s before the kick
    EXPECT_TRUE(Rig().body->isKinematic());
    ASSERT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 60));
    EXPECT_FALSE(Rig().pointer->activeSelf());
    EXPECT_FALSE(Rig().body->isKinematic());
    EXPECT_TRUE(Rig().body->useGravity());
}

TEST_F(KickBallTest, LineColourLosesGreenWithPower) {
    OpenKickScene();
    LineController& lc = *Rig().line;
    struct Case {
        float mag, green;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.45f, 0.5f}, Case{0.9f, 0.0f}, Case{std::sqrt(0.05f), 0.7515f}}) {
        lc.AdjustColor(c.mag, 0.9f);
        EXPECT_NEAR(lc.lineRenderer->endColor.g, c.green, 1e-3f) << c.mag;
        EXPECT_NEAR(lc.reversedRemappedG + lc.remapppedG, 1.0f, 1e-6f);
        // Red, blue and alpha stay as authored.
        EXPECT_FLOAT_EQ(lc.lineRenderer->endColor.r, KickRigTuning{}.lineEndColor.r);
        EXPECT_FLOAT_EQ(lc.lineRenderer->endColor.b, KickRigTuning{}.lineEndColor.b);
    }
    EXPECT_FLOAT_EQ(LineController::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
}

}  // namespace

namespace {

TEST_F(KickBallTest, BendStopsForGoodOnceTheBallIsStopped) {
    OpenKickScene();
    Kick(0.0f, -0.8f, {30.0f, 0.0f}, 20);
    ASSERT_LT(Ball().rb->velocity().x, -0.05f);  // bending away from the tap
    Ball().StopTheBall();
    EXPECT_EQ(Ball().rb->velocity(), glm::vec3(0.0f));
    // Fast again (a hand-back kick would do this): it flies straight.
    Ball().rb->SetVelocity({0.0f, 0.0f, 12.0f});
    driver.Step(30);
    EXPECT_NEAR(Ball().rb->velocity().x, 0.0f, 1e-4f);
}

TEST_F(KickBallTest, BendActsOnlyAboveThreeUnitsPerSecond) {
    OpenKickScene();
    Kick(0.0f, -0.8f, {30.0f, 0.0f}, 2);
    ASSERT_TRUE(Ball().keepSpin);
    struct Case {
        float speed;
        bool bends;
    };
    for (const Case c : {Case{2.9f, false}, Case{3.0f, false}, Case{3.2f, true}, Case{10.0f, true}}) {
        // Set between frames and looked at after one physics step (drag alone cannot push sideways).
        Ball().rb->SetVelocity({0.0f, 0.0f, c.speed});
        driver.RunUntil([&] { return Ball().rb->velocity().z < c.speed; }, 5);
        EXPECT_EQ(std::abs(Ball().rb->velocity().x) > 1e-5f, c.bends) << c.speed;
    }
}

TEST_F(KickBallTest, RestartAimsAgainFromWhereTheBallStoppedKeepingSpinOffAndTheClock) {
    OpenKickScene();
    Kick(0.0f, -0.8f, {20.0f, 0.0f}, 60);
    Ball().StopTheBall();
    const float clock = Ball().afterStopTiming;
    ASSERT_GT(clock, 0.9f);
    Ball().Restart();
    EXPECT_FALSE(Ball().isForceApplied);
    EXPECT_FALSE(Ball().afterActive);
    EXPECT_FALSE(Ball().isDirectionDetermined);
    EXPECT_FALSE(Ball().keepSpin);
    EXPECT_FLOAT_EQ(Ball().afterStopTiming, clock);
    EXPECT_EQ(Ball().forceVector, glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(Ball().startPosForForceVector, Ball().Centre()), 0.0f, 1e-5f);
    EXPECT_TRUE(Rig().line->lineRenderer->enabled());
}

TEST_F(KickBallTest, InterceptedBallIsKnockedBackTowardsTheKicker) {
    OpenKickScene();
    Kick(0.0f, -0.8f, {20.0f, 0.0f}, 10);
    Ball().ForceTheBall();
    EXPECT_FALSE(Ball().keepSpin);
    driver.Step(2);
    const glm::vec3 v = Ball().rb->velocity();
    EXPECT_LT(v.z, -10.0f);
    EXPECT_GT(v.z, -30.0f);
    EXPECT_GT(v.y, 0.0f);
}

TEST_F(KickBallTest, InterceptionBeforeTheKickStillKnocksTheBall) {
    OpenKickScene();
    DragAndRelease(0.0f, -0.6f);
    ASSERT_TRUE(Rig().body->isKinematic());  // resting through the spin stage
    Ball().ForceTheBall();
    driver.Step(2);
    EXPECT_LT(Ball().rb->velocity().z, -10.0f);
}

}  // namespace

namespace {

TEST_F(KickBallTest, MassCanBeChosenForTheCamerasPitch) {
    KickRigTuning tuning;
    tuning.fullPullBackSpeed = 22.0f;
    OpenKickScene(false, tuning);
    EXPECT_NEAR(Rig().body->mass(), KickMassForPullBackSpeed(Cam(), tuning, 22.0f), 1e-6f);
    DragAndRelease(0.0f, -3.0f);
    driver.Step(10);
    TapSpinBall({0.0f, 0.0f});
    ASSERT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 300));
    ASSERT_TRUE(driver.RunUntil([&] { return glm::length(Ball().rb->velocity()) > 1.0f; }, 10));
    const glm::vec3 v = Ball().rb->velocity();
    EXPECT_NEAR(glm::length(glm::vec2(v.x, v.z)), 22.0f, 0.3f);  // less one step of drag
}

}  // namespace
