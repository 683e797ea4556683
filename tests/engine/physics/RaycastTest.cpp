/*
 * Casts rays into small 3D scenes and checks which volume is reported, and where. The queries run
 * straight after objects are created, moved or given a layer, mostly with no step at all, so they
 * must see the scene as code left it. Layer masks, a maximum distance and a trigger switch narrow
 * down what a ray can hit, and one table of cases goes through a camera's pixel conversion first.
 */
#include "PhysicsTestSupport.h"

#include "engine/render/Camera.h"

namespace mw::test {
namespace {

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, HitsTheNearestVolumeInTheMask) {
    BoxCollider& near = Volume<BoxCollider>("near", {0, 0, 5});
    BoxCollider& far = Volume<BoxCollider>("far", {0, 0, 10});
    Physics::SetLayer(near.gameObject(), 3);
    RaycastHit hit;
    // The direction has length 2 on purpose: the distance must still be 4.5 world units, the near
    // face of a unit box at z = 5, and not 2.25 multiples of the direction.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, kAllLayers & ~LayerBit(3)));
    EXPECT_EQ(hit.collider, &far);
    // The nearest face is 4.5 away, so a ray limited to 4 stops short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100.0f));
}

// The pointer on a 3D view: a ray from the camera through the pressed pixel.
TEST_F(RaycastTest, RayFromTheCameraThroughAScreenPointHitsWhatIsDrawnThere) {
    GameObject& eye = Make("camera", {0, 3, -6});
    eye.transform().LookAt({0, 0, 4});
    Camera& cam = eye.AddComponent<Camera>();
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0, 2});
    ball.SetRadius(0.3f);
    Physics::SetLayer(ball.gameObject(), 3);
    SphereCollider& mate = Volume<SphereCollider>("mate", {2.5f, 0, 5});
    Body(mate.gameObject(), true);
    BoxCollider& stand = Volume<BoxCollider>("stand", {0, 0, 20});
    // A wide backdrop whose front face is at z = 19.5. It catches rays that miss or skip the ball,
    // so those cases expect a definite collider and not just a miss.
    stand.SetSize({60, 60, 1});

    struct Case {
        glm::vec3 drawnAt;  // the point whose pixel is pressed
        uint32_t mask;
        const Collider* expected;
    };
    // The second point lies about 0.27 from the ball's centre, just within its radius of 0.3. The
    // last one is in front of the camera, but its ray has climbed to about y = 62 at the backdrop,
    // whose top is at 30.
    const Case cases[] = {
        {{0, 0, 2}, kAllLayers, &ball},
        {{0.25f, 0.1f, 2}, kAllLayers, &ball},     // near the ball's edge
        {{0, 0, 2}, ~LayerBit(3), &stand},        // the ball's layer is not looked at
        {{2.5f, 0, 5}, kAllLayers, &mate},
        {{1.2f, 0, 2}, kAllLayers, &stand},       // beside the ball
        {{0, 40, 10}, kAllLayers, nullptr},       // above the stand
    };
    for (const Case& c : cases) {
        const glm::vec3 pixel = cam.WorldToScreenPoint(c.drawnAt);
        // Only the pixel is passed on, so the depth of the drawn point is lost and the ray alone
        // has to find the volume again.
        const Ray ray = cam.ScreenPointToRay({pixel.x, pixel.y});
        RaycastHit hit;
        const bool any = Physics::Raycast(ray.origin, ray.direction, hit, cam.farClipPlane, c.mask);
        EXPECT_EQ(any ? hit.collider : nullptr, c.expected) << "pixel " << pixel.x << ", " << pixel.y;
        if (any && hit.collider == &ball) {
            // Checks the hit point as well as the collider: a point on the sphere is one radius
            // from its centre.
            EXPECT_NEAR(glm::distance(hit.point, ball.transform().position()), 0.3f, 1e-3f) << "on the ball's surface";
        }
    }
}

TEST_F(RaycastTest, TriggersAreHitUnlessAskedNotTo) {
    SphereCollider& zone = Volume<SphereCollider>("zone", {0, 0, 3}, true);
    SphereCollider& wall = Volume<SphereCollider>("wall", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &zone);
    // The last argument leaves triggers out, so the ray passes through the zone and reaches the
    // solid sphere behind it.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, kAllLayers, false));
    EXPECT_EQ(hit.collider, &wall);
}

TEST_F(RaycastTest, SeesObjectsWhereCodeLeftThem) {
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0, 5});
    Rigidbody& rb = Body(ball.gameObject(), false);
    // This step lets the simulation take in the ball at x = 0. The move after it is not followed
    // by a step, so the query itself must notice the new place.
    driver.Step();
    ball.transform().SetPosition({4, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({4, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &ball);
    EXPECT_EQ(hit.rigidbody, &rb);
    // Nothing may remain at the old position either.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
}

TEST_F(RaycastTest, NamesTheChildVolumeOfACompoundBody) {
    GameObject& player = Make("player", {0, 0, 5});
    // The only body is on the parent. Hits must name the child's own collider and not just the
    // body that it belongs to.
    Body(player, true);
    GameObject& head = GameObject::Create("head", &player.transform());
    head.transform().SetLocalPosition({0, 2, 0});
    SphereCollider& headVolume = head.AddComponent<SphereCollider>();
    GameObject& body = GameObject::Create("torso", &player.transform());
    CapsuleCollider& torso = body.AddComponent<CapsuleCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &headVolume);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &torso);
    EXPECT_NEAR(hit.distance, 4.5f, 5e-3f);
}

}  // namespace
}  // namespace mw::test
