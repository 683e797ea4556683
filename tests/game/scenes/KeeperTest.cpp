// The keeper through a small scene of his own: the real keeper, a ball that says where it is
// heading, and the shared scene state.
#include "StubBall.h"
#include "SkillSceneFixture.h"

#include "engine/render/Animator.h"
#include "game/scenes/goal/BallFollower.h"
#include "game/scenes/goal/GoalKeeperController.h"
#include "game/scenes/kick/KickScenePieces.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassSceneLevelManager.h"

using namespace kickscenetest;

namespace {

constexpr int kKeeperScene = 41;

struct KeeperScene {
    StubBall* ball = nullptr;
    GoalKeeperController* keeper = nullptr;
    PassSceneLevelManager* level = nullptr;
};

KeeperScene& Built() {
    static KeeperScene s;
    return s;
}

class KeeperTest : public scenetest::SkillSceneFixture {
protected:
    // The keeper on the line at the origin facing -z (speed 0 keeps him where he is, so a
    // decision is measured from where he starts), the ball at `ballAt`.
    void Open(const glm::vec3& ballAt, float keeperSpeed = 0.0f) {
        mw::SceneManager::Register(kKeeperScene, "KeeperTest", [ballAt, keeperSpeed] {
            KeeperScene& s = Built();
            s.level = &mw::GameObject::Create("Level").AddComponent<PassSceneLevelManager>();
            auto& npc = mw::GameObject::Create("Npc").AddComponent<NpcManager>();
            s.ball = &StubBall::Create(ballAt);
            auto& follower = mw::GameObject::Create("Follower").AddComponent<BallFollower>();
            follower.ball = &s.ball->transform();
            npc.ballFollowerTransform = &follower.transform();
            npc.ballTransform = &s.ball->transform();
            KickScenePieces::KeeperTuning tuning;
            tuning.position = {0, 0, 0};
            tuning.keeperSpeed = keeperSpeed;
            s.keeper = &KickScenePieces::CreateKeeper(nullptr, s.ball->gameObject(), tuning);
        });
        mw::SceneManager::LoadSceneNow(kKeeperScene);
    }
    GoalKeeperController& Keeper() { return *Built().keeper; }
    StubBall& Ball() { return *Built().ball; }
    mw::Animator& Anim() { return *Keeper().keeperAnimator; }
    // The ball frozen where it is (no physics push), heading for `rayPoint`.
    void Aim(const glm::vec3& rayPoint) { Ball().rayPoint = rayPoint; }
};

struct DiveCase {
    float predictedX;  // where the ball is heading, from the keeper's x
    float ballHeight;  // of the ball now, above the keeper's feet
    const char* state; // the keeper's animation after the decision
    bool frozen;       // a centre save holds him still
};

class KeeperDiveTable : public KeeperTest, public ::testing::WithParamInterface<DiveCase> {};

TEST_P(KeeperDiveTable, PredictedPointPicksDiveOrSave) {
    const DiveCase c = GetParam();
    Open({0.0f, c.ballHeight, -3.0f});
    Aim({c.predictedX, c.ballHeight, 0.0f});
    driver.Step();  // the first frame decides
    EXPECT_EQ(Keeper().dontMove, c.frozen) << "predicted x " << c.predictedX << " height " << c.ballHeight;
    EXPECT_FLOAT_EQ(Keeper().rayVectorX, c.predictedX);
    driver.Step(2);
    EXPECT_EQ(Anim().currentStateName(), c.state) << "predicted x " << c.predictedX << " height " << c.ballHeight;
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, KeeperDiveTable,
    ::testing::Values(DiveCase{0.0f, 0.5f, "orta", true},         // at him
                      DiveCase{0.9f, 0.5f, "orta", true},         // exactly 0.9 to +x: still a save
                      DiveCase{-0.9f, 0.5f, "orta", true},        // exactly 0.9 to -x
                      DiveCase{0.91f, 0.5f, "sag", false},    // "sag"
                      DiveCase{-0.91f, 0.5f, "sol", false},   // "sol"
                      DiveCase{3.0f, 1.5f, "sag", false},     // far to +x, any height
                      DiveCase{0.3f, 2.59f, "orta", true},        // just under the high save
                      DiveCase{0.3f, 2.6f, "ortaust", true},    // exactly 2.6: "ortaust"
                      DiveCase{-0.3f, 3.2f, "ortaust", true}));

TEST_F(KeeperTest, CentreSaveOnThePlusXSideSetsItsFlag) {
    Open({0.5f, 0.5f, -3.0f});
    Aim({0.2f, 0.5f, 0.0f});
    driver.Step(2);
    EXPECT_TRUE(Anim().GetBool("sagorta"));
    Open({-0.5f, 0.5f, -3.0f});
    Aim({-0.2f, 0.5f, 0.0f});
    driver.Step(2);
    EXPECT_FALSE(Anim().GetBool("sagorta"));
}

TEST_F(KeeperTest, StartsATouchTowardsTheBallsSide) {
    Open({6.0f, 0.0f, -20.0f});
    driver.Step();
    EXPECT_NEAR(Keeper().transform().position().x, 0.165f * 6.0f, 1e-5f);
}

TEST_F(KeeperTest, SlidesTowardsThePredictedPointAtHisSpeed) {
    Open({0.0f, 0.5f, -5.5f}, 5.0f);  // within 6, not yet within the dive distance
    Aim({4.0f, 0.5f, 0.0f});
    driver.Step();
    const float x0 = Keeper().transform().position().x;
    driver.Step(6);
    EXPECT_NEAR(Keeper().transform().position().x - x0, 5.0f * 6.0f * static_cast<float>(kFrame), 1e-3f);
    EXPECT_EQ(Anim().currentStateName(), "idle");
}

TEST_F(KeeperTest, ExactlySixAwayHeNeitherTracksNorTurns) {
    Open({0.0f, 0.0f, -6.0f}, 5.0f);
    Aim({3.0f, 0.0f, 0.0f});
    driver.Step();
    const glm::vec3 p = Keeper().transform().position();
    const glm::quat q = Keeper().transform().rotation();
    Ball().transform().SetPosition({3.6f, 0.0f, -4.8f});  // still exactly 6 away, now off to the side
    driver.Step(5);
    EXPECT_EQ(Keeper().transform().position(), p);
    EXPECT_EQ(Keeper().transform().rotation(), q);
}

TEST_F(KeeperTest, FarBallIsWatchedAndAPassedBallIgnored) {
    Open({5.0f, 0.0f, -20.0f}, 5.0f);
    driver.Step(2);
    // Looking at the ball's ground marker: his forward points at it.
    const glm::vec3 f = Keeper().transform().forward();
    const glm::vec3 toBall = glm::normalize(glm::vec3(5.0f, 0.0f, -20.0f) - Keeper().transform().position());
    EXPECT_GT(glm::dot(f, toBall), 0.999f);
    // Once the ball is behind his plane he no longer reacts.
    Ball().transform().SetPosition({2.0f, 0.5f, 1.0f});
    Aim({4.0f, 0.5f, 2.0f});
    const glm::vec3 p = Keeper().transform().position();
    driver.Step(5);
    EXPECT_EQ(Keeper().transform().position(), p);
    EXPECT_EQ(Anim().currentStateName(), "idle");
}

TEST_F(KeeperTest, CatchEndsTheSceneOnceAndHoldsTheBall) {
    Open({0.0f, 1.0f, -3.0f});
    Built().level->state = PassSceneStates::afterTouch;
    Ball().transform().SetPosition({0.0f, 1.0f, 0.0f});  // into his hands
    driver.Step(3);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.3f);
    EXPECT_TRUE(Keeper().cathed);
    EXPECT_TRUE(Anim().GetBool("tuttu"));
    EXPECT_EQ(Ball().catches, 1);
    EXPECT_EQ(Ball().hand, Keeper().handPos.get());
    EXPECT_EQ(Built().level->state, PassSceneStates::end);
}

TEST_F(KeeperTest, CatchAfterTheOutcomeHoldsTheBallButReportsNothing) {
    Open({0.0f, 1.0f, -3.0f});
    Built().level->state = PassSceneStates::end;
    Ball().transform().SetPosition({0.0f, 1.0f, 0.0f});
    driver.Step(3);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(Keeper().cathed);
    EXPECT_TRUE(Anim().GetBool("tuttu"));
    EXPECT_EQ(Ball().catches, 1);
}

}  // namespace
