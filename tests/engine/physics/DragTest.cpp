#include "PhysicsTestSupport.h"

#include <cmath>

namespace mw::test {
namespace {

class DragTest : public PhysicsTest {};

// The same drag slows a 3D and a 2D body alike: each 0.02 s step keeps 1 - drag·0.02 of the
// velocity (none once that share would be negative), linear and angular.
TEST_F(DragTest, SameDragSlowsThreeAndTwoDimensionalBodiesAlike) {
    constexpr int kSteps = 5;
    for (const float drag : {0.0f, 0.25f, 2.0f, 10.0f, 49.0f, 80.0f}) {
        SCOPED_TRACE(drag);
        GameObject& ball = Make("ball", {0, 0, 0});
        ball.AddComponent<SphereCollider>();
        Rigidbody& body = ball.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetDrag(drag);
        body.SetAngularDrag(drag);
        GameObject& disc = Make("disc", {100, 0, 0});
        disc.AddComponent<CircleCollider2D>();
        Rigidbody2D& body2D = disc.AddComponent<Rigidbody2D>();
        body2D.SetGravityScale(0.0f);
        body2D.SetDrag(drag);
        body2D.SetAngularDrag(drag);
        driver.Step();
        body.SetVelocity({4, 0, 0});
        body.SetAngularVelocity({0, 0, 2});
        body2D.SetVelocity({4, 0});
        body2D.SetAngularVelocity(glm::degrees(2.0f));
        driver.Step(kSteps);

        const float kept = std::pow(std::max(0.0f, 1.0f - drag * 0.02f), static_cast<float>(kSteps));
        EXPECT_NEAR(body.velocity().x, 4.0f * kept, 1e-4f);
        EXPECT_NEAR(body2D.velocity().x, 4.0f * kept, 1e-4f);
        EXPECT_NEAR(body.angularVelocity().z, 2.0f * kept, 1e-4f);
        EXPECT_NEAR(glm::radians(body2D.angularVelocity()), 2.0f * kept, 1e-4f);
        DestroyImmediate(ball);
        DestroyImmediate(disc);
    }
}

}  // namespace
}  // namespace mw::test
