/*
 * Checks when trigger volumes report an entry, to whom, and what happens when handlers change the
 * scene during delivery. A Recorder on either object logs the names it hears, and the tests
 * compare whole logs, so a repeated or stray event fails them as much as a lost one. An entry
 * counts once per overlap and again after the pair has parted, whether the change came from a
 * move, a tween, a resize, a layer or switching an object off and on. The later tests destroy or
 * deactivate objects inside handlers, and most of the events they watch for are ones that must not
 * arrive.
 */
#include "PhysicsTestSupport.h"

#include "engine/tween/Tween.h"

namespace mw::test {
namespace {

class TriggerTest : public PhysicsTest {};

// Who moves and who carries the trigger: every combination reports the entry once.
struct EntryCase {
    const char* name;
    // When set, the ball carries the trigger and the zone is solid; otherwise it is the other way
    // round.
    bool triggerOnMover;
    bool moverKinematic;  // otherwise the mover is dynamic (no gravity)
};

class TriggerEntry : public PhysicsTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TriggerEntry, MovedByCodeReportsOncePerEntry) {
    const EntryCase& c = GetParam();
    BoxCollider& zone = Volume<BoxCollider>("zone", {0, 0, 0}, !c.triggerOnMover);
    SphereCollider& ball = Volume<SphereCollider>("ball", {5, 0, 0}, c.triggerOnMover);
    ball.SetRadius(0.25f);
    Body(ball.gameObject(), c.moverKinematic);
    auto& zoneLog = zone.gameObject().AddComponent<Recorder>();
    auto& ballLog = ball.gameObject().AddComponent<Recorder>();
    // Lets both volumes be simulated while apart, so the entry seen later can only come from the
    // move.
    driver.Step(2);
    ASSERT_TRUE(zoneLog.triggers.empty());

    ball.transform().SetPosition({0.2f, 0, 0});
    // Ten steps inside the zone must still yield one entry, not one per step.
    driver.Step(10);
    EXPECT_EQ(zoneLog.triggers, std::vector<std::string>{"ball"});
    EXPECT_EQ(ballLog.triggers, std::vector<std::string>{"zone"});
    EXPECT_TRUE(zoneLog.collisions.empty()) << "a trigger is never a solid contact";

