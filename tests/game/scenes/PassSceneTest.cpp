// The pass scene: its layout over seeds (3 or 4 team-mates and as many opponents or one more,
// each opponent on the way to a team-mate), and passes played through injected pointer input:
// one that arrives, one cut out, one out of play.
#include "KickSceneFixture.h"
#include "game/scenes/kick/PassScene.h"

#include "engine/render/ParticleSystem.h"
#include "game/scenes/goal/CameraBoundry.h"
#include "game/scenes/kick/PassSceneCreator.h"
#include "game/scenes/kick/PassText.h"

#include <map>
#include <set>
#include <utility>

using namespace kickscenetest;

namespace {

class PassSceneTest : public KickSceneFixture {
protected:
    void Open(uint64_t seed) { OpenScene(SceneNameEnum::Pass, seed); }
    void Clear(NPCTYPE type) {
        for (NPCController* npc : Footballers(type)) mw::DestroyImmediate(npc->gameObject());
    }
    NPCController& Nearest(NPCTYPE type) {
        NPCController* best = nullptr;
        float d = 1e9f;
        for (NPCController* npc : Footballers(type)) {
            const float e = glm::distance(npc->transform().position(), Ball().transform().position());
            if (e < d) d = e, best = npc;
        }
        return *best;
    }
};

TEST_F(PassSceneTest, FootballerCountsOverSeeds) {
    std::set<std::pair<int, int>> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Open(seed);
        const int mates = static_cast<int>(Footballers(NPCTYPE::teammate).size());
        const int rivals = static_cast<int>(Footballers(NPCTYPE::opponent).size());
        EXPECT_EQ(mates, PassSceneCreator::currentTeammate) << seed;
        EXPECT_EQ(rivals, PassSceneCreator::currentOpponent) << seed;
        // What was drawn: 3 or 4, and as many or one more.
        EXPECT_TRUE(PassSceneCreator::teammate == 3 || PassSceneCreator::teammate == 4) << seed;
        EXPECT_GE(PassSceneCreator::opponent, PassSceneCreator::teammate);
        EXPECT_LE(PassSceneCreator::opponent, PassSceneCreator::teammate + 1);
        // Placed: what was drawn, unless 50 attempts were not enough.
        EXPECT_LE(mates, PassSceneCreator::teammate);
        EXPECT_LE(rivals, PassSceneCreator::opponent);
        if (mates == PassSceneCreator::teammate && rivals == PassSceneCreator::opponent) seen.insert({mates, rivals});
        // Team-mates wear the halo, opponents do not; every footballer stands idle, facing the ball.
        for (NPCController* npc : Footballers(NPCTYPE::teammate)) EXPECT_TRUE(npc->haloParent->activeSelf());
        for (NPCController* npc : Footballers(NPCTYPE::opponent)) EXPECT_FALSE(npc->haloParent);
        for (NPCController* npc : Footballers(NPCTYPE::teammate)) EXPECT_EQ(npc->state, STATE::wait);
    }
    const std::set<std::pair<int, int>> all{{3, 3}, {3, 4}, {4, 4}, {4, 5}};
    EXPECT_EQ(seen, all);
}

TEST_F(PassSceneTest, BallAndCameraPlacedInTheirAreas) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Open(seed);
        const glm::vec3 ball = Ball().transform().position();
        EXPECT_GE(ball.x, -34.0f);
        EXPECT_LE(ball.x, 34.0f);
        EXPECT_GE(ball.z, -68.0f);
        EXPECT_LE(ball.z, -24.9f);
        EXPECT_EQ(ball.y, 0.0f);
        const glm::vec3 cam = Cam().transform().position();
        EXPECT_LE(std::abs(cam.x), 27.0f) << seed;
        EXPECT_NEAR(cam.y, 12.0f, 1e-4f);
        // The camera stands behind the spot drawn before the last nudge of the ball.
        const float behind = -PassSceneTuning{}.cameraOffset.z;
        EXPECT_GE(ball.z - cam.z, behind - 2.0f - 1e-3f);
        EXPECT_LE(ball.z - cam.z, behind + 5.1f + 1e-3f);
    }
}

