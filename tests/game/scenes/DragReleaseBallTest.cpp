// The throw-in ball in its drill scene: held until it is armed 1.5 s after the start, aimed by
// a drag that must not go upwards, thrown once on release.
#include "SkillSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/scenes/finish/AlternativeSoccerBallController.h"
#include "game/scenes/finish/OnThrowInSoccerBall.h"

namespace {

class DragReleaseBallTest : public scenetest::SkillSceneFixture {
protected:
    void SetUp() override {
        SkillSceneFixture::SetUp();
        OpenScene(SceneNameEnum::ThrowIn, 4);
    }
    AlternativeSoccerBallController& B() {
        return *mw::GameObject::Find("Ball")->GetComponent<AlternativeSoccerBallController>();
    }
    mw::Camera& Cam() { return *B().mainCamera; }
    glm::vec2 Screen(const glm::vec3& w) { return glm::vec2(Cam().WorldToScreenPoint(w)); }
    // A pull in the plane facing the camera at the ball: `side` to the camera's right, `up` upwards.
    glm::vec3 PullPoint(float side, float up) {
        const mw::Transform& t = Cam().transform();
        return B().Centre() + t.right() * side + t.up() * up;
    }
    void DragTo(const glm::vec3& to) {
        driver.PointerDown(Screen(B().Centre()));
        driver.PointerMove(Screen(to));
        driver.Step();
    }
    void Release(const glm::vec3& at) {
        driver.PointerUp(Screen(at));
        driver.Step();
    }
};

TEST_F(DragReleaseBallTest, TheBallIsHeldAndArmedAfterOneAndAHalfSeconds) {
    EXPECT_NE(mw::GameObject::Find("Ball")->GetComponent<OnThrowInSoccerBall>(), nullptr);
    EXPECT_FALSE(B().armed());
    const glm::vec3 pull = PullPoint(0.3f, -0.8f);
    DragTo(pull);
    EXPECT_FALSE(B().canThrowUseable);
    Release(pull);
    EXPECT_FALSE(B().isForceApplied);  // not before it is armed
    driver.Step(30);
    const glm::vec3 held = B().Centre();
    EXPECT_LT(glm::distance(held, B().handPos->position()), 0.05f);
    ASSERT_TRUE(driver.RunUntil([&] { return B().armed(); }, 120));
    EXPECT_NEAR(mw::Time::time(), 1.5, 3 * kFrame);
    EXPECT_TRUE(B().rb->isKinematic());
    DragTo(PullPoint(0.3f, -0.8f));
    EXPECT_TRUE(B().canThrowUseable);
    EXPECT_TRUE(B().lineRenderer->enabled());
    EXPECT_TRUE(B().trianglePointer->activeSelf());
    Release(PullPoint(0.3f, -0.8f));
    EXPECT_TRUE(B().isForceApplied);
    EXPECT_FALSE(B().rb->isKinematic());
    EXPECT_FALSE(B().trianglePointer->activeSelf());
    EXPECT_FALSE(B().lineRenderer->enabled());
    driver.Step(3);
    const glm::vec3 v = B().rb->velocity();
    // Thrown away from the pull: the pull went down and to the camera's right.
    EXPECT_LT(glm::dot(glm::vec2(v.x, v.z), glm::vec2(Cam().transform().right().x, Cam().transform().right().z)), 0.0f);
    EXPECT_GT(glm::length(v), 3.0f);
    EXPECT_TRUE(ends.empty());  // the drill reports nothing
}

// A while after the throw the drill starts again with a fresh ball in the hands; without a
// throw it waits for ever.
TEST_F(DragReleaseBallTest, TheDrillStartsAgainThreeSecondsAfterTheThrowOnly) {
    ASSERT_TRUE(driver.RunUntil([&] { return B().armed(); }, 120));
    const glm::vec3 to = PullPoint(0.3f, -0.8f);
    DragTo(to);
    Release(to);
    ASSERT_TRUE(B().isForceApplied);
    const double thrownAt = mw::Time::time();
    const mw::Ref<AlternativeSoccerBallController> thrown(B());
    ASSERT_TRUE(driver.RunUntil([&] { return !thrown; }, 60 * 5));
    EXPECT_NEAR(mw::Time::time() - thrownAt, 3.0, 2 * kFrame);
    EXPECT_FALSE(B().isForceApplied);
    const mw::Ref<AlternativeSoccerBallController> fresh(B());
    driver.Step(60 * 5);
    EXPECT_TRUE(fresh);
}

struct NoThrowCase {
    const char* what;
    float side, up;
};

class DragReleaseNoThrowTest : public DragReleaseBallTest, public ::testing::WithParamInterface<NoThrowCase> {};

// An upward pull (0.2 or more above the ball) and a very short one show no aim and do not throw.
TEST_P(DragReleaseNoThrowTest, ShowsNoAimAndDoesNotThrow) {
    ASSERT_TRUE(driver.RunUntil([&] { return B().armed(); }, 120));
    const NoThrowCase c = GetParam();
    const glm::vec3 to = PullPoint(c.side, c.up);
    DragTo(to);
    driver.Step();
    EXPECT_FALSE(B().canThrowUseable) << c.what;
    EXPECT_FALSE(B().trianglePointer->activeSelf()) << c.what;
    EXPECT_EQ(B().lineRenderer->GetPosition(0), B().lineRenderer->GetPosition(1)) << c.what;
    Release(to);
    EXPECT_FALSE(B().isForceApplied) << c.what;
    EXPECT_TRUE(B().rb->isKinematic()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Pulls, DragReleaseNoThrowTest,
                         ::testing::Values(NoThrowCase{"upwards", 0.3f, 0.6f}, NoThrowCase{"straight up", 0.0f, 1.0f},
                                           NoThrowCase{"very short", 0.03f, -0.04f}));

// A pull longer than the limit throws like one of the limit's length in the same direction.
TEST_F(DragReleaseBallTest, ALongPullThrowsLikeTheLongestAim) {
    auto throwFor = [&](float scale) {
        OpenScene(SceneNameEnum::ThrowIn, 4);
        EXPECT_TRUE(driver.RunUntil([&] { return B().armed(); }, 120));
        const glm::vec3 to = PullPoint(0.5f * scale, -1.6f * scale);
        DragTo(to);
        Release(to);
        return B().forceVector;
    };
    const glm::vec3 longer = throwFor(3.0f), longest = throwFor(4.0f);
    EXPECT_NEAR(glm::length(longer), B().maximumForceVectorMag, 1e-3f);
    EXPECT_NEAR(glm::length(longest), B().maximumForceVectorMag, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(longer), glm::normalize(longest)), 0.9995f);
}

// The thrower turns to the aim and throws; a second release throws nothing more.
TEST_F(DragReleaseBallTest, TheThrowerTurnsToTheAimAndThrowsOnce) {
    ASSERT_TRUE(driver.RunUntil([&] { return B().armed(); }, 120));
    const glm::vec3 to = PullPoint(-0.6f, -0.9f);
    DragTo(to);
    const glm::vec3 face = glm::normalize(glm::vec3(-B().direction.x, 0.0f, -B().direction.z));
    EXPECT_GT(glm::dot(B().playerTransform->forward(), face), 0.999f);
    Release(to);
    driver.Step(20);
    EXPECT_TRUE(B().animator->IsInState("throw"));
    const glm::vec3 v = B().rb->velocity();
    DragTo(PullPoint(0.6f, -0.9f));
    Release(PullPoint(0.6f, -0.9f));
    driver.Step();
    // Only gravity and drag changed it.
    EXPECT_LT(glm::distance(glm::vec2(B().rb->velocity().x, B().rb->velocity().z), glm::vec2(v.x, v.z)), 0.3f);
}

}  // namespace

namespace {
// The drill is a scene that --scene can open, like the skill scenes.
TEST_F(DragReleaseBallTest, TheDrillCanBePractised) { EXPECT_TRUE(GameScenes::IsSkillScene(static_cast<int>(SceneNameEnum::ThrowIn))); }
}  // namespace
