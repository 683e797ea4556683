/*
 * Checks how 3D rigid bodies respond to forces, gravity, drag, direct moves and changes of their
 * volumes. Each test builds a body with the shared fixture, steps it, and compares velocity or
 * position with values worked out from the 0.02 s step. Forces wait for the next step and are used
 * up by it, while a velocity that is set replaces the current one. Tables of cases cover the force
 * modes and the resized volumes.
 */
#include "PhysicsTestSupport.h"

namespace mw::test {
namespace {

class BodyTest : public PhysicsTest {};

struct ForceCase {
    ForceMode mode;
    glm::vec3 amount;
    float mass;
    glm::vec3 expected;  // velocity after one step
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, AddedOnceChangesVelocityOverTheNextStepOnly) {
    const ForceCase& c = GetParam();
    GameObject& g = Make("ball", {0, 5, 0});
    g.AddComponent<SphereCollider>();
    Rigidbody& rb = Body(g, false);
    rb.SetMass(c.mass);
    rb.SetDrag(0);
    // Stepping once beforehand starts the measurement from a body that is already being simulated
    // and is at rest.
    driver.Step();

    rb.AddForce(c.amount, c.mode);
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f)) << "applied by the step, not at once";
    driver.Step();
    const glm::vec3 v = rb.velocity();
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-5f);

    // A force that stayed active would by now have acted four times, giving four times the
    // expected x.
    driver.Step(3);
    EXPECT_NEAR(rb.velocity().x, c.expected.x, 1e-5f) << "a force added once acts for one step";
}

// Force gives amount · dt / mass, so 3 on a mass of 2 yields 0.03. Acceleration leaves the mass
// out: 5 · 0.02 = 0.1. Impulse leaves the time out: 1 / 2 = 0.5. VelocityChange leaves out both
// and adds 3 as it is.
INSTANTIATE_TEST_SUITE_P(
    All, ForceModes,
    ::testing::Values(ForceCase{ForceMode::Force, {250.0f, 0.0f, -100.0f}, 0.45f, {250.0f * 0.02f / 0.45f, 0.0f, -100.0f * 0.02f / 0.45f}},
                      ForceCase{ForceMode::Force, {3.0f, 0.0f, 0.0f}, 2.0f, {0.03f, 0.0f, 0.0f}},
                      ForceCase{ForceMode::Acceleration, {5.0f, 0.0f, 0.0f}, 2.0f, {0.1f, 0.0f, 0.0f}},
                      ForceCase{ForceMode::Impulse, {1.0f, 0.0f, 0.0f}, 2.0f, {0.5f, 0.0f, 0.0f}},
                      ForceCase{ForceMode::VelocityChange, {3.0f, 0.0f, 0.0f}, 2.0f, {3.0f, 0.0f, 0.0f}}));

// The ball waits with its gravity off until it is kicked, for as long as the player aims.
TEST_F(BodyTest, BallNeverFallsAsleep) {
    GameObject& g = Make("ball", {0, 1, 0});
    g.AddComponent<SphereCollider>().SetRadius(0.15f);
    Rigidbody& rb = Body(g, false);
    rb.SetMass(0.45f);
    driver.Step(500);  // ten seconds at rest
    rb.AddForce({225, 0, 0});
    driver.Step();
    // 225 · 0.02 / 0.45 = 10 units/s, the full effect of the force after ten idle seconds.
    EXPECT_NEAR(rb.velocity().x, 225.0f * 0.02f / 0.45f, 1e-4f);

    // Replaces the 10 units/s from the kick. At 0.01 units/s the body covers 0.1 in ten seconds,
    // and would fall short if it were put to rest on the way.
    rb.SetVelocity({0.01f, 0, 0});  // far below any speed a sleeping body would ignore
    const float x = g.transform().position().x;
    driver.Step(500);
    EXPECT_NEAR(g.transform().position().x - x, 0.01f * 10.0f, 1e-3f) << "still drifting after ten seconds";
}

TEST_F(BodyTest, ForcesOnASwitchedOffBodyAreDropped) {
    GameObject& g = Make("ball", {0, 1, 0});
    g.AddComponent<SphereCollider>();
    Rigidbody& rb = Body(g, false);
    driver.Step();
    rb.AddForce({100, 0, 0});  // pending when the ball is switched off
    g.SetActive(false);
    for (int i = 0; i < 5; ++i) {
        // Together with the pending one, six pushes are made. Each would add 2 units/s, so any
        // that survived would show up in the exact comparison with zero.
        rb.AddForce({100, 0, 0});
        driver.Step();
    }
    g.SetActive(true);
    driver.Step();
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f));
    rb.AddForce({100, 0, 0});
    driver.Step();
    EXPECT_NEAR(rb.velocity().x, 100.0f * 0.02f, 1e-5f) << "and once back on, forces count again";
}

TEST_F(BodyTest, GravityAndDragActPerStep) {
    GameObject& g = Make("ball", {0, 50, 0});
    g.AddComponent<SphereCollider>();
    Rigidbody& rb = Body(g, false, true);
    rb.SetDrag(2.0f);
    driver.Step();
    // Setting the velocity also clears the fall gained in the step before, so y afterwards holds
    // the gravity of a single step.
    rb.SetVelocity({10, 0, 0});
    driver.Step();
    // Drag scales the velocity by 1 - 2 · 0.02 = 0.96, giving 9.6. The y value below is the full
    // -0.1962, so the gravity added in this step is not itself damped by it.
    EXPECT_NEAR(rb.velocity().x, 10.0f * (1.0f - 2.0f * 0.02f), 1e-4f);
    EXPECT_NEAR(rb.velocity().y, -9.81f * 0.02f, 1e-5f) << "gravity of one step after the velocity was set";

    Physics::SetGravity({0, 0, 0});
    const float vy = rb.velocity().y;
    // Without this, drag would shrink vy and hide whether gravity is really off.
    rb.SetDrag(0);
    driver.Step();
    EXPECT_NEAR(rb.velocity().y, vy, 1e-5f);

    rb.SetAngularDrag(5.0f);
    rb.SetAngularVelocity({0, 2, 0});
    driver.Step();
    // Angular drag follows the same rule: 2 · (1 - 5 · 0.02) = 1.8.
    EXPECT_NEAR(rb.angularVelocity().y, 2.0f * (1.0f - 5.0f * 0.02f), 1e-4f);
}

