/*
 * Runs 2D bodies and volumes through a headless engine and checks what they do to their objects
 * and to contact handlers. Scenes are built with the shared fixture, stepped 0.02 s at a time, and
 * then read back through the transform, the body or a Recorder. Movement is checked both ways:
 * bodies drive their objects, and code that moves an object carries the body along. The point
 * queries near the end run without a step in between, so they have to pick up new, moved and
 * relayered volumes by themselves.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics2D.h"

namespace mw::test {
namespace {

class Physics2DTest : public PhysicsTest {};

TEST_F(Physics2DTest, GravityScaleAndForceActOverOneStep) {
    GameObject& g = Make("spinBall", {0, 0, 7});
    g.AddComponent<CircleCollider2D>().SetRadius(0.3f);
    Rigidbody2D& rb = g.AddComponent<Rigidbody2D>();
    rb.SetMass(0.5f);
    rb.SetGravityScale(0.0f);
    driver.Step(5);
    EXPECT_EQ(rb.velocity(), glm::vec2(0.0f)) << "at rest with no gravity";

    rb.SetGravityScale(0.1f);
    rb.AddForce({40.0f, 2.0f});
    driver.Step();
    // Velocity gained is force · dt / mass: 40 · 0.02 / 0.5 = 1.6 along x. Along y the force gives
    // 0.08 and the scaled gravity takes away 0.01962, leaving about 0.0604.
    EXPECT_NEAR(rb.velocity().x, 40.0f * 0.02f / 0.5f, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, 2.0f * 0.02f / 0.5f - 0.1f * 9.81f * 0.02f, 1e-5f);
    // A second step without another AddForce must leave x at 1.6; a force that stayed on the body
    // would make it 3.2.
    driver.Step();
    EXPECT_NEAR(rb.velocity().x, 40.0f * 0.02f / 0.5f, 1e-5f);
    EXPECT_NEAR(g.transform().position().z, 7.0f, 1e-6f) << "2D bodies leave z alone";
    EXPECT_GT(g.transform().position().x, 0.0f);

    rb.SetGravityScale(0.0f);
    // Both the gravity scale and the leftover velocity have to go, as either one alone would still
    // move the ball.
    rb.SetVelocity({0, 0});
    const glm::vec3 frozen = g.transform().position();
    driver.Step(5);
    EXPECT_NEAR(g.transform().position().y, frozen.y, 1e-6f);
}

TEST_F(Physics2DTest, ContactBeginsOncePerContact) {
    GameObject& floor = Make("floor", {0, -2, 0});
    EdgeCollider2D& edge = floor.AddComponent<EdgeCollider2D>();
    edge.SetPoints({{-5, 0}, {5, 0}});
    auto& floorLog = floor.AddComponent<Recorder>();
    GameObject& ball = Make("ball", {0, 0, 0});
    CircleCollider2D& circle = ball.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.25f);
    Rigidbody2D& rb = ball.AddComponent<Rigidbody2D>();
    auto& ballLog = ball.AddComponent<Recorder>();
    // The ball has to fall 1.75 before its lower edge reaches the line, which takes about 0.6 s or
    // 30 steps, so 100 steps include the landing and some rest on the floor.
    driver.Step(100);
    // Volumes rebuilt while they touch keep their contact.
    circle.SetRadius(0.26f);
    driver.Step(50);
    ASSERT_EQ(ballLog.collisions2D.size(), 1u);
    ASSERT_EQ(floorLog.collisions2D.size(), 1u);
    EXPECT_EQ(ballLog.collisions2D[0].collider, &edge);
    EXPECT_EQ(floorLog.collisions2D[0].rigidbody, &rb);
    // The normal in the ball's own log points from the floor towards the ball, and the relative
    // velocity is that of the ball coming down, so its y is negative.
    EXPECT_NEAR(ballLog.collisions2D[0].normal.y, 1.0f, 1e-3f);
    EXPECT_LT(ballLog.collisions2D[0].relativeVelocity.y, -3.0f);
    // Resting height follows the new radius: -2 + 0.26 = -1.74.
    EXPECT_NEAR(ball.transform().position().y, -1.74f, 0.03f);
}

TEST_F(Physics2DTest, RollingAlongAWallOfManySegmentsIsOneContact) {
    GameObject& floor = Make("floor", {0, -2, 0});
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-6, 0}, {-3, 0}, {-1, 0}, {0, 0}, {1, 0}, {3, 0}, {6, 0}});
    GameObject& ball = Make("ball", {-5, -1.74f, 0});
    ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    Rigidbody2D& rb = ball.AddComponent<Rigidbody2D>();
    auto& log = ball.AddComponent<Recorder>();
    driver.Step(10);
    // Even with no slowing, 5 units/s for 2 s ends at x = 5, short of the floor's end at 6, so the
    // ball cannot roll off and land again.
    rb.SetVelocity({5, 0});
    driver.Step(100);
    EXPECT_GT(ball.transform().position().x, 1.5f) << "rolled over the joints at -3, -1, 0 and 1";
    EXPECT_EQ(log.collisions2D.size(), 1u);
}

// The spin stage ends by switching its ball off; a handler may do that inside the contact.
TEST_F(Physics2DTest, SwitchingTheBallOffInsideItsContactIsSafe) {
    GameObject& floor = Make("floor", {0, -1, 0});
    floor.AddComponent<BoxCollider2D>().SetSize({10, 0.2f});
    auto& floorLog = floor.AddComponent<Recorder>();
    GameObject& ball = Make("ball", {0, 0, 0});
    ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    ball.AddComponent<Rigidbody2D>();
    auto& ballLog = ball.AddComponent<Recorder>();
    // The floor's handler runs before the ball's event is sent, which is why the ball's log stays
    // empty below.
    floorLog.onCollision2D = [&](const Collision2D&) { ball.SetActive(false); };
    driver.Step(60);
    EXPECT_EQ(floorLog.collisions2D.size(), 1u);
    EXPECT_TRUE(ballLog.collisions2D.empty()) << "switched off before its own event";
    // From the second landing on, ball and ballLog refer to destroyed objects, so the remaining
    // checks use only the floor's log and a lookup by name.
    floorLog.onCollision2D = [&](const Collision2D& c) { DestroyImmediate(*c.gameObject); };
    ball.transform().SetPosition({0, 0, 0});
    ball.SetActive(true);
    driver.Step(60);
    EXPECT_EQ(floorLog.collisions2D.size(), 2u) << "back on, it lands again";
    EXPECT_EQ(GameObject::Find("ball"), nullptr);
    // More steps after the destruction show that the world still runs without the body it was
    // touching.
    driver.Step(5);
}

TEST_F(Physics2DTest, BouncyBallReportsEachBounce) {
    GameObject& floor = Make("floor", {0, -2, 0});
    floor.AddComponent<BoxCollider2D>().SetSize({10, 0.2f});
    GameObject& ball = Make("ball", {0, 0, 0});
    CircleCollider2D& circle = ball.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.25f);
    circle.SetBounciness(0.9f);
    ball.AddComponent<Rigidbody2D>();
    auto& log = ball.AddComponent<Recorder>();
    // The first landing comes after about 0.58 s. If each bounce kept 0.9 of the speed, the next
    // ones would follow at about 1.6, 2.6 and 3.4 s, so asking for three within 4 s leaves some
    // slack.
    driver.Step(200);
    EXPECT_GE(log.collisions2D.size(), 3u);
}

TEST_F(Physics2DTest, FreezeRotationStopsTurning) {
    GameObject& g = Make("ball", {0, 0, 0});
    g.AddComponent<BoxCollider2D>();
    Rigidbody2D& rb = g.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetAngularVelocity(90.0f);
    driver.Step(10);
    // Angular velocity is in degrees per second: 90 for 0.2 s is at most 18 degrees, and the limit
    // of 10 leaves room for damping.
    EXPECT_GT(rb.rotation(), 10.0f);
    EXPECT_GT(glm::dot(g.transform().right(), glm::vec3(0, 1, 0)), 0.1f) << "the object turns with its body";
    rb.SetFreezeRotation(true);
    const float angle = rb.rotation();
    driver.Step(10);
    EXPECT_FLOAT_EQ(rb.rotation(), angle);
    EXPECT_EQ(rb.angularVelocity(), 0.0f);
}

// The spin ball is turned by code every step until it is tapped.
TEST_F(Physics2DTest, CodeMovesAndTurnsTheBody) {
    GameObject& g = Make("spinBall", {0, 0, 7});
    g.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
    Rigidbody2D& rb = g.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    driver.Step();
    for (int i = 0; i < 10; ++i) {
        g.transform().Rotate({0, 0, 3});
        driver.Step();
    }
    EXPECT_NEAR(rb.rotation(), 30.0f, 1e-3f);
    g.transform().SetPosition({2, 1, 7});
    driver.Step();
    EXPECT_NEAR(rb.position().x, 2.0f, 1e-5f);
    EXPECT_NEAR(rb.position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(g.transform().eulerAngles().z, 30.0f, 1e-3f) << "a body at rest leaves its object's turn alone";
    // Seen from the centre the point is (0.32, -0.08), outside the unturned half size of 0.25.
    // Turned back by 30 degrees it becomes about (0.237, -0.229), which is inside, so the hit
    // proves that the query uses the rotation.
    EXPECT_EQ(Physics2D::OverlapPoint({2.32f, 0.92f}), g.GetComponent<BoxCollider2D>()) << "a corner turned out there";
}

TEST_F(Physics2DTest, OverlapPointFindsTheVolumeUnderThePointer) {
    GameObject& box = Make("box", {2, 0, 0});
    BoxCollider2D& volume = box.AddComponent<BoxCollider2D>();
    // The default box is one unit wide, so around x = 2 it covers 1.5 to 2.5: 2.4 is inside and
    // 2.6 is not.
    EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0.4f}), &volume);
    EXPECT_EQ(Physics2D::OverlapPoint({2.6f, 0.0f}), nullptr);
    box.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), &volume) << "seen where code moved it";
    EXPECT_TRUE(volume.OverlapPoint({-0.4f, -0.4f}));
    Physics::SetLayer(box, 5);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, ~LayerBit(5)), nullptr);
}

}  // namespace
}  // namespace mw::test
