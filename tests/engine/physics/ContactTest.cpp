/*
 * Runs the physics simulation on small scenes and checks which contacts it reports and where
 * bodies end up. A test places colliders, gives the moving ones a body, adds a Recorder to the
 * objects whose contacts matter and then steps the driver; the recorder must be there before the
 * first touch to log it. Positions and speeds read afterwards show that the contact also acted on
 * the body. Boxes named ground are 1 thick and centred at y = -0.5, which puts their top at y = 0.
 */
#include "PhysicsTestSupport.h"

namespace mw::test {
namespace {

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, BallLandingOnGroundBeginsOneContact) {
    BoxCollider& ground = Volume<BoxCollider>("ground", {0, -0.5f, 0});
    ground.SetSize({20, 1, 20});
    auto& groundLog = ground.gameObject().AddComponent<Recorder>();
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 2, 0});
    ball.SetRadius(0.25f);
    Rigidbody& rb = Body(ball.gameObject(), false, true);
    auto& ballLog = ball.gameObject().AddComponent<Recorder>();
    driver.Step(150);  // lands and then rests for a couple of seconds

    // A single name in either log: landing begins one contact, and resting afterwards begins none.
    ASSERT_EQ(ballLog.collisionNames, std::vector<std::string>{"ground"});
    ASSERT_EQ(groundLog.collisionNames, std::vector<std::string>{"ball"});
    const Collision& onBall = ballLog.collisions[0];
    EXPECT_NEAR(onBall.normal.y, 1.0f, 1e-3f) << "the ground pushes the ball up";
    EXPECT_NEAR(onBall.point.y, 0.0f, 0.05f);
    // Still the speed of the fall, although the ball has come to rest by now: the record keeps the
    // value from the impact.
    EXPECT_LT(onBall.relativeVelocity.y, -3.0f);
    EXPECT_EQ(onBall.rigidbody, nullptr) << "the ground is static";
    const Collision& onGround = groundLog.collisions[0];
    EXPECT_EQ(onGround.rigidbody, &rb);
    EXPECT_NEAR(onGround.normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.02f);
    EXPECT_TRUE(groundLog.triggers.empty());
}

TEST_F(ContactTest, RollingBallDoesNotReportNewContacts) {
    Volume<BoxCollider>("ground", {0, -0.5f, 0}).SetSize({200, 1, 200});
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0.26f, 0});
    ball.SetRadius(0.25f);
    Rigidbody& rb = Body(ball.gameObject(), false, true);
    auto& log = ball.gameObject().AddComponent<Recorder>();
    // The ball starts 0.01 above its rest height, so this lets it settle and begin its one contact
    // before it is sent rolling.
    driver.Step(10);
    rb.SetVelocity({4, 0, 0});
    driver.Step(100);
    EXPECT_EQ(log.collisions.size(), 1u);
    EXPECT_GT(ball.transform().position().x, 2.0f);
}

// Capsules against boxes: footballers standing or lying on the pitch, lying across a beam
// that only their middle touches, and a box dropped on a bar.
struct CapsuleRest {
    // Becomes part of the test name, so it may hold just letters, digits and underscores and must
    // differ from case to case.
    const char* name;
    // 0, 1 and 2 stand for x, y and z.
    int axis;              // of the capsule
    glm::vec3 boxSize;     // the box's top is at y = 0
    bool capsuleFalls;     // otherwise the capsule is a static bar and the box falls onto it
    float restY;           // where the falling object's origin comes to rest
};

class CapsuleOnBox : public PhysicsTest, public ::testing::WithParamInterface<CapsuleRest> {};

