// The goal, the boundaries and the presentation pieces inside the real shoot scene, met by a
// ball that is only the ball interface: they react to any ball, and to nothing else.
#include "KickSceneFixture.h"
#include "StubBall.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/scenes/goal/BallFollower.h"
#include "game/scenes/goal/CameraBoundry.h"
#include "game/scenes/goal/CameraController.h"
#include "game/scenes/goal/GoalText.h"

using namespace kickscenetest;

namespace {

// Puts the scene straight into the afterTouch state, so no kick has to be played before a ball can
// score. With the opponents gone and the real ball and keeper moved away, whatever a test sends at
// the goal meets only the goal itself.
class GoalComponentsTest : public KickSceneFixture {
protected:
    void SetUp() override {
        KickSceneFixture::SetUp();
        OpenScene(SceneNameEnum::Shoot, 3);
        // Destroyed at once, so no opponent is left to touch a ball in the first frame a test
        // steps.
        for (NPCController* npc : Footballers(NPCTYPE::opponent)) mw::DestroyImmediate(npc->gameObject());
        // The real ball out of the way; the keeper far to one side.
        g = GoalLineZ();
        Ball().transform().SetPosition({0.0f, 0.0f, g - 24.0f});
        Keeper()->transform().SetPosition({-20.0f, 0.0f, g - 0.6f});
        Keeper()->enabled();
        // Set last, once the scene is open. The state decides whether a ball in the goal counts:
        // with end in its place the same kind of shot reports nothing, as a test below checks.
        PassSceneLevelManager::Instance()->state = PassSceneStates::afterTouch;
    }
    bool Playing(Sounds s) { return SoundManager::Instance()->IsPlaying(static_cast<int>(s)); }
    float g = 0.0f;  // the goal line
    GoalText& Caption() { return *mw::GameObject::Find("Goal text")->GetComponent<GoalText>(); }
};

// The ball has 1 unit to go at 15 units a second, about 0.07 s, so the ten frames take it over the
// line.
TEST_F(GoalComponentsTest, AnyBallIntoTheMouthIsAGoalWithCheerNetCaptionAndBurst) {
    StubBall& ball = StubBall::Create({1.0f, 1.0f, g - 1.0f});
    ball.GetComponent<mw::Rigidbody>()->SetVelocity({0.0f, 0.0f, 15.0f});
    driver.Step(10);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].result, 1);
    EXPECT_FLOAT_EQ(ends[0].wait, 1.5f);
    EXPECT_EQ(State(), PassSceneStates::end);
    EXPECT_TRUE(Playing(Sounds::Net));
    EXPECT_TRUE(Playing(Sounds::Cheer));
    EXPECT_TRUE(Caption().goalText->enabled());
    EXPECT_TRUE(mw::GameObject::Find("Goal burst")->GetComponent<mw::ParticleSystem>()->isPlaying());
    // The net stops it: it stays in the goal.
    driver.RunFor(1.0);
    // At least one, since the ball may touch the net more than once.
    EXPECT_GE(ball.stops, 1);
    // Unstopped, the ball would be some 14 units past the line after this second.
    EXPECT_LT(ball.transform().position().z, g + 2.1f);
    EXPECT_EQ(ends.size(), 1u);
    // The caption has grown to full size; its colour flashes for 7.5 s.
    EXPECT_NEAR(Caption().rectTransform->localScale().x, 1.0f, 0.05f);
}

// Speed and distance match the scoring shot, so it is the end state that keeps the result and the
// caption away.
TEST_F(GoalComponentsTest, BallInTheGoalAfterTheOutcomeScoresNothing) {
    PassSceneLevelManager::Instance()->state = PassSceneStates::end;
    StubBall& ball = StubBall::Create({0.0f, 1.0f, g - 1.0f});
    ball.GetComponent<mw::Rigidbody>()->SetVelocity({0.0f, 0.0f, 15.0f});
    driver.Step(10);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(Caption().goalText->enabled());
}

