/*
 * Checks how presses on the screen find colliders in the 3D scene and which objects then hear
 * them. The fixture provides a camera, a body and a PointerLog on that body. Each test adds its
 * own collider, steps the driver, turns a world point into a screen point and drives the pointer
 * there. The calls the logs recorded are then compared with the expected ones.
 */
#include "UiFixture.h"

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

using namespace mw;
using namespace mw::ui;

namespace {

// A camera at z = -10 looking along +z, and a ball (a body with its sphere volume on a child)
// at the origin, in the middle of the screen.
class WorldPickTest : public UiTest {
protected:
    WorldPickTest() {
        GameObject& camGo = GameObject::Create("Camera");
        camera = &camGo.AddComponent<Camera>();
        camGo.transform().SetPosition({0, 0, -10});
        ball = &GameObject::Create("Ball");
        Rigidbody& rb = ball->AddComponent<Rigidbody>();
        // Without gravity the ball stays at the origin while the driver steps; the screen points
        // and hit depths below rely on that.
        rb.SetUseGravity(false);
        ballLog = &ball->AddComponent<PointerLog>();
        EventSystem::Ensure();  // no canvas here makes it
        driver.Step();
    }
    // A volume on a new child of `parent` (or a new root at `at` when parent is null).
    template <class C>
    C& Volume(const char* name, GameObject* parent, glm::vec3 at = {0, 0, 0}) {
        GameObject& g = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        g.transform().SetLocalPosition(at);
        return g.AddComponent<C>();
    }
    glm::vec2 OnScreen(glm::vec3 p) const { return glm::vec2(camera->WorldToScreenPoint(p)); }

    Camera* camera = nullptr;
    GameObject* ball = nullptr;
    PointerLog* ballLog = nullptr;
};

TEST_F(WorldPickTest, APressOnAVolumeOfABodyReachesTheVolumesObjectAndTheBodysObject) {
    // The volume on the body's object, on a child and on a grandchild.
    for (int depth = 0; depth < 3; ++depth) {
        SCOPED_TRACE(depth);
        GameObject* holder = ball;
        // Depth 0 leaves the holder on the ball itself, 1 makes a child, 2 a chain of two new
        // parts. Parts from earlier rounds stay in the scene, so the sphere is removed after each
        // round to leave one volume to hit.
        for (int i = 0; i < depth; ++i) holder = &GameObject::Create("Part", &holder->transform());
        SphereCollider& sphere = holder->AddComponent<SphereCollider>();
        sphere.SetRadius(0.3f);
        PointerLog* holderLog = holder == ball ? ballLog : &holder->AddComponent<PointerLog>();
        ballLog->calls.clear();
        ballLog->events.clear();
        driver.Step();

        const glm::vec2 start = OnScreen({0, 0, 0});
        driver.Drag(start, start + glm::vec2(0, 90), 3);
        EXPECT_EQ(ballLog->calls, (std::vector<std::string>{"down", "drag", "up"}));
        // One down, three drag steps and one up make five events, while calls names the run of
        // drags once.
        EXPECT_EQ(ballLog->events.size(), 5u) << "each event once, even when the volume is on the body's object";
        if (holder != ball) {
            EXPECT_EQ(holderLog->calls, ballLog->calls);
            EXPECT_EQ(holderLog->events.size(), ballLog->events.size());
        }
        ASSERT_FALSE(ballLog->events.empty());
        // The camera looks from z = -10, so the ray meets the near side of the 0.3 sphere at z =
        // -0.3, not its centre.
        EXPECT_NEAR(ballLog->events.front().worldPosition.z, -0.3f, 1e-3f);
        // Drags and the release carry the pointer now and where the press began.
        const PointerEvent& up = ballLog->events.back();
        EXPECT_EQ(up.pressPosition, start);
        EXPECT_EQ(up.position, start + glm::vec2(0, 90));
        DestroyImmediate(sphere);
    }
}

TEST_F(WorldPickTest, TheBodyStillHearsTheDragWhenThePressedPartIsDestroyed) {
    SphereCollider& sphere = Volume<SphereCollider>("Shell", ball);
    sphere.SetRadius(0.3f);
    driver.Step();
    const glm::vec2 start = OnScreen({0, 0, 0});
    driver.PointerDown(start);
    // The volume's object and the body's object are kept as separate targets, which lets the drag
    // and the release still reach the ball once the pressed part is gone.
    ASSERT_EQ(EventSystem::Ensure().pressedObject(), &sphere.gameObject());
    ASSERT_EQ(EventSystem::Ensure().pressedBody(), ball);
    DestroyImmediate(sphere.gameObject());
    driver.PointerMove(start + glm::vec2(10, 10));
    driver.PointerUp(start + glm::vec2(20, 10));
    EXPECT_EQ(ballLog->calls, (std::vector<std::string>{"down", "drag", "up"}));
}

// An empty takesPointer leaves the collider's own rule in force: a solid one takes the press, a
// trigger lets it through. A set value overrides that rule either way.
struct PassCase {
    const char* name;
    bool trigger;
    std::optional<bool> takesPointer;
    bool coverTakes;  // else the press goes through to the ball behind
};

class CoverInFront : public WorldPickTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(CoverInFront, TakesThePressOrLetsItThrough) {
    const PassCase& c = GetParam();
    Volume<SphereCollider>("Shell", ball).SetRadius(0.3f);
    BoxCollider& cover = Volume<BoxCollider>("Cover", nullptr, {0, 0, -2});
    // The box spans z from -2.25 to -1.75, between the camera and the ball's near side at -0.3,
    // and its 3 by 3 face covers the middle of the screen where the tap lands.
    cover.SetSize({3, 3, 0.5f});
    cover.SetIsTrigger(c.trigger);
    if (c.takesPointer) cover.SetTakesPointer(*c.takesPointer);
    PointerLog& coverLog = cover.gameObject().AddComponent<PointerLog>();
    driver.Step();

