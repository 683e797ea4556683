// The shoot scene played through injected pointer input: its layout, a goal, a keeper catch, the
// ball out of the camera's view and out of the pitch, and one result however many end paths fire.
#include "KickSceneFixture.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "game/scenes/kick/ShootScene.h"
#include "game/scenes/kick/ShootSceneCreator.h"

using namespace kickscenetest;

namespace {

class ShootSceneTest : public KickSceneFixture {
protected:
    void Open(uint64_t seed) { OpenScene(SceneNameEnum::Shoot, seed); }
    // Takes the opponents off the pitch, so a test is about the goal and the keeper alone.
    void ClearOpponents() {
        for (NPCController* npc : Footballers(NPCTYPE::opponent)) mw::DestroyImmediate(npc->gameObject());
    }
};

TEST_F(ShootSceneTest, LayoutOverSeeds) {
    const ShootSceneTuning tuning;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Open(seed);
        const glm::vec3 ball = Ball().transform().position();
        EXPECT_GE(ball.x, tuning.minX);
        EXPECT_LE(ball.x, tuning.maxX);
        EXPECT_GE(ball.z, tuning.minZ);
        EXPECT_LE(ball.z, tuning.maxZ);
        EXPECT_FLOAT_EQ(Cam().transform().position().x, 0.4f * ball.x);
        EXPECT_FLOAT_EQ(Cam().transform().position().z, -27.0f);
        const auto opponents = Footballers(NPCTYPE::opponent);
        EXPECT_TRUE(Footballers(NPCTYPE::teammate).empty());
        // The lane defenders (1 or 2) plus at most 13 far and 13 down the ball's line.
        EXPECT_GE(opponents.size(), 1u) << seed;
        EXPECT_LE(opponents.size(), 28u) << seed;
        // The first one stands between the ball and the keeper, one or two units off the line.
        const glm::vec3 lane = opponents.front()->transform().position();
        const glm::vec3 keeper = Keeper()->transform().position();
        EXPECT_GT(lane.z, ball.z) << seed;
        EXPECT_LT(lane.z, keeper.z) << seed;
        EXPECT_NEAR(Keeper()->transform().position().x, 0.165f * ball.x, 1e-4f);
        EXPECT_EQ(State(), PassSceneStates::wait);
    }
}

TEST_F(ShootSceneTest, StraightShotAtTheKeeperIsCaught) {
    Open(3);
    ClearOpponents();
    const glm::vec3 keeper = Keeper()->transform().position();
    ASSERT_TRUE(Kick({keeper.x, 0.0f, keeper.z}, 0.8f));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.3f);
    EXPECT_TRUE(Keeper()->cathed);
    EXPECT_TRUE(Ball().catched);
    EXPECT_EQ(State(), PassSceneStates::end);
    // He holds it: it is carried to his hands and stays there.
    driver.Step(30);
    EXPECT_LT(glm::distance(Ball().Centre(), Keeper()->handPos->position()), 0.05f);
    driver.RunFor(3.0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ShootSceneTest, ShotBentAwayFromTheKeeperIsAGoal) {
    // Struck just left of the keeper with a touch right of the small ball's middle, the shot
    // bends on towards -x and curls in inside the far post, past his dive.
    Open(3);
    ClearOpponents();
    ASSERT_TRUE(Kick({-1.5f, 0.0f, GoalLineZ()}, 1.0f, {22.0f, 0.0f}));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 1);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.5f);
    EXPECT_FALSE(Keeper()->cathed);
    // The ball dies in the net and never leaves it.
    driver.RunFor(2.0);
    EXPECT_GT(Ball().transform().position().z, GoalLineZ());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ShootSceneTest, TheShotStandsStillWhileTheWindowIsAwayAndGoesOnWhereItWas) {
    // The bent shot that is a goal when nothing interrupts it.
    Open(3);
    ClearOpponents();
    ASSERT_TRUE(Kick({-1.5f, 0.0f, GoalLineZ()}, 1.0f, {22.0f, 0.0f}));
    const glm::vec3 before = Ball().transform().position();
    driver.Step(6);  // in flight
    driver.SetFocus(false);
    const glm::vec3 flying = Ball().transform().position();
    const glm::vec3 keeper = Keeper()->transform().position();
    driver.RunFor(3.0);  // long enough for the whole shot
    EXPECT_EQ(Ball().transform().position(), flying);
    EXPECT_EQ(Keeper()->transform().position(), keeper);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(mw::Audio::paused());

    // Back: the same shot goes on, into the net as it would have.
    driver.SetFocus(true);
    EXPECT_FALSE(mw::Audio::paused());
    driver.Step(3);
    EXPECT_GT(glm::distance(Ball().transform().position(), flying), 0.0f);
    EXPECT_GT(glm::distance(flying, before), 0.0f);
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 1);
}

