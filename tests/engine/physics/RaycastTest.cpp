#include "PhysicsTestSupport.h"

namespace mw::test {
namespace {

class RaycastTest : public PhysicsTest {};

TEST_F(RaycastTest, HitsTheNearestVolumeInTheMask) {
    BoxCollider& near = Volume<BoxCollider>("near", {0, 0, 5});
    BoxCollider& far = Volume<BoxCollider>("far", {0, 0, 10});
    Physics::SetLayer(near.gameObject(), 3);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity, kAllLayers & ~LayerBit(3)));
    EXPECT_EQ(hit.collider, &far);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 100.0f));
}

TEST_F(RaycastTest, TriggersAreHitUnlessAskedNotTo) {
    SphereCollider& zone = Volume<SphereCollider>("zone", {0, 0, 3}, true);
    SphereCollider& wall = Volume<SphereCollider>("wall", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &zone);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, kAllLayers, false));
    EXPECT_EQ(hit.collider, &wall);
}

TEST_F(RaycastTest, SeesObjectsWhereCodeLeftThem) {
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0, 5});
    Rigidbody& rb = Body(ball.gameObject(), false);
    driver.Step();
    ball.transform().SetPosition({4, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({4, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, &ball);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f));
}

TEST_F(RaycastTest, NamesTheChildVolumeOfACompoundBody) {
    GameObject& player = Make("player", {0, 0, 5});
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