    ball.transform().SetPosition({5, 0, 0});
    // The steps spent outside are needed: the overlap has to be seen to end before the return can
    // count as a new entry.
    driver.Step(2);
    ball.transform().SetPosition({0, 0, 0});
    driver.Step(2);
    EXPECT_EQ(zoneLog.triggers.size(), 2u) << "leaving and coming back is a new entry";
    EXPECT_EQ(ballLog.triggers.size(), 2u);
}

// Each case has a kinematic or dynamic body on the moving ball, while the zone never has one.
INSTANTIATE_TEST_SUITE_P(All, TriggerEntry,
                         ::testing::Values(EntryCase{"kinematicIntoStaticTrigger", false, true},
                                           EntryCase{"dynamicIntoStaticTrigger", false, false},
                                           EntryCase{"kinematicTriggerOverStaticVolume", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The dribbled ball is kinematic and pushed along by tweens of its position.
TEST_F(TriggerTest, KinematicBallMovedByATweenEntersOncePerEntry) {
    auto& feet = Volume<SphereCollider>("feet", {0, 0, 2}, true);
    feet.SetRadius(0.5f);
    auto& feetLog = feet.gameObject().AddComponent<Recorder>();
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0, 0});
    ball.SetRadius(0.2f);
    Body(ball.gameObject(), true);
    auto& ballLog = ball.gameObject().AddComponent<Recorder>();
    Tween::MoveBy(ball.transform(), {0, 0, 2}, 0.8f);
    // The tween lasts 0.8 s or 40 frames, so 60 steps finish it and leave a pause. The surfaces
    // meet when the ball reaches z = 1.3, which is 2 - 0.5 - 0.2.
    driver.Step(60);
    EXPECT_NEAR(ball.transform().position().z, 2.0f, 1e-4f);
    EXPECT_EQ(feetLog.triggers, std::vector<std::string>{"ball"});
    EXPECT_EQ(ballLog.triggers, std::vector<std::string>{"feet"});

    // Ends at z = 5, well clear of the feet. Only the way back adds an entry, since leaving is not
    // logged.
    Tween::MoveBy(ball.transform(), {0, 0, 3}, 0.8f);  // through and out the other side
    driver.Step(60);
    Tween::MoveBy(ball.transform(), {0, 0, -3}, 0.8f);  // and back in
    driver.Step(60);
    EXPECT_EQ(feetLog.triggers.size(), 2u);
    EXPECT_EQ(ballLog.triggers.size(), 2u);
}

// A volume creeping towards a trigger enters it when the surfaces meet, whatever the shapes.
struct Shape {
    enum Kind { Sphere, Capsule, Box } kind;
    float size;    // radius, or the box's edge
    // 0 is x, 1 is y and 2 is z. The length of 2 includes the rounded ends, so a capsule lying
    // along x reaches 1 from its centre.
    int axis = 1;  // capsule axis; capsules are 2 long
    float turn = 0;  // degrees about y
};

struct ApproachCase {
    const char* name;
    Shape trigger, mover;
    float touchAt;  // centre distance along x where the surfaces meet
};

class TriggerShapes : public PhysicsTest, public ::testing::WithParamInterface<ApproachCase> {
protected:
    // Turns the object and gives it the collider that the shape describes. Boxes leave the switch
    // and are built below it, so every path returns a collider. The caller decides whether it
    // becomes a trigger.
    Collider& Add(GameObject& g, const Shape& s) {
        g.transform().SetRotation(EulerDegrees({0, s.turn, 0}));
        switch (s.kind) {
            case Shape::Sphere: {
                auto& c = g.AddComponent<SphereCollider>();
                c.SetRadius(s.size);
                return c;
            }
            case Shape::Capsule: {
                auto& c = g.AddComponent<CapsuleCollider>();
                c.SetRadius(s.size);
                c.SetHeight(2.0f);
                c.SetDirection(s.axis);
                return c;
            }
            case Shape::Box: break;
        }
        auto& c = g.AddComponent<BoxCollider>();
        c.SetSize(glm::vec3(s.size));
        return c;
    }
};

TEST_P(TriggerShapes, EntryComesWhenTheSurfacesMeet) {
    const ApproachCase& c = GetParam();
    GameObject& zone = Make("zone", {0, 0, 0});
    Add(zone, c.trigger).SetIsTrigger(true);
    auto& log = zone.AddComponent<Recorder>();
    GameObject& mover = Make("mover", {3, 0, 0});
    Add(mover, c.mover);
    Body(mover, true);
    // Negative means not entered yet. If no entry ever comes, the value stays at -1 and the
    // distance check fails.
    float enteredAt = -1;
    // Starts at 3, beyond the largest expected touching distance of 1.5, and creeps in by 0.005
    // per step. The tolerance of 0.012 therefore allows a little over two steps of error.
    for (float x = 3.0f; x > 0.0f && enteredAt < 0; x -= 0.005f) {
        mover.transform().SetPosition({x, 0, 0});
        driver.Step();
        if (!log.triggers.empty()) enteredAt = x;
    }
    EXPECT_NEAR(enteredAt, c.touchAt, 0.012f);
    EXPECT_EQ(log.triggers.size(), 1u);
}

// Without a turn the distance is the sum of both extents along x. A unit box against a capsule
// lying across gives 0.5 + 0.3 = 0.8; against the same capsule end on it is 0.5 + 1 = 1.5.
INSTANTIATE_TEST_SUITE_P(
    All, TriggerShapes,
    ::testing::Values(ApproachCase{"sphereSphere", {Shape::Sphere, 0.5f}, {Shape::Sphere, 0.3f}, 0.8f},
                      ApproachCase{"boxSphere", {Shape::Box, 1.0f}, {Shape::Sphere, 0.3f}, 0.8f},
                      // Box edges are rounded by the 0.04 collision margin: 0.46·√2 + 0.04 + 0.3.
                      ApproachCase{"turnedBoxSphere", {Shape::Box, 1.0f, 1, 45}, {Shape::Sphere, 0.3f}, 0.9905f},
                      ApproachCase{"capsuleSphere", {Shape::Capsule, 0.3f}, {Shape::Sphere, 0.3f}, 0.6f},
                      ApproachCase{"boxCapsuleAcross", {Shape::Box, 1.0f}, {Shape::Capsule, 0.3f, 2}, 0.8f},
                      ApproachCase{"boxCapsuleEndOn", {Shape::Box, 1.0f}, {Shape::Capsule, 0.3f, 0}, 1.5f},
                      ApproachCase{"capsuleBox", {Shape::Capsule, 0.3f, 0}, {Shape::Box, 1.0f}, 1.5f},
                      ApproachCase{"capsuleCapsule", {Shape::Capsule, 0.3f}, {Shape::Capsule, 0.2f}, 0.5f},
                      ApproachCase{"boxBox", {Shape::Box, 1.0f}, {Shape::Box, 1.0f}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A zone without a body, moved by code (a boundary that follows the camera), over a ball.
TEST_F(TriggerTest, StaticTriggerMovedByCodeEntersTheBall) {
    BoxCollider& zone = Volume<BoxCollider>("zone", {5, 0, 0}, true);
    auto& log = zone.gameObject().AddComponent<Recorder>();
    // The ball has the only body in the scene. It is dynamic but has no gravity, so it stays where
    // it is while the zone comes to it.
    Body(Volume<SphereCollider>("ball", {0, 0, 0}).gameObject(), false);
    driver.Step(100);  // long enough for anything that could fall asleep to do so
    ASSERT_TRUE(log.triggers.empty());
    zone.transform().SetPosition({0.3f, 0, 0});
    driver.Step(2);
    EXPECT_EQ(log.triggers, std::vector<std::string>{"ball"});
    zone.transform().SetPosition({5, 0, 0});
    // Two steps apart end the overlap, so that the next move counts as a second entry.
    driver.Step(2);
    zone.transform().SetPosition({0, 0, 0});
    driver.Step(2);
    EXPECT_EQ(log.triggers.size(), 2u);
}

TEST_F(TriggerTest, BallFlyingThroughATriggerEntersOnce) {
    BoxCollider& goal = Volume<BoxCollider>("goal", {0, 0, 10}, true);
    goal.SetSize({4, 4, 1});
    auto& log = goal.gameObject().AddComponent<Recorder>();
    SphereCollider& ball = Volume<SphereCollider>("ball", {0, 0, 0});
    ball.SetRadius(0.15f);
    Rigidbody& rb = Body(ball.gameObject(), false);
    rb.SetVelocity({0, 0, 10});
    // At 0.2 units per step the ball overlaps the one unit deep goal for several steps in a row,
    // and still only its arrival may be logged. The whole flight covers about 40 units, so it also
    // comes out on the far side.
    driver.Step(200);
    EXPECT_EQ(log.triggers, std::vector<std::string>{"ball"});
}

// A ball knocked away hard crosses a thin zone within one step; a ball passing beside it
// does not enter it.
TEST_F(TriggerTest, FastBallCrossingAThinTriggerWithinAStepEntersOnce) {
    BoxCollider& line = Volume<BoxCollider>("line", {0, 0, 10}, true);
    line.SetSize({4, 4, 0.2f});
    auto& log = line.gameObject().AddComponent<Recorder>();
    auto shoot = [&](const char* name, float x) {
        // The start at z = 0.5 matters. In steps of 1.4 the ball stands at 8.9 and then at 10.3,
        // while with its radius of 0.15 it touches the line only between 9.75 and 10.25. No step
        // ends in an overlap, so the entry has to be found along the path.
        SphereCollider& ball = Volume<SphereCollider>(name, {x, 0, 0.5f});
        ball.SetRadius(0.15f);
        Body(ball.gameObject(), false).SetVelocity({0, 0, 70});  // 1.4 units a step
    };
    shoot("through", 0.0f);
    // The line reaches x = 2 and this ball's near side is at 2.35, so its path passes the zone
    // without touching.
    shoot("beside", 2.5f);
    driver.Step(30);
    EXPECT_EQ(log.triggers, std::vector<std::string>{"through"});
}

TEST_F(TriggerTest, GrowingVolumeEntersTrigger) {
    Volume<SphereCollider>("zone", {0, 0, 0}, true).SetRadius(0.5f);
    SphereCollider& ball = Volume<SphereCollider>("ball", {1.0f, 0, 0});
    ball.SetRadius(0.3f);
    Body(ball.gameObject(), true);
    auto& log = ball.gameObject().AddComponent<Recorder>();
    driver.Step(3);
    EXPECT_TRUE(log.triggers.empty());
    // The centres are 1.0 apart. The radii first add up to 0.5 + 0.3 = 0.8, which leaves a gap,
    // and now to 1.1, which makes them overlap although nothing has moved.
    ball.SetRadius(0.6f);
    driver.Step(3);
    EXPECT_EQ(log.triggers.size(), 1u);
    // Only the volume shifts, to 4 units from the zone; the object itself stays at x = 1.
    ball.SetCenter({3, 0, 0});
    driver.Step(3);
    ball.SetCenter({0, 0, 0});
    driver.Step(3);
    EXPECT_EQ(log.triggers.size(), 2u) << "moving the centre away and back re-enters";
}

TEST_F(TriggerTest, IgnoredLayersDoNotMeet) {
    SphereCollider& zone = Volume<SphereCollider>("zone", {0, 0, 0}, true);
    SphereCollider& ball = Volume<SphereCollider>("ball", {0.2f, 0, 0});
    Body(ball.gameObject(), true);
    // The two overlap from the start, so the layers and the ignore rule must be in place before
    // the first step or an entry would be logged.
    Physics::SetLayer(zone.gameObject(), 8);
    Physics::SetLayer(ball.gameObject(), 9);
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, because the rule has to hold in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    auto& log = zone.gameObject().AddComponent<Recorder>();
    driver.Step(3);
    EXPECT_TRUE(log.triggers.empty());
    // The ball does not move here. Leaving the ignored layer is enough for the existing overlap to
    // be reported as an entry.
    Physics::SetLayer(ball.gameObject(), 10);
    driver.Step(3);
    EXPECT_EQ(log.triggers.size(), 1u);

    // Solid volumes too: a ball on an ignored layer falls through the ground.
    auto& ground = Volume<BoxCollider>("ground", {0, -3.5f, 0});
    ground.SetSize({20, 1, 20});
    Physics::SetLayer(ground.gameObject(), 8);
    auto& groundLog = ground.gameObject().AddComponent<Recorder>();
    SphereCollider& other = Volume<SphereCollider>("other", {3, -2, 0});
    Body(other.gameObject(), false, true);
    Physics::SetLayer(other.gameObject(), 9);
    driver.Step(50);
    // The ground's top is at -3, so a ball held up by it would stay above that. Free fall for one
    // second covers almost 5 units.
    EXPECT_LT(other.transform().position().y, -4.0f);
    EXPECT_TRUE(groundLog.collisions.empty());
}

TEST_F(TriggerTest, DeactivatedAndReactivatedObjectEntersAgain) {
    auto& zone = Volume<BoxCollider>("zone", {0, 0, 0}, true);
    auto& log = zone.gameObject().AddComponent<Recorder>();
    SphereCollider& tackler = Volume<SphereCollider>("tackler", {0, 0, 0});
    Body(tackler.gameObject(), true);
    driver.Step(2);
    ASSERT_EQ(log.triggers.size(), 1u);
    tackler.gameObject().SetActive(false);
    driver.Step(2);
    // The tackler comes back exactly where it was, so the second entry is caused by the switching
    // and not by a move.
    tackler.gameObject().SetActive(true);
    driver.Step(2);
    EXPECT_EQ(log.triggers.size(), 2u);
}

TEST_F(TriggerTest, TriggerOnChildOfBodyReportsToChildAndBody) {
    GameObject& player = Make("player", {5, 0, 0});
    // The body is on the player and the trigger on the child, which has no body of its own. That
    // is why both objects are told about the same entry.
    Body(player, true);
    GameObject& feet = GameObject::Create("feet", &player.transform());
    feet.transform().SetLocalPosition({0, 0, 1});
    feet.AddComponent<SphereCollider>().SetIsTrigger(true);
    auto& playerLog = player.AddComponent<Recorder>();
    auto& feetLog = feet.AddComponent<Recorder>();
    Volume<SphereCollider>("ball", {0, 0, 1}).SetRadius(0.2f);
    driver.Step(2);
    EXPECT_TRUE(feetLog.triggers.empty());
    // Only the parent moves. It carries the feet to (0, 0, 1), where the ball is waiting.
    player.transform().SetPosition({0, 0, 0});
    driver.Step(2);
    EXPECT_EQ(feetLog.triggers, std::vector<std::string>{"ball"});
    EXPECT_EQ(playerLog.triggers, std::vector<std::string>{"ball"});
}

// A reach volume on a footballer follows him when he turns and when it is moved on him.
TEST_F(TriggerTest, TriggerOnAChildFollowsItsBodyAndItsOwnMoves) {
    GameObject& player = Make("player", {0, 0, 0});
    player.AddComponent<CapsuleCollider>().SetRadius(0.2f);
    Body(player, true);
    GameObject& feet = GameObject::Create("feet", &player.transform());
    feet.transform().SetLocalPosition({0, 0, 1});
    feet.AddComponent<SphereCollider>().SetRadius(0.3f);
    feet.GetComponent<SphereCollider>()->SetIsTrigger(true);
    auto& log = feet.AddComponent<Recorder>();
    Volume<SphereCollider>("ball", {0, 0, 3}).SetRadius(0.2f);
    Volume<SphereCollider>("post", {0, 0, -1}).SetRadius(0.2f);
    driver.Step(3);
    ASSERT_TRUE(log.triggers.empty());
    // Moves the child under a body that stands still, so the trigger's place within the body has
    // to be updated too.
    feet.transform().SetLocalPosition({0, 0, 3});  // stretched out to the ball
    driver.Step(3);
    EXPECT_EQ(log.triggers, std::vector<std::string>{"ball"});
    feet.transform().SetLocalPosition({0, 0, 1});
    // With the feet back at local z = 1, half a turn about y puts them at world z = -1, on the
    // post. Pulling them off the ball adds nothing to the log.
    player.transform().SetRotation(EulerDegrees({0, 180, 0}));  // turned round: the feet reach the post
    driver.Step(3);
    EXPECT_EQ(log.triggers, (std::vector<std::string>{"ball", "post"}));
    Volume<SphereCollider>("flag", {5, 0, -1}).SetRadius(0.2f);
    // The turn still applies, so the feet arrive at (5, 0, -1), where the flag is.
    player.transform().SetPosition({5, 0, 0});  // walks over, still turned round
    driver.Step(3);
    EXPECT_EQ(log.triggers, (std::vector<std::string>{"ball", "post", "flag"}));
}

// Handlers that destroy or switch off objects while the step's events are going out.
TEST_F(TriggerTest, DestroyingObjectsInsideEventsIsSafe) {
    SphereCollider& ball = Volume<SphereCollider>("ball", {10, 0, 0});
    Body(ball.gameObject(), true);
    auto& ballLog = ball.gameObject().AddComponent<Recorder>();
    std::vector<Recorder*> zones;
    for (int i = 0; i < 3; ++i) {
        auto& z = Volume<SphereCollider>("zone" + std::to_string(i), {0, 0, 0}, true);
        zones.push_back(&z.gameObject().AddComponent<Recorder>());
    }
    // The first zone entered destroys itself (end of frame) and the ball at once.
    Ref<GameObject> ballRef(&ball.gameObject());
    int handled = 0;
    for (Recorder* z : zones)
        z->onTrigger = [&, z](Collider& other) {
            ++handled;
            Destroy(z->gameObject());
            // Comes last because other refers to a volume of the ball, which is gone after this
            // call. The two remaining zones overlapped the ball in the same step, yet their
            // entries must now be dropped.
            DestroyImmediate(other.gameObject());
        };
    ball.transform().SetPosition({0, 0, 0});
    driver.Step();
    EXPECT_EQ(handled, 1) << "the ball is gone after the first handler";
    EXPECT_FALSE(ballRef);
    // The zone that was hit is removed at the end of its frame; these steps run the world without
    // it and the ball.
    driver.Step(3);
    EXPECT_EQ(handled, 1);
    (void)ballLog;
}

TEST_F(TriggerTest, ObjectDestroyedByItsOwnHandlerGetsNoMoreEvents) {
    SphereCollider& ball = Volume<SphereCollider>("ball", {10, 0, 0});
    Body(ball.gameObject(), true);
    auto& ballLog = ball.gameObject().AddComponent<Recorder>();
    int entries = 0;
    ballLog.onTrigger = [&](Collider&) {
        ++entries;
        // Destroy waits for the end of the frame, so the ball still exists while the other
        // trigger's entry is handled. Being marked for destruction must be enough to stop
        // delivery.
        Destroy(ball.gameObject());
    };
    Volume<SphereCollider>("a", {0, 0, 0}, true);
    Volume<SphereCollider>("b", {0, 0, 0}, true);
    ball.transform().SetPosition({0, 0, 0});
    // Taken before the step, since ballLog itself must not be used once the ball is gone.
    Ref<Recorder> log(&ballLog);
    driver.Step();
    EXPECT_EQ(entries, 1) << "the second trigger's entry is not delivered to a destroyed object";
    EXPECT_FALSE(log) << "destroyed at the end of the frame";
    EXPECT_EQ(GameObject::Find("ball"), nullptr);
}

TEST_F(TriggerTest, ObjectSwitchedOffByAnotherHandlerGetsNoMoreEvents) {
    SphereCollider& ball = Volume<SphereCollider>("ball", {10, 0, 0});
    Body(ball.gameObject(), true);
    bool off = false;
    int afterOff = 0;
    // The ball and all zones share this handler. Whichever is called first switches the ball off,
    // and any later call is counted as a failure, so the test does not depend on the delivery
    // order.
    auto handler = [&](Collider&) {
        if (off) {
            ++afterOff;
            return;
        }
        off = true;
        ball.gameObject().SetActive(false);
    };
    ball.gameObject().AddComponent<Recorder>().onTrigger = handler;
    for (int i = 0; i < 3; ++i)
        Volume<SphereCollider>("zone" + std::to_string(i), {0, 0, 0}, true)
            .gameObject()
            .AddComponent<Recorder>()
            .onTrigger = handler;
    ball.transform().SetPosition({0, 0, 0});
    driver.Step();
    EXPECT_TRUE(off);
    EXPECT_EQ(afterOff, 0) << "neither the ball nor a zone hears of the ball once it is off";
}

// A contact handler that removes the ball at once: the ground heard of it first, the ball
// hears nothing more, and the world carries on with the next ball.
TEST_F(TriggerTest, DestroyingABodyInsideItsContactIsSafe) {
    auto& ground = Volume<BoxCollider>("ground", {0, -0.5f, 0});
    ground.SetSize({20, 1, 20});
    auto& groundLog = ground.gameObject().AddComponent<Recorder>();
    // Drops a ball from y = 1. It has 0.75 to fall, which takes about 20 steps, so the 50 steps
    // used below include the landing.
    auto dropBall = [&](const char* name) -> Recorder& {
        SphereCollider& ball = Volume<SphereCollider>(name, {0, 1, 0});
        ball.SetRadius(0.25f);
        Body(ball.gameObject(), false, true);
        return ball.gameObject().AddComponent<Recorder>();
    };
    Recorder& first = dropBall("first");
    int heard = 0;
    first.onCollision = [&](const Collision&) { ++heard; };
    groundLog.onCollision = [&](const Collision& c) {
        // The name check spares the second ball. The ground's Recorder has stored the name before
        // this runs, so the destroyed ball still appears in its log.
        if (c.gameObject->name() == "first") DestroyImmediate(*c.gameObject);
    };
    driver.Step(50);
    EXPECT_EQ(groundLog.collisionNames, std::vector<std::string>{"first"});
    // Read through the counter because the first ball's Recorder no longer exists.
    EXPECT_EQ(heard, 0) << "destroyed before its own event";
    EXPECT_EQ(GameObject::Find("first"), nullptr);

    Recorder& second = dropBall("second");
    driver.Step(50);
    EXPECT_EQ(groundLog.collisionNames, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(second.collisionNames, std::vector<std::string>{"ground"});
}

TEST_F(TriggerTest, VolumesWithoutBodiesDoNotMeet) {
    auto& goal = Volume<BoxCollider>("goal", {0, 0, 0}, true);
    auto& log = goal.gameObject().AddComponent<Recorder>();
    // Overlaps the goal, as does the solid post on the other side. With no body on any of the
    // three, neither pair may report an entry.
    Volume<BoxCollider>("boundary", {0.5f, 0, 0}, true);
    Volume<SphereCollider>("post", {-0.5f, 0, 0});
    driver.Step(3);
    EXPECT_TRUE(log.triggers.empty());
}

}  // namespace
}  // namespace mw::test
