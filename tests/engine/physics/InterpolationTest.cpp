/*
 * Checks where moving bodies are drawn in frames that fall between physics steps. Physics moves
 * the stepped pose, read through position() and rotation(), while renderPosition() and
 * renderMatrix() give the drawn pose, a blend of the last two steps. The tests advance the engine
 * frame by frame, note when the stepped pose changes and compare the drawn one with it. Poses set
 * by code and bodies no longer interpolated are drawn where they are, without a blend. Hook lets a
 * test act inside Update or FixedUpdate.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/Time.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace mw::test {
namespace {

// Frames of 1/60 s over steps of 0.02 s: a step on five frames out of six.
class InterpolationTest : public ::testing::Test {
protected:
    Engine engine;
    HeadlessDriver driver{engine, 1.0 / 60.0};

    Rigidbody& Ball(glm::vec3 at, bool kinematic = false) {
        GameObject& g = GameObject::Create("ball");
        g.transform().SetPosition(at);
        g.AddComponent<SphereCollider>().SetRadius(0.15f);
        Rigidbody& rb = g.AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetAngularDrag(0);
        rb.SetIsKinematic(kinematic);
        return rb;
    }
    // How far the frame is into the next step.
    static float Blend() { return static_cast<float>((Time::time() - Time::fixedTime()) / Time::fixedDeltaTime()); }
};

// Runs code of a test at one point of the frame.
class Hook : public Behaviour {
public:
    std::function<void()> update, fixedUpdate;
    void Update() override {
        if (update) update();
    }
    void FixedUpdate() override {
        if (fixedUpdate) fixedUpdate();
    }
};

TEST_F(InterpolationTest, BodiesAndWhatRidesOnThemAreDrawnBetweenTheLastTwoSteps) {
    Rigidbody& rb = Ball({0, 0.5f, 0});
    Transform& ball = rb.transform();
    GameObject& marker = GameObject::Create("marker", &ball);
    marker.transform().SetLocalPosition({0, 0, 1});
    driver.Step(3);
    rb.SetVelocity({6, 0, 2});
    rb.SetAngularVelocity({0, 3, 0});
    driver.Step(2);

    glm::vec3 before = ball.position(), now = ball.position();
    glm::quat turnedBefore = ball.rotation(), turned = ball.rotation();
    float lastDrawnX = ball.renderPosition().x;
    int framesWithoutStep = 0;
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        // The ball keeps moving from step to step, so an unchanged position means the frame had no
        // step.
        if (ball.position() != now) {
            before = now, turnedBefore = turned;
            now = ball.position(), turned = ball.rotation();
        } else {
            ++framesWithoutStep;
        }
        // Game code sees the stepped pose.
        EXPECT_EQ(ball.position(), rb.position());
        // A blend of 0 draws the older pose and 1 the newer, so drawing trails the stepped pose by
        // up to one step. With game time 0.1333 and fixed time 0.12 it is 0.0133 / 0.02 = 0.667.
        const float blend = Blend();
        const glm::vec3 drawn = ball.renderPosition();
        const glm::vec3 expected = glm::mix(before, now, blend);
        EXPECT_NEAR(glm::length(drawn - expected), 0.0f, 1e-4f) << "frame " << frame;
        // The marker rides 1 unit in front of the ball, so its drawn place depends on the blended
        // rotation as well; blending the marker's two positions in a straight line would cut the
        // arc.
        const glm::vec3 markerExpected = expected + glm::slerp(turnedBefore, turned, blend) * glm::vec3(0, 0, 1);
        EXPECT_NEAR(glm::length(marker.transform().renderPosition() - markerExpected), 0.0f, 1e-4f);
        EXPECT_GT(drawn.x, lastDrawnX) << "the ball moves on screen every frame";
        lastDrawnX = drawn.x;
    }
    EXPECT_EQ(framesWithoutStep, 5) << "one frame in six has no step";

    // Switched off, the body is drawn where it is.
    rb.SetInterpolate(false);
    driver.Step();
    EXPECT_EQ(ball.renderMatrix(), ball.localToWorldMatrix());
    EXPECT_EQ(marker.transform().renderMatrix(), marker.transform().localToWorldMatrix());
}

TEST_F(InterpolationTest, TwoDimensionalBodiesAreDrawnBetweenStepsToo) {
    GameObject& g = GameObject::Create("spinBall");
    // The depth of 7 lies outside the plane the 2D body moves in; comparing whole vectors below
    // shows that drawing keeps it.
    g.transform().SetPosition({0, 0, 7});
    g.AddComponent<CircleCollider2D>().SetRadius(0.3f);
    Rigidbody2D& rb = g.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    Hook& hook = g.AddComponent<Hook>();
    driver.Step(3);
    rb.SetVelocity({4, 1});
    rb.SetAngularVelocity(90);
    driver.Step(2);
    Transform& t = g.transform();
    glm::vec3 before = t.position(), now = t.position();
    for (int frame = 0; frame < 12; ++frame) {
        driver.Step();
        if (t.position() != now) before = now, now = t.position();
        EXPECT_NEAR(glm::length(t.renderPosition() - glm::mix(before, now, Blend())), 0.0f, 1e-4f) << frame;
    }
    // Put somewhere by code: drawn there at once.
    hook.update = [&] { t.SetPosition({-20, 0, 7}); hook.update = nullptr; };
    driver.Step();
    EXPECT_EQ(t.renderMatrix(), t.localToWorldMatrix());
    // A blend with the old place near the origin would show up as x above -19. The body's own
    // speed of 4 adds at most about 0.4 units in these six frames.
    for (int frame = 0; frame < 6; ++frame) {
        driver.Step();
        EXPECT_LT(t.renderPosition().x, -19.0f);
    }
}

// The first three write the transform from different points of the frame; the last asks the body
// to move there.
enum class Jump { SetInUpdate, SetInFixedUpdate, SetInContactHandler, MovePosition };

class Jumps : public InterpolationTest, public ::testing::WithParamInterface<Jump> {};

TEST_P(Jumps, APoseSetByCodeIsDrawnAtOnceWithoutStreaking) {
    const Jump how = GetParam();
    Rigidbody& rb = Ball({0, 0.5f, 0});
    Hook& hook = rb.gameObject().AddComponent<Hook>();
    const glm::vec3 spot{50, 0.5f, 0};
    // Set up before the ball gets its speed. The wall's near face is at x = 2.9, so the ball of
    // radius 0.15 touches it with its centre at 2.75.
    if (how == Jump::SetInContactHandler) {
        // A wall in the way; its contact puts the ball back on the spot.
        GameObject& wall = GameObject::Create("wall");
        wall.transform().SetPosition({3, 0.5f, 0});
        wall.AddComponent<BoxCollider>().SetSize({0.2f, 4, 4});
        Recorder& log = rb.gameObject().AddComponent<Recorder>();
        log.onCollision = [&](const Collision&) { rb.transform().SetPosition(spot); };
    }
    driver.Step(2);
    rb.SetVelocity({12, 0, 0});
    // Limits the hooks to one jump; repeated, it would hold the ball on the spot and hide how
    // later frames are drawn.
    bool asked = false;
    driver.Step(12);
    switch (how) {
        case Jump::SetInUpdate: hook.update = [&] { if (!asked) rb.transform().SetPosition(spot), asked = true; }; break;
        case Jump::SetInFixedUpdate:
            hook.fixedUpdate = [&] { if (!asked) rb.transform().SetPosition(spot), asked = true; };
            break;
        case Jump::MovePosition: hook.update = [&] { if (!asked) rb.MovePosition(spot), asked = true; }; break;
        case Jump::SetInContactHandler: break;
    }
    bool arrived = false;
    for (int frame = 0; frame < 40; ++frame) {
        driver.Step();
        const float x = rb.transform().position().x;
        const float drawnX = rb.transform().renderPosition().x;
        // Stays set once the spot is reached, since the jump need not show in the first frame of
        // this loop.
        if (x >= spot.x) arrived = true;
        if (arrived) {
            EXPECT_GE(drawnX, spot.x - 1e-3f) << "frame " << frame << ": drawn from where it was";
        }
        EXPECT_LE(drawnX, x + 1e-3f) << "never ahead of the stepped pose";
    }
    EXPECT_TRUE(arrived);
}

INSTANTIATE_TEST_SUITE_P(All, Jumps,
                         ::testing::Values(Jump::SetInUpdate, Jump::SetInFixedUpdate, Jump::SetInContactHandler,
                                           Jump::MovePosition));

TEST_F(InterpolationTest, KinematicBodiesBlendTheirStepMotionAndFollowOtherMovesAtOnce) {
    Rigidbody& walked = Ball({0, 0, 0}, true);   // moved in FixedUpdate: step motion
    Rigidbody& slid = Ball({0, 0, 5}, true);     // moved in Update: already smooth
    Hook& hook = walked.gameObject().AddComponent<Hook>();
    hook.fixedUpdate = [&] { walked.MovePosition(walked.transform().position() + glm::vec3(0.1f, 0, 0)); };
    hook.update = [&] { slid.transform().SetPosition(slid.transform().position() + glm::vec3(0.05f, 0, 0)); };
    driver.Step(5);
    float lastDrawnX = walked.transform().renderPosition().x;
    for (int frame = 0; frame < 24; ++frame) {
        driver.Step();
        const float drawnX = walked.transform().renderPosition().x;
        // Must hold in frames without a step too, where the stepped position stands still and the
        // blend alone moves the drawing.
        EXPECT_GT(drawnX, lastDrawnX) << "frame " << frame;
        EXPECT_LE(drawnX, walked.transform().position().x + 1e-4f);
        lastDrawnX = drawnX;
        // Placed afresh in every frame, so blending would make it lag; it is drawn exactly at its
        // transform.
        EXPECT_EQ(slid.transform().renderMatrix(), slid.transform().localToWorldMatrix());
    }
}

TEST_F(InterpolationTest, ABodyThatLeavesIsDrawnWhereItIs) {
    Rigidbody& rb = Ball({0, 0, 0});
    driver.Step(2);
    rb.SetVelocity({10, 0, 0});
    driver.Step(4);
    // Makes sure there is an offset to lose, as the checks after switching off would otherwise
    // prove nothing.
    ASSERT_TRUE(rb.transform().hasRenderOffset());
    rb.SetEnabled(false);
    // Read without another frame in between: disabling the body is enough to drop the offset.
    EXPECT_FALSE(rb.transform().hasRenderOffset());
    EXPECT_EQ(rb.transform().renderMatrix(), rb.transform().localToWorldMatrix());
}

}  // namespace
}  // namespace mw::test