    driver.Tap(OnScreen({0, 0, 0}));
    const std::vector<std::string> tap{"down", "up"};
    EXPECT_EQ(coverLog.calls, c.coverTakes ? tap : std::vector<std::string>{});
    EXPECT_EQ(ballLog->calls, c.coverTakes ? std::vector<std::string>{} : tap);
}

INSTANTIATE_TEST_SUITE_P(All, CoverInFront,
                         ::testing::Values(PassCase{"solid", false, std::nullopt, true},
                                           PassCase{"trigger", true, std::nullopt, false},
                                           PassCase{"triggerAsked", true, true, true},
                                           PassCase{"solidSwitchedOff", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldPickTest, PressesFollowTheCamerasPickMaskRatherThanWhatItDraws) {
    constexpr int kBallLayer = 3;
    SphereCollider& shell = Volume<SphereCollider>("Shell", ball);
    shell.SetRadius(0.3f);
    Physics::SetLayer(shell.gameObject(), kBallLayer);
    driver.Step();
    const glm::vec2 onBall = OnScreen({0, 0, 0});

    struct Step {
        uint32_t culling;
        std::optional<uint32_t> pick;
        bool reached;
    };
    const Step steps[] = {
        {Layers::kEverything, std::nullopt, true},                     // picks what it draws
        {~Layers::Bit(kBallLayer), std::nullopt, false},               // draws no ball layer
        {~Layers::Bit(kBallLayer), Layers::Bit(kBallLayer), true},     // picks a layer it does not draw
        {Layers::kEverything, ~Layers::Bit(kBallLayer), false},        // draws the ball, picks it not
    };
    for (const Step& s : steps) {
        camera->cullingMask = s.culling;
        // Without a pick mask the culling mask decides; once a pick mask is set, it decides
        // instead. In the third step culling lacks layer 3 but pick has it, and the press still
        // arrives.
        camera->pickMask = s.pick;
        ballLog->calls.clear();
        driver.Tap(onBall);
        EXPECT_EQ(!ballLog->calls.empty(), s.reached) << s.culling << " " << s.pick.value_or(0);
    }
}

}  // namespace