TEST_F(PassSceneTest, PassToAFreeTeamMateArrives) {
    Open(2);
    Clear(NPCTYPE::opponent);
    NPCController& mate = Nearest(NPCTYPE::teammate);
    ASSERT_TRUE(Kick(mate.transform().position(), 0.7f));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 1);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.2f);
    EXPECT_TRUE(mate.hasTakedBallMyself);
    EXPECT_TRUE(NpcManager::Instance()->hasTakenBall);
    EXPECT_EQ(State(), PassSceneStates::end);
    // The ball stops at his feet and the caption shows just in front of him.
    PassText& caption = *NpcManager::Instance()->passText;
    EXPECT_TRUE(caption.passText->enabled());
    const glm::vec3 p = mate.transform().position();
    EXPECT_NEAR(caption.transform().position().z, p.z - 3.0f, 1e-4f);
    EXPECT_NEAR(caption.transform().position().x, p.x, 1e-4f);
    EXPECT_TRUE(caption.effect->isPlaying());
    // No footballer runs any more.
    driver.Step(10);
    for (NPCController* npc : Footballers(NPCTYPE::teammate)) EXPECT_EQ(npc->state, STATE::wait);
    driver.RunFor(2.0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(PassSceneTest, WeakPassAtAnOpponentIsCutOut) {
    Open(2);
    NPCController& rival = Nearest(NPCTYPE::opponent);
    ASSERT_TRUE(Kick(rival.transform().position(), 0.4f));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.2f);
    EXPECT_TRUE(rival.hasTakedBallMyself);
    // He knocks it back the way it came.
    driver.Step(3);
    EXPECT_LT(Ball().rb->velocity().z, 0.0f);
    EXPECT_FALSE(Ball().keepSpin);
    driver.RunFor(2.0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(PassSceneTest, PassOverTheTouchlineIsOutOfPlay) {
    Open(4);
    Clear(NPCTYPE::opponent);
    Clear(NPCTYPE::teammate);
    // The ball a stride from the touchline, the camera settled over it.
    const glm::vec3 start = Ball().transform().position();
    const float side = start.x > 0 ? 1.0f : -1.0f;
    Ball().transform().SetPosition({side * 33.0f, 0.0f, start.z});
    Ball().Restart();  // aim from here
    driver.Step(120);
    ASSERT_TRUE(Cam().IsVisible(Ball().Centre()));
    glm::vec3 at{0.0f};
    Manager().onSceneEnded.AddListener([&](int, float) { at = Ball().transform().position(); });
    ASSERT_TRUE(Kick({side * 60.0f, 0.0f, start.z + 3.0f}, 0.8f));
    ASSERT_TRUE(RunUntilResult());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.0f);
    EXPECT_GT(std::abs(at.x), 34.0f) << "the line ended it";
}

TEST_F(PassSceneTest, PassToNobodyTimesOut) {
    Open(4);
    Clear(NPCTYPE::opponent);
    Clear(NPCTYPE::teammate);
    const glm::vec3 ball = Ball().transform().position();
    ASSERT_TRUE(Kick({ball.x, 0.0f, ball.z + 10.0f}, 0.3f));
    const double kicked = mw::Time::time();
    ASSERT_TRUE(RunUntilResult(8.0));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 0);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.0f);
    EXPECT_NEAR(mw::Time::time() - kicked, 4.0, 0.1);
}

TEST_F(PassSceneTest, MateAndOpponentInOneStepGiveOneResult) {
    Open(2);
    NPCController& mate = Nearest(NPCTYPE::teammate);
    NPCController& rival = Nearest(NPCTYPE::opponent);
    // Both stand where the ball is: their reach volumes take it in the same physics step.
    const glm::vec3 spot = Ball().transform().position() + glm::vec3(0, 0, 3.0f);
    mate.transform().SetPosition(spot + glm::vec3(0.2f, 0, 0));
    rival.transform().SetPosition(spot - glm::vec3(0.2f, 0, 0));
    PassSceneLevelManager::Instance()->state = PassSceneStates::afterTouch;
    Ball().transform().SetPosition(spot);
    driver.Step(3);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(mate.hasTakedBallMyself, rival.hasTakedBallMyself) << "the first one handled decides";
    EXPECT_EQ(ends[0].result, mate.hasTakedBallMyself ? 1 : 0);
    driver.RunFor(2.0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(PassSceneTest, FootballersRunAtTheBallOnlyOnceItIsInPlay) {
    Open(2);
    // The ball is put where he is, which the camera need not see.
    mw::GameObject::Find("CameraBoundry")->GetComponent<CameraBoundry>()->SetEnabled(false);
    NPCController& rival = Nearest(NPCTYPE::opponent);
    // Within his reach while it is still being aimed: he waits.
    const glm::vec3 near = rival.transform().position() + glm::vec3(1.3f, 0, -1.3f);
    Ball().transform().SetPosition(near);
    driver.Step(5);
    EXPECT_EQ(rival.state, STATE::wait);
    // A ball exactly 4 units above him is out of his reach.
    Ball().transform().SetPosition(near + glm::vec3(0, 4.0f, 0));
    PassSceneLevelManager::Instance()->state = PassSceneStates::spinStage;
    driver.Step(2);
    EXPECT_EQ(rival.state, STATE::wait);
    // In the spin stage the ball stands still, yet he runs at it, and takes it.
    Ball().transform().SetPosition(near);
    driver.Step();
    EXPECT_EQ(rival.state, STATE::go);
    EXPECT_TRUE(rival.animator->GetBool("run"));
    ASSERT_TRUE(RunUntilResult(2.0));
    EXPECT_TRUE(rival.hasTakedBallMyself);
    EXPECT_EQ(ends[0].result, 0);
}

}  // namespace
