/*
 * Checks how a Camera converts between world points, screen pixels and rays, which points and
 * boxes its view planes keep, and how the static camera lists are ordered. Screen points are
 * pixels from the top left, with the distance along the view axis in z. The conversions are read
 * straight after the camera is set up, with no frame run in between. The driver is stepped in just
 * one test, where a delayed Destroy has to take effect.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // Angles are in degrees. The reference is good until the camera or its object is destroyed.
    Camera& MakeCamera(const char* name, glm::vec3 pos, glm::vec3 euler) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(pos);
        go.transform().SetRotation(EulerDegrees(euler));
        return go.AddComponent<Camera>();
    }
    Engine engine_;
    HeadlessDriver driver_{engine_};
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    struct Case {
        bool ortho;
        glm::vec3 camPos, camEuler, point;
    };
    const Case cases[] = {
        {false, {0, 5, -10}, {20, 0, 0}, {1.5f, 0.2f, 3}},
        {false, {3, 2, -7}, {10, 30, 5}, {-2, 1, 4}},
        {true, {0, 0, -10}, {0, 0, 0}, {0.7f, -1.3f, 2}},
        {true, {4, 8, 0}, {90, 0, 0}, {3, 0, 1}},  // looking straight down
    };
    for (const Case& c : cases) {
        Camera& cam = MakeCamera("Camera", c.camPos, c.camEuler);
        cam.orthographic = c.ortho;
        // The z kept here is what lets the way back pick one point on the line of sight. In the
        // third case the camera is at z = -10 and the point at z = 2, so z is 12; in the last the
        // camera looks down from y = 8 to y = 0, so it is 8.
        const glm::vec3 screen = cam.WorldToScreenPoint(c.point);
        const glm::vec3 back = cam.ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, c.point.x, 1e-3f);
        EXPECT_NEAR(back.y, c.point.y, 1e-3f);
        EXPECT_NEAR(back.z, c.point.z, 1e-3f);
        // z is the distance along the view axis.
        EXPECT_NEAR(screen.z, glm::dot(c.point - c.camPos, cam.transform().forward()), 1e-4f);
        // Removed at once, so that each case starts without the camera of the one before.
        DestroyImmediate(cam.gameObject());
    }
}

// The world point passed in supplies only a depth, and the screen point picks the place at that
// depth. In the last case the camera looks down from y = 10 at an anchor at y = 0.2, a depth of
// 9.8, so the answer also lies at y = 0.2.
TEST_F(CameraTest, ScreenPointsMapIntoThePlaneThroughAWorldPointFacingTheCamera) {
    struct Case {
        bool ortho;
        glm::vec3 camPos, camEuler, anchor;
        glm::vec2 pixelsAway;  // from where the anchor is drawn
    };
    const Case cases[] = {
        {false, {0, 3, -8}, {15, 0, 0}, {0.5f, 0.15f, 1}, {60, -40}},
        {false, {-4, 2, -6}, {5, 35, 0}, {-1, 0.3f, 2}, {-120, 200}},
        {true, {0, 10, 0}, {90, 0, 0}, {2, 0.2f, 1}, {30, 30}},
    };
    for (const Case& c : cases) {
        Camera& cam = MakeCamera("Camera", c.camPos, c.camEuler);
        cam.orthographic = c.ortho;
        const glm::vec3 drawnAt = cam.WorldToScreenPoint(c.anchor);
        // The anchor's own screen point gives the anchor back.
        const glm::vec3 same = cam.ScreenToWorldPointAtDepthOf(glm::vec2(drawnAt), c.anchor);
        EXPECT_NEAR(glm::length(same - c.anchor), 0.0f, 1e-3f);
        // Another point lands at the anchor's depth, under that screen point.
        const glm::vec2 screen = glm::vec2(drawnAt) + c.pixelsAway;
        const glm::vec3 w = cam.ScreenToWorldPointAtDepthOf(screen, c.anchor);
        // The result is projected again: its depth has to match the anchor's, and its pixel has to
        // be the one asked for.
        EXPECT_NEAR(cam.WorldToScreenPoint(w).z, drawnAt.z, 1e-3f);
        EXPECT_NEAR(cam.WorldToScreenPoint(w).x, screen.x, 1e-2f);
        EXPECT_NEAR(cam.WorldToScreenPoint(w).y, screen.y, 1e-2f);
        EXPECT_GT(glm::length(w - c.anchor), 0.05f);
        DestroyImmediate(cam.gameObject());
    }
}

TEST_F(CameraTest, ScreenPixelsHaveTheirOriginTopLeft) {
    Camera& cam = MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The world origin lies on the view axis of this camera, so it is drawn in the exact middle.
    const glm::vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, w / 2, 1e-3f);
    EXPECT_NEAR(centre.y, h / 2, 1e-3f);
    const glm::vec3 upRight = cam.WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(upRight.x, w / 2);  // +x is to the right
    EXPECT_LT(upRight.y, h / 2);  // +y is up, so a smaller pixel row
    // The vertical field of view spans the screen height at that distance.
    const float halfHeight = 10 * std::tan(glm::radians(cam.fieldOfView / 2));
    // The camera is 10 units from the plane z = 0, hence the 10 above. A point at half the visible
    // height there lies on the top edge, which is pixel row 0.
    EXPECT_NEAR(cam.WorldToScreenPoint({0, halfHeight, 0}).y, 0, 0.01f);
}

TEST_F(CameraTest, ScreenPointToRayPassesThroughThePoint) {
    Camera& cam = MakeCamera("Camera", {1, 4, -8}, {15, -10, 0});
    const glm::vec3 target{0.5f, 0.0f, 2.0f};
    const glm::vec3 s = cam.WorldToScreenPoint(target);
    const Ray ray = cam.ScreenPointToRay({s.x, s.y});
    // Measured from the ray's own origin, so the check does not depend on where along the line of
    // sight the ray starts. For two unit vectors a dot product of 1 means the same direction.
    const glm::vec3 toTarget = glm::normalize(target - ray.origin);
    EXPECT_NEAR(glm::dot(toTarget, ray.direction), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
}

TEST_F(CameraTest, FrustumPlanesSeparateInsideFromOutside) {
    Camera& cam = MakeCamera("Camera", {0, 0, 0}, {0, 0, 0});
    // The clip distances are set before the planes are calculated, because the planes are a copy
    // that later changes to the camera would not reach.
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 50.0f;
    struct Case {
        glm::vec3 p;
        bool inside;
    };
    // Half the visible height at distance 10. The cases go 5% to either side of it, and
    // multiplying by the aspect gives half the width.
    const float edge = 10 * std::tan(glm::radians(cam.fieldOfView / 2));
    const Case cases[] = {
        {{0, 0, 10}, true},
        {{0, edge * 0.95f, 10}, true},
        {{0, edge * 1.05f, 10}, false},        // above the top plane
        {{0, 0, -1}, false},                   // behind
        {{0, 0, 0.4f}, false},                 // nearer than the near plane
        {{0, 0, 49}, true},
        {{0, 0, 51}, false},                   // beyond far
        {{edge * cam.aspect() * 1.05f, 0, 10}, false},  // right of the right plane
    };
    // The plane at index 4 is the near one: a point at z = 10 is 10 - 0.5 = 9.5 units past it, as
    // the last check expects.
    const FrustumPlanes planes = cam.CalculateFrustumPlanes();
    for (const Case& c : cases) {
        bool inside = true;
        // The planes face inwards, so a point is inside only if it is on the non-negative side of
        // every one. A single negative distance rules it out.
        for (const Plane& pl : planes) inside = inside && pl.GetDistanceToPoint(c.p) >= 0;
        EXPECT_EQ(inside, c.inside) << c.p.x << "," << c.p.y << "," << c.p.z;
        // The camera's own test has to agree with the planes in each case.
        EXPECT_EQ(cam.IsVisible(c.p), c.inside);
    }
    // Planes are normalised, so distances are in world units.
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 10}), 9.5f, 1e-3f);
}

TEST_F(CameraTest, TestPlanesAABBKeepsBoxesThatTouchTheView) {
    Camera& cam = MakeCamera("Camera", {0, 0, 0}, {0, 0, 0});
    const FrustumPlanes planes = cam.CalculateFrustumPlanes();
    EXPECT_TRUE(TestPlanesAABB(planes, {{0, 0, 10}, {1, 1, 1}}));
    // The centre of this box is behind the camera, so testing the centre alone would drop it; a
    // part beyond the near plane is enough to keep the box.
    EXPECT_TRUE(TestPlanesAABB(planes, {{0, 0, -0.5f}, {1, 1, 1}}));   // straddles the near plane
    EXPECT_FALSE(TestPlanesAABB(planes, {{0, 0, -5}, {1, 1, 1}}));     // wholly behind
    EXPECT_FALSE(TestPlanesAABB(planes, {{100, 0, 10}, {1, 1, 1}}));   // far to the right
}

// The tag wins over the order of creation, as the tagged camera is made second. Without it any
// enabled camera will do, and with none left the result is null, which callers have to expect.
TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    Camera& first = MakeCamera("First", {}, {});
    Camera& tagged = MakeCamera("Tagged", {}, {});
    tagged.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    // Here the whole object is made inactive instead of the component being disabled; either one
    // takes a camera out of the choice.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
    Camera& a = MakeCamera("A", {}, {});
    Camera& b = MakeCamera("B", {}, {});
    Camera& c = MakeCamera("C", {}, {});
    // The depths are set after the cameras exist, so the list has to follow the current values:
    // -1, 0, 2 gives b, c, a.
    a.depth = 2, b.depth = -1, c.depth = 0;
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b, &c, &a}));
}

// Switching a camera off and on, or destroying another, leaves the order of equal depths as
// the cameras were first switched on.
TEST_F(CameraTest, CamerasOfEqualDepthKeepTheOrderTheyWereFirstSwitchedOn) {
    Camera& a = MakeCamera("A", {}, {});
    Camera& b = MakeCamera("B", {}, {});
    Camera& c = MakeCamera("C", {}, {});
    a.SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&b, &c}));
    // The camera returns to its old place at the front and does not join the end as a new one
    // would.
    a.SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&a, &b, &c}));
    // This destroys only the camera component, while the call on c below destroys a whole object;
    // the list has to drop the camera in both cases.
    DestroyImmediate(b);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&a, &c}));
    Destroy(c.gameObject());
    // Destroy does not act at once as DestroyImmediate does, so a frame is run before the list is
    // read.
    driver_.Step(1);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&a}));
}

TEST_F(CameraTest, ViewportRectMapsIntoItsPartOfTheScreen) {
    Camera& cam = MakeCamera("Camera", {0, 0, -10}, {0, 0, 0});
    // The rect is in fractions of the screen, with y counted from the top. The middle of the view
    // is therefore at 0.5 + 0.5 / 2 = 0.75 of the width and 0 + 0.5 / 2 = 0.25 of the height.
    cam.rect = {0.5f, 0.0f, 0.5f, 0.5f};  // top right quarter
    const glm::vec3 centre = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, Screen::width() * 0.75f, 1e-3f);
    EXPECT_NEAR(centre.y, Screen::height() * 0.25f, 1e-3f);
    // The way back has to take the same rect out again, or the point would land away from the
    // origin.
    const glm::vec3 back = cam.ScreenToWorldPoint(centre);
    EXPECT_NEAR(glm::length(back), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace mw
