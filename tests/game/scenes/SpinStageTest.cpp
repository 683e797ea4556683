// The spin stage played through the test kick scene: the small ball's launch and bounces, the
// tap on it in its own view, the tap mark, the end of the stage and the spin it hands the kick.
#include "KickBallFixture.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/kick/Effect.h"

#include <cmath>

using namespace kicktest;

namespace {

class SpinStageTest : public KickBallFixture {};

// Where the spin tap lands relative to the small ball's middle, in engine pixels (+y down),
// and what the kick does with it (the kick goes straight along +z).
struct TapCase {
    const char* name;
    glm::vec2 offset;
    int bend;  // sign of the sideways velocity after the kick: + towards +x
    bool lift;
};

class SpinTapTable : public KickBallFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(SpinTapTable, TapBecomesBendAndLift) {
    const TapCase c = GetParam();
    // Without ground the first step after the kick shows the lift; the middle tap is the reference.
    auto kick = [&](glm::vec2 offset, float& liftVelocity, float& sideVelocity) {
        OpenKickScene(false);
        Kick(0.0f, -0.8f, offset, 0);
        ASSERT_TRUE(driver.RunUntil([&] { return glm::length(Ball().rb->velocity()) > 1.0f; }, 10));
        liftVelocity = Ball().rb->velocity().y;
        driver.Step(30);
        sideVelocity = Ball().rb->velocity().x;
    };
    float midLift = 0, midSide = 0, lift = 0, side = 0;
    kick({0.0f, 0.0f}, midLift, midSide);
    kick(c.offset, lift, side);
    const float w = static_cast<float>(mw::Screen::width());
    EXPECT_NEAR(Spin().spinDirection.x, c.offset.x, 1e-2f) << c.name;
    EXPECT_NEAR(Spin().spinDirection.y, -c.offset.y, 1e-2f) << c.name;
    EXPECT_NEAR(Ball().xSpin, Ball().spinDegree * c.offset.x / w, 1e-3f) << c.name;
    EXPECT_NEAR(midSide, 0.0f, 1e-3f);
    if (c.bend == 0) {
        EXPECT_NEAR(side, 0.0f, 1e-3f) << c.name;
    }
    if (c.bend > 0) {
        EXPECT_GT(side, 0.05f) << c.name;
    }
    if (c.bend < 0) {
        EXPECT_LT(side, -0.05f) << c.name;
    }
    if (c.lift) {
        EXPECT_GT(lift - midLift, 1e-4f) << c.name;
    } else {
        EXPECT_NEAR(lift, midLift, 1e-6f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Taps, SpinTapTable,
                         ::testing::Values(TapCase{"middle", {0, 0}, 0, false}, TapCase{"left", {-25, 0}, +1, false},
                                           TapCase{"right", {25, 0}, -1, false}, TapCase{"below", {0, 25}, 0, true},
                                           TapCase{"above", {0, -25}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinStageTest, BeforeTheStageTheSmallBallIsUnseenAndAtRest) {
    OpenKickScene();
    EXPECT_FALSE(Rig().spinCamera->enabled());
    EXPECT_FALSE(Spin().spriteRenderer->enabled());
    EXPECT_FALSE(Spin().background->activeSelf());
    EXPECT_FLOAT_EQ(Spin().rb->gravityScale(), 0.0f);
    const glm::vec3 p = Spin().transform().position();
    driver.Step(30);
    EXPECT_EQ(Spin().transform().position(), p);
}

TEST_F(SpinStageTest, StartCornerFollowsTheDraw) {
    OpenKickScene();
    SpinController& s = Spin();
    int seen[4] = {0, 0, 0, 0};
    for (int i = 0; i < 60; ++i) {
        s.AdjustRandomPosition();
        const glm::vec3 p = s.transform().position();
        ++seen[s.randomLeftOrRight];
        switch (s.randomLeftOrRight) {
            case 0: EXPECT_FLOAT_EQ(p.x, s.minX); break;
            case 1: EXPECT_FLOAT_EQ(p.x, s.maxX); break;
            default:
                EXPECT_FLOAT_EQ(p.x, s.minX);
                EXPECT_FLOAT_EQ(p.y, s.minY);
        }
        EXPECT_GE(p.y, s.minY);
        EXPECT_LE(p.y, s.maxY);
    }
    for (int k = 0; k < 4; ++k) EXPECT_GT(seen[k], 0) << k;
}

struct LaunchCase {
    float x;
    int push;  // sign of the launch along x
};

class SpinLaunchTable : public KickBallFixture, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(SpinLaunchTable, LaunchPushesInwardsFromTheSidesOnly) {
    const LaunchCase c = GetParam();
    OpenKickScene();
    SpinController& s = Spin();
    s.transform().SetPosition({c.x, 0.0f, s.transform().position().z});
    driver.Step();
    const float before = s.speed;
    s.ForceBall();
    driver.Step(3);
    const float vx = s.rb->velocity().x;
    EXPECT_NEAR(s.rotateSpeed, (c.push < 0 ? 1.0f : c.push > 0 ? -1.0f : 1.0f) * s.speed * 0.21f, 1e-4f);
    EXPECT_GE(s.speed - before, -60.0f);
    EXPECT_LE(s.speed - before, 29.0f);
    if (c.push == 0) {
        EXPECT_FLOAT_EQ(vx, 0.0f);
    }
    if (c.push > 0) {
        EXPECT_GT(vx, 0.5f);
    }
    if (c.push < 0) {
        EXPECT_LT(vx, -0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, SpinLaunchTable,
                         ::testing::Values(LaunchCase{-1.7f, +1}, LaunchCase{-1.4f, 0}, LaunchCase{0.0f, 0},
                                           LaunchCase{1.4f, 0}, LaunchCase{1.7f, -1}));

TEST_F(SpinStageTest, EachBounceTurnsTheBallFifteenPercentFaster) {
    OpenKickScene();
    DragAndRelease(0.0f, -0.6f);
    const float launched = std::abs(Spin().rotateSpeed);
    ASSERT_GT(launched, 0.0f);
    driver.RunFor(6.0);  // it crosses the view and bounces off the walls and the floor
    const float bounces = std::log(std::abs(Spin().rotateSpeed) / launched) / std::log(1.15f);
    EXPECT_GE(bounces, 0.99f);
    EXPECT_NEAR(bounces, std::round(bounces), 1e-2f);
}

TEST_F(SpinStageTest, OnlyAFirstTapOnTheBallCounts) {
    OpenKickScene();
    DragAndRelease(0.0f, -0.6f);
    driver.Step(10);
    // A tap on the view beside the ball is no tap on it.
    driver.Tap(SpinBallScreen() + glm::vec2(200.0f, 0.0f));
    EXPECT_FALSE(Spin().touched);
    TapSpinBall({8.0f, 4.0f});
    ASSERT_TRUE(Spin().touched);
    const glm::vec3 first = Spin().touchedScreenPosition;
    driver.Tap(SpinBallScreen() + glm::vec2(-10.0f, 0.0f));
    EXPECT_EQ(Spin().touchedScreenPosition, first);
    // Frozen where it was tapped.
    const glm::vec3 p = Spin().transform().position();
    driver.Step(20);
    EXPECT_EQ(Spin().transform().position(), p);
    EXPECT_TRUE(Spin().rb->freezeRotation());
}

TEST_F(SpinStageTest, StageEndsOneSecondAfterTheTapAndTheKickFollowsSixTenthsLater) {
    OpenKickScene();
    DragAndRelease(0.0f, -0.6f);
    EXPECT_TRUE(Rig().spinCamera->enabled());
    EXPECT_TRUE(Spin().background->activeSelf());
    EXPECT_TRUE(Spin().spriteRenderer->enabled());
    TapSpinBall({0.0f, 0.0f});
    const double tapped = mw::Time::time();
    ASSERT_TRUE(driver.RunUntil([&] { return !Rig().spinCamera->enabled(); }, 200));
    EXPECT_NEAR(mw::Time::time() - tapped, 1.0, 0.05);
    EXPECT_FALSE(Spin().gameObject().activeSelf());
    EXPECT_FALSE(Spin().background->activeSelf());
    EXPECT_TRUE(Cam().enabled());
    EXPECT_TRUE(Ball().afterActive);
    EXPECT_FALSE(Rig().effect->spriteRenderer.front()->enabled());
    const double stageEnd = mw::Time::time();
    ASSERT_TRUE(driver.RunUntil([&] { return Ball().isForceApplied; }, 200));
    EXPECT_NEAR(mw::Time::time() - stageEnd, 0.6, 0.05);
    EXPECT_EQ(State(), PassSceneStates::afterTouch);
}

TEST_F(SpinStageTest, TapMarkSwellsAndShrinksWhereTheBallWasTapped) {
    OpenKickScene();
    DragAndRelease(0.0f, -0.6f);
    driver.Step(10);
    TapSpinBall({12.0f, -6.0f});
    Effect& mark = *Rig().effect;
    const glm::vec3 p = mark.transform().position();
    const glm::vec3 ball = Spin().transform().position();
    EXPECT_TRUE(mark.spriteRenderer.front()->enabled());
    EXPECT_FLOAT_EQ(p.z, ball.z - 1.0f);
    // 12 pixels right and 6 up of the middle, in the view's units.
    const float unitsPerPixel = 2.0f * Rig().spinCamera->orthographicSize / static_cast<float>(mw::Screen::height());
    EXPECT_NEAR(p.x - ball.x, 12.0f * unitsPerPixel, 2.0f * unitsPerPixel);
    EXPECT_NEAR(p.y - ball.y, 6.0f * unitsPerPixel, 2.0f * unitsPerPixel);
    driver.RunFor(0.36);  // near the end of the first step
    EXPECT_NEAR(mark.transform().localScale().x, mark.MaxSize, 0.02f);
    driver.RunFor(0.5);
    EXPECT_NEAR(mark.transform().localScale().x, mark.MinSize, 1e-3f);
    EXPECT_NEAR(mark.transform().eulerAngles().z, 330.0f, 0.5f);
}

}  // namespace