TEST_P(CapsuleOnBox, RestsOnTheSurfaceWithOneContact) {
    const CapsuleRest& c = GetParam();
    BoxCollider& box = Volume<BoxCollider>("box", {0, -0.5f * c.boxSize.y, 0});
    box.SetSize(c.boxSize);
    CapsuleCollider& capsule = Volume<CapsuleCollider>("capsule", {0, 0.6f, 0});
    capsule.SetDirection(c.axis);
    capsule.SetRadius(0.3f);
    capsule.SetHeight(3.0f);
    // Height counts the round ends, so half of 3 lifts the lower end of a standing capsule to its
    // origin; that is why it rests at y = 0.
    if (c.axis == 1) capsule.SetCenter({0, 1.5f, 0});
    GameObject& falling = c.capsuleFalls ? capsule.gameObject() : box.gameObject();
    if (!c.capsuleFalls) {
        // The bar's top is at 0.3. The box, 0.6 high, starts with its underside at 0.6 and comes
        // to rest centred at 0.3 + 0.3 = 0.6.
        capsule.transform().SetPosition({0, 0, 0});
        box.transform().SetPosition({0, 0.9f, 0});
    }
    // Without this a standing capsule or a box balanced on a bar could tip over and spoil the rest
    // height.
    Body(falling, false, true).SetFreezeRotation(true);
    auto& log = falling.AddComponent<Recorder>();
    driver.Step(100);
    EXPECT_NEAR(falling.transform().position().y, c.restY, 0.015f);
    ASSERT_EQ(log.collisions.size(), 1u);
    EXPECT_NEAR(log.collisions[0].normal.y, 1.0f, 1e-3f) << "pushed straight up";
    EXPECT_NEAR(log.collisions[0].point.y, c.capsuleFalls ? 0.0f : 0.3f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(All, CapsuleOnBox,
                         ::testing::Values(CapsuleRest{"standing", 1, {20, 1, 20}, true, 0.0f},
                                           CapsuleRest{"lyingAlongX", 0, {20, 1, 20}, true, 0.3f},
                                           CapsuleRest{"lyingAlongZ", 2, {20, 1, 20}, true, 0.3f},
                                           CapsuleRest{"acrossABeam", 0, {1, 1, 20}, true, 0.3f},
                                           CapsuleRest{"boxOnABar", 0, {0.6f, 0.6f, 0.6f}, false, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, BouncinessMakesTheBallBounce) {
    PhysicMaterial bouncy;
    bouncy.bounciness = 1.0f;
    // Takes the larger of the two materials' values, so the ground cannot lower the ball's 1.
    bouncy.bounceCombine = PhysicMaterialCombine::Maximum;
    BoxCollider& ground = Volume<BoxCollider>("ground", {0, -0.5f, 0});
    ground.SetSize({20, 1, 20});
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 2, 0});
    ball.SetRadius(0.25f);
    ball.SetMaterial(bouncy);
    Body(ball.gameObject(), false, true);
    auto& log = ball.gameObject().AddComponent<Recorder>();
    float highestAfterBounce = 0;
    driver.Step(40);  // about the landing
    for (int i = 0; i < 60; ++i) {
        driver.Step();
        // Heights count from the first contact on; otherwise the drop from y = 2 could pass the
        // check by itself.
        if (!log.collisions.empty()) highestAfterBounce = std::max(highestAfterBounce, ball.transform().position().y);
    }
    EXPECT_GT(highestAfterBounce, 1.0f);
    EXPECT_GE(log.collisions.size(), 1u);
}

TEST_F(ContactTest, FrictionDecidesHowFarASlidingBodyGoes) {
    struct Case {
        float friction;
        PhysicMaterialCombine combine;
        float minSpeed, maxSpeed;  // after a second and a half
    };
    // Averaging the crate's 0 with the ground's 0.6 gives 0.3; the maximum of 1 and 0.6 is 1.
    const Case cases[] = {
        {0.0f, PhysicMaterialCombine::Minimum, 2.9f, 3.01f},  // ice: the ground's 0.6 does not count
        {0.0f, PhysicMaterialCombine::Average, 0.0f, 0.01f},  // 0.3 stops it in about a second
        {1.0f, PhysicMaterialCombine::Maximum, 0.0f, 0.01f},
    };
    for (const Case& c : cases) {
        BoxCollider& ground = Volume<BoxCollider>("ground", {0, -0.5f, 0});
        ground.SetSize({40, 1, 40});
        BoxCollider& crate = Volume<BoxCollider>("crate", {0, 0.25f, 0});
        crate.SetSize({0.5f, 0.5f, 0.5f});
        PhysicMaterial m;
        m.dynamicFriction = m.staticFriction = c.friction;
        m.frictionCombine = c.combine;
        crate.SetMaterial(m);
        Rigidbody& rb = Body(crate.gameObject(), false, true);
        rb.SetFreezeRotation(true);
        driver.Step(5);
        rb.SetVelocity({3, 0, 0});
        driver.Step(75);
        const float speed = glm::length(rb.velocity());
        EXPECT_GE(speed, c.minSpeed) << "friction " << c.friction;
        EXPECT_LE(speed, c.maxSpeed) << "friction " << c.friction;
        // Both go, so that the next case does not meet a second ground and crate in the same
        // place.
        DestroyImmediate(ground.gameObject());
        DestroyImmediate(crate.gameObject());
    }
}

TEST_F(ContactTest, VolumeOnChildObjectIsPartOfTheBody) {
    Volume<BoxCollider>("ground", {0, -0.5f, 0}).SetSize({20, 1, 20});
    GameObject& player = Make("player", {0, 3, 0});
    Body(player, false, true);
    auto& playerLog = player.AddComponent<Recorder>();
    GameObject& legs = GameObject::Create("legs", &player.transform());
    legs.transform().SetLocalPosition({0, -1, 0});
    legs.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& legsLog = legs.AddComponent<Recorder>();
    driver.Step(100);
    // The sphere hangs 1 below the player and has radius 0.5, so the player's origin rests 1.5
    // above the ground.
    EXPECT_NEAR(player.transform().position().y, 1.5f, 0.05f) << "the child volume carries the body";
    EXPECT_EQ(legsLog.collisionNames, std::vector<std::string>{"ground"});
    EXPECT_EQ(playerLog.collisionNames, std::vector<std::string>{"ground"});
    ASSERT_FALSE(legsLog.collisions.empty());
    EXPECT_EQ(legsLog.collisions[0].thisCollider, legs.GetComponent<SphereCollider>());
}

TEST_F(ContactTest, KinematicBodyPushesDynamicOne) {
    SphereCollider& pusher = Volume<SphereCollider>("pusher", {-2, 0, 0});
    Rigidbody& kin = Body(pusher.gameObject(), true);
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0, 0});
    ball.SetRadius(0.2f);
    Body(ball.gameObject(), false);
    auto& log = ball.gameObject().AddComponent<Recorder>();
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.05 take the pusher 3 units, from x = -2 to 1, across the ball's
        // starting place.
        kin.MovePosition(pusher.transform().position() + glm::vec3(0.05f, 0, 0));
        driver.Step();
    }
    EXPECT_EQ(log.collisionNames, std::vector<std::string>{"pusher"});
    EXPECT_GT(ball.transform().position().x, 0.5f);
}

}  // namespace
}  // namespace mw::test
