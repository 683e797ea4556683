// The three finishing scenes end by playing: a goal, a catch by the keeper and a miss, each
// reported once with its result and wait.
#include "OverheadSceneFixture.h"

#include "game/scenes/goal/GoalText.h"

namespace finishtest {
namespace {

// Plays each finishing scene from delivery to result through injected input, then checks the
// single ending it reports. A case pairs a scene and an aim with the expected result and wait; the
// aim becomes a ground point once the ball has arrived, and the fixture turns that point into a
// drag and a spin tap. A separate test opens the same scenes over a few seeds and checks only the
// starting layout.
enum class Aim { Goal, Keeper, Wide };

struct OutcomeCase {
    SceneNameEnum scene;
    Aim aim;
    int result;
    float wait;
};

class FinishOutcomeTest : public FinishSceneFixture, public ::testing::WithParamInterface<OutcomeCase> {
protected:
    // Reads the keeper's current position, so the scene must already be open. Only the direction
    // from the ball to the point matters, because the pull is rescaled to the chosen power. With
    // the keeper at x = 0.5 the goal aim is x = -3.3; at exactly 0 it is +3.3.
    glm::vec3 Target(Aim aim) {
        const glm::vec3 keeper = Keeper().transform().position();
        switch (aim) {
            case Aim::Goal: return {keeper.x > 0 ? -3.3f : 3.3f, 0.0f, 0.0f};  // the corner he is not at
            case Aim::Keeper: return {keeper.x, 0.0f, keeper.z};
            case Aim::Wide: return {9.0f, 0.0f, 0.0f};
        }
        return {};
    }
};

TEST_P(FinishOutcomeTest, EndsOnceWithItsResult) {
    const OutcomeCase c = GetParam();
    Open(c.scene, 1);
    ASSERT_TRUE(WaitForDelivery());
    ASSERT_TRUE(Kick(Target(c.aim), c.aim == Aim::Keeper ? 0.6f : 0.9f));
    // Taken at the strike, before the flight changes them; they serve only the failure trace.
    const glm::vec3 kickedAt = Centre(), v = Body().velocity(), keeperAt = Keeper().transform().position();
    ASSERT_TRUE(RunUntilResult(4.0));
    SCOPED_TRACE(::testing::Message() << "from " << kickedAt.x << "," << kickedAt.y << "," << kickedAt.z << " v " << v.x << ","
                                      << v.y << "," << v.z << " keeper " << keeperAt.x << " ball at end " << Centre().x << ","
                                      << Centre().y << "," << Centre().z);
    driver.Step(120);  // nothing else is reported afterwards
    // Fatal on purpose: the checks below index the first ending.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, c.result);
    EXPECT_FLOAT_EQ(ends[0].wait, c.wait);
    EXPECT_EQ(State(), PassSceneStates::end);
    if (c.aim == Aim::Keeper) {
        EXPECT_TRUE(Keeper().cathed);
        EXPECT_TRUE(Keeper().keeperAnimator->GetBool("tuttu"));
    }
    if (c.aim == Aim::Goal) {
        EXPECT_FALSE(Keeper().cathed);
    }
}

// A catch and a miss both give result 0, so the wait, 1.3 against 1.0, tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Scenes, FinishOutcomeTest,
    ::testing::Values(OutcomeCase{SceneNameEnum::Overhead, Aim::Goal, 1, 1.5f},
                      OutcomeCase{SceneNameEnum::Overhead, Aim::Keeper, 0, 1.3f},
                      OutcomeCase{SceneNameEnum::Overhead, Aim::Wide, 0, 1.0f},
                      OutcomeCase{SceneNameEnum::Head, Aim::Goal, 1, 1.5f},
                      OutcomeCase{SceneNameEnum::Head, Aim::Keeper, 0, 1.3f},
                      OutcomeCase{SceneNameEnum::Head, Aim::Wide, 0, 1.0f},
                      OutcomeCase{SceneNameEnum::Vole, Aim::Goal, 1, 1.5f},
                      OutcomeCase{SceneNameEnum::Vole, Aim::Keeper, 0, 1.3f},
                      OutcomeCase{SceneNameEnum::Vole, Aim::Wide, 0, 1.0f}));

// Where the player stands: inside his area, facing the goal, and the keeper on his line a
// fifth of the kick point's x across.
TEST_F(FinishSceneFixture, ThePlayerStandsInHisAreaFacingTheGoal) {
    for (SceneNameEnum s : {SceneNameEnum::Overhead, SceneNameEnum::Head, SceneNameEnum::Vole}) {
        const FinishSceneTuning t = s == SceneNameEnum::Overhead ? OverheadSceneTuning()
                                    : s == SceneNameEnum::Head   ? HeaderSceneTuning()
                                                                 : VolleySceneTuning();
        for (uint64_t seed : {1u, 2u, 9u}) {
            Open(s, seed);
            const mw::Transform& player = mw::GameObject::Find("Player")->transform();
            const glm::vec3 p = player.position();
            EXPECT_GE(p.x, t.minX);
            EXPECT_LE(p.x, t.maxX);
            EXPECT_GE(p.z, t.minZ);
            EXPECT_LE(p.z, t.maxZ);
            EXPECT_FLOAT_EQ(p.y, -0.3f);
            // The goal's middle is the origin; a dot product above 0.9999 allows roughly 0.8
            // degrees of error.
            const glm::vec3 toGoal = glm::normalize(glm::vec3(0.0f, 0.0f, 0.0f) - p);
            EXPECT_GT(glm::dot(player.forward(), toGoal), 0.9999f);
            // Measured from the kick point, not the player's root: a kick point at x = 5 puts the
            // keeper at x = 1.
            EXPECT_NEAR(Keeper().transform().position().x, 0.2f * KickPoint().position().x, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace finishtest
