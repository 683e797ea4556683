/*
 * Exercises the Transform hierarchy: poses passed down from parent to child, the way back from
 * world to local space, aiming, sibling order and the active state. A fixture builds a parent with
 * one child for each test, which sets poses and compares the results within a tolerance, since
 * rotations leave rounding errors.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using namespace mw;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    // Declared first because members are built in this order: the engine, then the parent, then
    // the child that takes the parent's address.
    Engine engine;
    Transform& parent = GameObject::Create("parent").transform();
    Transform& child = GameObject::Create("child", &parent).transform();
};

}  // namespace

TEST_F(TransformTest, ChildFollowsParentPoseAndKeepsWorldPoseWhenReparented) {
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});  // +z turns to +x
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // Scale, turn, then shift: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12, 0, 0).
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});

    const glm::vec3 before = child.position();
    const uint32_t version = child.version();
    // With true the world pose is held and the local one has to change; the version moves on as
    // well.
    child.SetParent(nullptr, true);
    ExpectNear(child.position(), before);
    EXPECT_NE(child.version(), version);

    child.SetParent(&parent, false);  // local (12, 0, 0) kept: scaled by 2 and turned to -z
    ExpectNear(child.position(), {10, 0, -24}, 1e-3f);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    child.SetParent(nullptr);
    child.SetPosition({0, 0, 0});
    for (const glm::vec3 target : {glm::vec3(5, 0, 0), glm::vec3(0, 3, 4), glm::vec3(-1, -1, -1)}) {
        child.LookAt(target);
        ExpectNear(child.forward(), glm::normalize(target));
        EXPECT_NEAR(glm::dot(child.right(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);  // no roll
    }
}

TEST_F(TransformTest, PointAndDirectionTransformsRoundTrip) {
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({30, 45, 10});
    parent.SetLocalScale({1, 2, 3});
    const glm::vec3 p(0.5f, -2, 7);
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint(p)), p);
    ExpectNear(parent.InverseTransformDirection(parent.TransformDirection(p)), p);
    // Directions ignore scale: the z scale of 3 leaves the length at 1.
    EXPECT_NEAR(glm::length(parent.TransformDirection({0, 0, 1})), 1.0f, 1e-5f);
    ExpectNear(EulerDegrees(parent.eulerAngles()) * glm::vec3(0, 0, 1), parent.forward());
}

TEST_F(TransformTest, HierarchyOrderAndFind) {
    Transform& second = GameObject::Create("second", &parent).transform();
    GameObject::Create("leaf", &second);
    EXPECT_EQ(parent.GetChild(0), &child);
    EXPECT_EQ(parent.Find("second/leaf")->gameObject().name(), "leaf");
    EXPECT_EQ(parent.Find("missing"), nullptr);
    second.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &second);
    EXPECT_EQ(child.GetSiblingIndex(), 1u);
    // The child still hangs below parent here, so accepting this would close a loop.
    parent.SetParent(&child);  // a cycle is refused
    EXPECT_EQ(parent.parent(), nullptr);
}

TEST_F(TransformTest, DeactivatedParentDeactivatesChildrenInHierarchy) {
    parent.gameObject().SetActive(false);
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    Transform& moved = GameObject::Create("moved").transform();
    moved.SetParent(&parent);
    EXPECT_FALSE(moved.gameObject().activeInHierarchy());
    // Its own active flag was not cleared, so leaving the inactive parent is enough to make it
    // active again.
    moved.SetParent(nullptr);
    EXPECT_TRUE(moved.gameObject().activeInHierarchy());
}
