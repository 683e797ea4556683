#include "PhysicsTestSupport.h"

namespace mw::test {
namespace {

// A hard shot (30 units/s, 0.6 units a step) at a thin bar across its path. The ball starts
// where its discrete steps straddle the bar: from 1.6 units away it is tested at 0.4 before
// the bar and then with its centre beyond the bar's middle.
enum class BarKind { StaticBox, StaticCapsule, KinematicBox, KinematicChildCapsule, KinematicSphere };

struct Shot {
    const char* name;
    BarKind bar;
    float ballRadius;
    CollisionDetection detection;
    bool stopped;  // otherwise the ball passes through
};

class FastBall : public PhysicsTest, public ::testing::WithParamInterface<Shot> {
protected:
    // The bar runs along x through the origin, 0.12 thick; returns the object its contacts name.
    GameObject& MakeBar(BarKind kind, const PhysicMaterial& m) {
        GameObject& bar = Make("bar", {0, 0, 0});
        Collider* volume = nullptr;
        switch (kind) {
            case BarKind::StaticBox:
            case BarKind::KinematicBox: {
                auto& box = bar.AddComponent<BoxCollider>();
                box.SetSize({4, 0.12f, 0.12f});
                volume = &box;
                break;
            }
            case BarKind::StaticCapsule: {
                auto& cap = bar.AddComponent<CapsuleCollider>();
                cap.SetDirection(0);
                cap.SetRadius(0.06f);
                cap.SetHeight(4);
                volume = &cap;
                break;
            }
            case BarKind::KinematicChildCapsule: {
                // A keeper's arm: a capsule on a child of the keeper's kinematic body.
                GameObject& arm = GameObject::Create("arm", &bar.transform());
                auto& cap = arm.AddComponent<CapsuleCollider>();
                cap.SetDirection(0);
                cap.SetRadius(0.06f);
                cap.SetHeight(1.2f);
                volume = &cap;
                break;
            }
            case BarKind::KinematicSphere: {
                auto& glove = bar.AddComponent<SphereCollider>();
                glove.SetRadius(0.06f);
                volume = &glove;
                break;
            }
        }
        volume->SetMaterial(m);
        if (kind != BarKind::StaticBox && kind != BarKind::StaticCapsule) {
            Body(bar, true);
            // Moved into the path by code just before the shot arrives.
            bar.transform().SetPosition({3, 0, 0});
        }
        return bar;
    }
};

TEST_P(FastBall, StopsAtAThinBarOnlyWhenContinuous) {
    const Shot& c = GetParam();
    PhysicMaterial bouncy;
    bouncy.bounciness = 0.5f;
    GameObject& bar = MakeBar(c.bar, bouncy);
    auto& barLog = bar.AddComponent<Recorder>();
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0, -1.6f});
    ball.SetRadius(c.ballRadius);
    ball.SetMaterial(bouncy);
    Rigidbody& rb = Body(ball.gameObject(), false);
    rb.SetCollisionDetection(c.detection);
    auto& ballLog = ball.gameObject().AddComponent<Recorder>();
    driver.Step();
    bar.transform().SetPosition({0, 0, 0});
    rb.SetVelocity({0, 0, 30});
    driver.Step(10);

    const float z = ball.transform().position().z;
    if (!c.stopped) {
        EXPECT_GT(z, 1.0f) << "the discrete ball goes through";
        return;
    }
    EXPECT_LT(z, -c.ballRadius) << "the ball stays in front of the bar";
    EXPECT_LT(rb.velocity().z, -5.0f) << "and bounces back off it";
    // The contact names the volume's object; the keeper's body hears of it too.
    const std::string hitName = c.bar == BarKind::KinematicChildCapsule ? "arm" : "bar";
    ASSERT_EQ(ballLog.collisionNames, std::vector<std::string>{hitName});
    EXPECT_LT(ballLog.collisions[0].normal.z, -0.9f) << "pushed back towards where it came from";
    EXPECT_GT(ballLog.collisions[0].relativeVelocity.z, 25.0f);
    EXPECT_EQ(barLog.collisionNames, std::vector<std::string>{"ball"});
}

INSTANTIATE_TEST_SUITE_P(
    All, FastBall,
    ::testing::Values(Shot{"discreteSmallBall", BarKind::StaticBox, 0.15f, CollisionDetection::Discrete, false},
                      Shot{"discreteLargeBall", BarKind::StaticBox, 0.3f, CollisionDetection::Discrete, false},
                      Shot{"staticBox", BarKind::StaticBox, 0.15f, CollisionDetection::Continuous, true},
                      Shot{"staticBoxLargeBall", BarKind::StaticBox, 0.3f, CollisionDetection::Continuous, true},
                      Shot{"staticCapsule", BarKind::StaticCapsule, 0.15f, CollisionDetection::Continuous, true},
                      Shot{"kinematicBox", BarKind::KinematicBox, 0.15f, CollisionDetection::Continuous, true},
                      Shot{"kinematicArm", BarKind::KinematicChildCapsule, 0.2f, CollisionDetection::Continuous,
                           true},
                      Shot{"kinematicGlove", BarKind::KinematicSphere, 0.15f, CollisionDetection::Continuous, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing in the way: a continuous ball flies and rolls exactly as a discrete one.
TEST_F(PhysicsTest, ContinuousBallMovesAsADiscreteOneWhenNothingIsInTheWay) {
    Volume<BoxCollider>("ground", {0, -0.5f, 0}).SetSize({400, 1, 400});
    struct Kick {
        glm::vec3 velocity;
    };
    const Kick kicks[] = {{{0, 0, 30}}, {{8, 6, 25}}, {{-20, 0.5f, 10}}};
    for (const Kick& k : kicks) {
        glm::vec3 ends[2];
        for (int continuous = 0; continuous < 2; ++continuous) {
            SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0.15f, 0});
            ball.SetRadius(0.15f);
            Rigidbody& rb = Body(ball.gameObject(), false, true);
            rb.SetCollisionDetection(continuous ? CollisionDetection::Continuous : CollisionDetection::Discrete);
            auto& log = ball.gameObject().AddComponent<Recorder>();
            driver.Step(5);  // settled on the ground
            rb.SetVelocity(k.velocity);
            driver.Step(60);
            ends[continuous] = ball.transform().position();
            EXPECT_LE(log.collisions.size(), 2u) << "rolling begins no new contacts";
            DestroyImmediate(ball.gameObject());
        }
        EXPECT_GT(glm::length(ends[0]), 5.0f);
        EXPECT_NEAR(glm::length(ends[1] - ends[0]), 0.0f, 1e-3f) << k.velocity.x << " " << k.velocity.z;
    }
}

}  // namespace
}  // namespace mw::test