TEST_F(BodyTest, BodyMovesItsObjectAndCodeMovesTheBody) {
    GameObject& g = Make("ball", {0, 10, 0});
    g.AddComponent<SphereCollider>();
    Rigidbody& rb = Body(g, false, true);
    driver.Step(10);
    EXPECT_LT(g.transform().position().y, 10.0f);
    EXPECT_NEAR(rb.position().y, g.transform().position().y, 1e-5f);

    g.transform().SetPosition({3, 20, 0});
    // Ten steps of falling have left some speed, which would otherwise spoil the exact height
    // checked below.
    rb.SetVelocity({0, 0, 0});
    driver.Step();
    EXPECT_NEAR(rb.position().x, 3.0f, 1e-5f);
    // Velocity is updated before position, so one step from rest already drops the body by 9.81 ·
    // 0.02 · 0.02, about 0.0039.
    EXPECT_NEAR(g.transform().position().y, 20.0f - 9.81f * 0.02f * 0.02f, 1e-4f);
}

TEST_F(BodyTest, KinematicMovePositionTravelsWithAVelocity) {
    GameObject& g = Make("keeper", {0, 0, 0});
    g.AddComponent<CapsuleCollider>();
    // Gravity is switched on here so that the later check shows a kinematic body ignoring it.
    Rigidbody& rb = Body(g, true, true);
    driver.Step();
    rb.MovePosition({0.1f, 0, 0});
    driver.Step();
    EXPECT_NEAR(g.transform().position().x, 0.1f, 1e-5f);
    // The move is spread over the step: 0.1 in 0.02 s reads as 5 units/s. The target is used once,
    // so the following five steps leave the body in place.
    EXPECT_NEAR(rb.velocity().x, 0.1f / 0.02f, 1e-3f);
    driver.Step(5);
    EXPECT_NEAR(g.transform().position().x, 0.1f, 1e-5f) << "kinematic bodies ignore gravity";

    rb.SetIsKinematic(false);
    EXPECT_EQ(rb.velocity(), glm::vec3(0.0f)) << "a released kinematic body starts at rest";
}

// Volumes changed while the scene runs: the ball shrinks before the kick, a tackled
// footballer's body volume moves down.
struct ResizeCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    bool capsule;
    float restBefore, restAfter;  // height of the object at rest on the ground
};

class VolumeChange : public PhysicsTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(VolumeChange, BodyRestsWhereItsNewVolumeSays) {
    const ResizeCase& c = GetParam();
    // The ground is one unit thick and centred at -0.5, so its top is at y = 0 and the resting
    // heights in the table can be read directly.
    Volume<BoxCollider>("ground", {0, -0.5f, 0}).SetSize({20, 1, 20});
    GameObject& g = Make("body", {0, c.restBefore + 0.01f, 0});
    SphereCollider* sphere = nullptr;
    CapsuleCollider* capsule = nullptr;
    if (c.capsule) {
        capsule = &g.AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
    } else {
        sphere = &g.AddComponent<SphereCollider>();
        sphere->SetRadius(0.3f);
    }
    Rigidbody& rb = Body(g, false, true);
    // Keeps the capsule from tipping over, which would change the height at which its object
    // rests.
    rb.SetFreezeRotation(true);
    driver.Step(50);
    EXPECT_NEAR(g.transform().position().y, c.restBefore, 0.015f);
    if (capsule)
        capsule->SetCenter({0, 0.8f, 0});
    else
        sphere->SetRadius(0.15f);
    // The shrunk sphere has to drop from 0.3 to 0.15. The capsule's lower end is now 0.1 below its
    // object and thus in the ground, so the body has to be pushed up to 0.1.
    driver.Step(50);
    EXPECT_NEAR(g.transform().position().y, c.restAfter, 0.015f);
}

INSTANTIATE_TEST_SUITE_P(All, VolumeChange,
                         ::testing::Values(ResizeCase{"sphereRadius", false, 0.3f, 0.15f},
                                           ResizeCase{"capsuleCentre", true, 0.0f, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyTest, FreezeRotationKeepsTheBodyUpright) {
    GameObject& ground = Make("ground", {0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    GameObject& player = Make("player", {0, 1.0f, 0});
    CapsuleCollider& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetHeight(2.0f);
    capsule.SetRadius(0.3f);
    Rigidbody& rb = Body(player, false, true);
    rb.SetFreezeRotation(true);
    driver.Step();
    rb.AddForce({100, 0, 0}, ForceMode::Impulse);
    // The turning push about z would tip the capsule over if rotation were free, and the up vector
    // checked below would show it.
    rb.AddTorque({0, 0, 50}, ForceMode::Impulse);
    driver.Step(20);
    EXPECT_GT(player.transform().position().x, 0.5f);
    EXPECT_NEAR(glm::dot(player.transform().up(), glm::vec3(0, 1, 0)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace mw::test