// The x of 3.72 lines the ball up with a post. The state is still afterTouch, so a wrongly counted
// goal would show up in ends.
TEST_F(GoalComponentsTest, PostStrikeRingsAndStopsTheBallWithoutAResult) {
    StubBall& ball = StubBall::Create({3.72f, 1.0f, g - 2.0f});
    ball.GetComponent<mw::Rigidbody>()->SetVelocity({0.0f, 0.0f, 12.0f});
    driver.Step(15);
    EXPECT_TRUE(Playing(Sounds::Post));
    EXPECT_GE(ball.stops, 1);
    EXPECT_TRUE(ends.empty());
}

TEST_F(GoalComponentsTest, OtherObjectsInTheMouthOrOverTheLineAreIgnored) {
    auto& box = mw::GameObject::Create("Crate");
    box.transform().SetPosition({0.0f, 1.0f, g - 1.0f});
    auto& rb = box.AddComponent<mw::Rigidbody>();
    rb.SetUseGravity(false);
    box.AddComponent<mw::SphereCollider>().SetRadius(0.2f);
    rb.SetVelocity({0.0f, 0.0f, 15.0f});
    driver.Step(15);
    // Well outside the post at about 3.72, so this tries the line beside the goal and not the
    // mouth.
    box.transform().SetPosition({10.0f, 1.0f, g - 1.0f});
    driver.Step(15);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(State(), PassSceneStates::afterTouch);
}

TEST_F(GoalComponentsTest, CameraBoundaryTestsTheBallsCentreAgainstTheView) {
    CameraBoundry& boundary = *mw::GameObject::Find("CameraBoundry")->GetComponent<CameraBoundry>();
    const glm::vec3 cam = Cam().transform().position();
    Ball().transform().SetPosition({cam.x, 0.0f, cam.z + 8.0f});
    EXPECT_TRUE(boundary.IsTargetVisible());
    // A point behind a camera can still project inside the picture, so depth has to count as well
    // as screen position.
    Ball().transform().SetPosition({cam.x, 0.0f, cam.z - 1.0f});  // behind the camera
    EXPECT_FALSE(boundary.IsTargetVisible());
    // In front of the camera this time, but 200 across for 8 ahead, nearly 88 degrees to the side.
    Ball().transform().SetPosition({cam.x + 200.0f, 0.0f, cam.z + 8.0f});
    EXPECT_FALSE(boundary.IsTargetVisible());
}

TEST_F(GoalComponentsTest, BallFollowerIsTheBallsGroundPoint) {
    BallFollower& follower = *mw::GameObject::Find("BallFollower")->GetComponent<BallFollower>();
    // Kinematic, so gravity cannot shift the ball during the step and the exact comparison holds.
    Ball().rb->SetIsKinematic(true);
    Ball().transform().SetPosition({2.0f, 3.5f, -10.0f});
    driver.Step();
    EXPECT_EQ(follower.transform().position(), glm::vec3(2.0f, 0.0f, -10.0f));
}

// The velocity v is passed back in on every call and carries the spring's motion from frame to
// frame.
TEST(CameraFollow, SpringClosesOnTheTargetWithoutOvershoot) {
    glm::vec3 v{0.0f};
    glm::vec3 p{0.0f};
    const glm::vec3 target{10.0f, 0.0f, 0.0f};
    float last = 0.0f;
    for (int i = 0; i < 120; ++i) {
        p = CameraController::SmoothDamp(p, target, v, 0.3f, 1.0f / 60.0f);
        EXPECT_GE(p.x, last);
        EXPECT_LE(p.x, 10.0f);
        last = p.x;
    }
    EXPECT_NEAR(p.x, 10.0f, 0.01f);  // two seconds: long settled
    // After one smoothing time it has covered most of the way, not all of it.
    v = glm::vec3(0.0f);
    // Position and velocity both start again from rest; a leftover velocity would spoil the
    // measurement.
    p = glm::vec3(0.0f);
    // 18 frames of 1/60 s make 0.3 s, exactly the smoothing time.
    for (int i = 0; i < 18; ++i) p = CameraController::SmoothDamp(p, target, v, 0.3f, 1.0f / 60.0f);
    EXPECT_GT(p.x, 5.0f);
    EXPECT_LT(p.x, 9.5f);
}

}  // namespace