TEST_F(ShootSceneTest, ShotFarWideLeavesTheViewAsAMiss) {
    Open(5);
    ClearOpponents();
    const glm::vec3 ball = Ball().transform().position();
    glm::vec3 at;
    Manager().onSceneEnded.AddListener([&](int, float) { at = Ball().transform().position(); });
    ASSERT_TRUE(Kick({ball.x - 30.0f, 0.0f, ball.z + 6.0f}, 1.0f));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.0f);
    EXPECT_GT(at.x, -30.0f) << "the view, not the touchline, ended it";
    EXPECT_FALSE(Cam().IsVisible(Ball().transform().position()));
}

TEST_F(ShootSceneTest, ShotBesideThePostGoesOutOverTheGoalLine) {
    Open(3);
    ClearOpponents();
    glm::vec3 at;
    Manager().onSceneEnded.AddListener([&](int, float) { at = Ball().transform().position(); });
    ASSERT_TRUE(Kick({6.5f, 0.0f, GoalLineZ()}, 1.0f));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.0f);
    EXPECT_GT(at.z, GoalLineZ()) << "over the goal line";
    EXPECT_GT(at.x, 3.7f) << "beside the goal";
    EXPECT_TRUE(Cam().IsVisible(at)) << "still in sight: the pitch's edge ended it";
}

TEST_F(ShootSceneTest, BeforeTheKickTheBallMayLeaveTheViewWithoutAResult) {
    Open(3);
    Ball().transform().SetPosition({0.0f, 0.0f, -40.0f});  // behind the camera
    driver.Step(10);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(State(), PassSceneStates::wait);
}

TEST_F(ShootSceneTest, KeeperAndGoalInOneStepGiveOneResult) {
    Open(3);
    ClearOpponents();
    // The keeper stands in the goal mouth and the ball appears there, in flight: his hands and
    // the goal both take it in the same physics step.
    PassSceneLevelManager::Instance()->state = PassSceneStates::afterTouch;
    const float g = GoalLineZ();
    Keeper()->transform().SetPosition({0.0f, 0.0f, g + 1.0f});
    Keeper()->cathed = false;
    mw::Rigidbody& rb = *Ball().rb;
    rb.SetIsKinematic(false);
    Ball().transform().SetPosition({0.0f, 0.8f, g + 1.0f});
    driver.Step(3);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(State(), PassSceneStates::end);
    driver.RunFor(2.0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ShootSceneTest, LateSpinTapAfterTheOutcomeLeavesTheSceneAtItsEnd) {
    Open(3);
    ClearOpponents();
    Pull(PullFor({0.0f, 0.0f, GoalLineZ()}, 0.8f));
    driver.Step(5);
    ASSERT_EQ(State(), PassSceneStates::spinStage);
    // The outcome is decided while the small ball is still flying (a boundary, say).
    PassSceneLevelManager::Instance()->state = PassSceneStates::end;
    TapSpin({0.0f, 0.0f});
    driver.RunFor(2.5);
    EXPECT_EQ(State(), PassSceneStates::end);
    EXPECT_TRUE(Ball().isForceApplied);
    EXPECT_TRUE(ends.empty()) << "whoever set the end reported it; the kick adds nothing";
}

}  // namespace
