/*
 * Counts how often a component hears OnBecameVisible as its renderer comes into and leaves the
 * view of a camera. A test changes the scene, runs a frame with the driver and compares the
 * running count kept by a VisibleLog beside the renderer. Position is only one cause: switching
 * the renderer or the camera, or changing layers and the culling mask, counts as well.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <functional>

namespace mw {
namespace {

class VisibleLog : public Behaviour {
public:
    int times = 0;
    // Optional extra action for the handler; left empty, the call is only counted.
    std::function<void()> then;
    void OnBecameVisible() override {
        // Counted before the action runs, because the action may destroy the object this component
        // sits on. Nothing here is touched afterwards.
        ++times;
        if (then) then();
    }
};

// A camera at z = -10 looking along +z; a box that can be moved into and out of its view.
class BecameVisibleTest : public ::testing::Test {
protected:
    // The engine and driver are members, so both exist before this body creates its objects.
    BecameVisibleTest() {
        GameObject& camGo = GameObject::Create("Camera");
        camGo.transform().SetPosition({0, 0, -10});
        camera = &camGo.AddComponent<Camera>();
    }
    MeshRenderer& Box(glm::vec3 at) {
        GameObject& g = GameObject::Create("Box");
        g.transform().SetPosition(at);
        MeshRenderer& mr = g.AddComponent<MeshRenderer>();
        mr.mesh = Mesh::Box();
        return mr;
    }

    Engine engine;
    HeadlessDriver driver{engine};
    Camera* camera = nullptr;
    // The camera is 10 units from the first point and looks straight at it; the second is 100
    // units off to the side.
    const glm::vec3 kInView{0, 0, 0}, kAside{100, 0, 0};
};

TEST_F(BecameVisibleTest, ToldOnTheFirstFrameInViewAfterBeingOutOrOff) {
    MeshRenderer& box = Box(kAside);
    VisibleLog& log = box.gameObject().AddComponent<VisibleLog>();
    Transform& t = box.transform();
    struct Step {
        const char* what;
        std::function<void()> act;
        int times;  // told so far, after a frame
    };
    // The steps build on each other and the counts are running totals, so a step moved or left out
    // changes what the later ones should expect.
    const Step steps[] = {
        {"out of view", [] {}, 0},
        {"moved into view", [&] { t.SetPosition(kInView); }, 1},
        {"staying in view", [] {}, 1},
        {"just at the edge of the view", [&] { t.SetPosition({3.0f, 0, 0}); }, 1},
        {"back to the middle: it never left", [&] { t.SetPosition(kInView); }, 1},
        {"out again", [&] { t.SetPosition(kAside); }, 1},
        {"back in", [&] { t.SetPosition(kInView); }, 2},
        {"renderer off", [&] { box.SetEnabled(false); }, 2},
        {"renderer on again", [&] { box.SetEnabled(true); }, 3},
        {"camera off", [&] { camera->SetEnabled(false); }, 3},
        {"camera on again", [&] { camera->SetEnabled(true); }, 4},
        {"behind the camera", [&] { t.SetPosition({0, 0, -20}); }, 4},
        {"on a layer the camera does not draw", [&] {
             // The box is still behind the camera from the step before, so its layer is already
             // masked out when it returns to the middle. The count stays at 4 until the mask bit
             // is set again.
             box.layer = 5;
             camera->cullingMask &= ~Layers::Bit(5);
             t.SetPosition(kInView);
         }, 4},
        {"the camera draws the layer", [&] { camera->cullingMask |= Layers::Bit(5); }, 5},
    };
    for (const Step& s : steps) {
        s.act();
        driver.Step();
        EXPECT_EQ(log.times, s.times) << s.what;
    }
}

// Three frames are run so that a message repeated on each frame would show up as a count of 3
// rather than 1.
TEST_F(BecameVisibleTest, NewRenderersInViewAreToldOnceEvenIfTheHandlerDestroysThem) {
    MeshRenderer& seen = Box(kInView);
    VisibleLog& seenLog = seen.gameObject().AddComponent<VisibleLog>();
    MeshRenderer& gone = Box({1, 0, 0});
    VisibleLog& goneLog = gone.gameObject().AddComponent<VisibleLog>();
    MeshRenderer& aside = Box(kAside);
    VisibleLog& asideLog = aside.gameObject().AddComponent<VisibleLog>();
    GameObject* goneObject = &gone.gameObject();
    // This takes a renderer away while its own message is being delivered. Its log goes with it,
    // so only the other two logs are read at the end.
    goneLog.then = [goneObject] { DestroyImmediate(*goneObject); };
    driver.Step(3);
    EXPECT_EQ(seenLog.times, 1);
    EXPECT_EQ(asideLog.times, 0);
}

TEST_F(BecameVisibleTest, SpritesOfTheTwoDimensionalViewAreToldThroughItsCamera) {
    GameObject& cam2D = GameObject::Create("Camera2D");
    cam2D.transform().SetPosition({100, 0, -10});
    Camera& view = cam2D.AddComponent<Camera>();
    view.orthographic = true;
    view.orthographicSize = 2;
    // This camera draws a single layer, and the sprite's renderer below has to be put on the same
    // one to be seen by it.
    view.cullingMask = Layers::Bit(Layers::kView2D);
    GameObject& ball = GameObject::Create("Ball2D");
    // The view is about 1.85 units wide; the sprite is 1 unit wide about its middle.
    ball.transform().SetPosition({102, 0, 0});
    SpriteRenderer& sr = ball.AddComponent<SpriteRenderer>();
    // 100 pixels at 100 pixels per unit give the width of 1 unit.
    sr.sprite = Sprite::Create(std::make_shared<Texture>(PixelBuffer(100, 100)), 100);
    sr.layer = Layers::kView2D;
    VisibleLog& log = ball.AddComponent<VisibleLog>();
    driver.Step();
    EXPECT_EQ(log.times, 0);
    // The view ends near x = 100.93. At 102 the sprite began at 101.5, outside it; at 101.3 it
    // begins at 100.8, so a strip of about 0.1 units shows although its middle is still outside.
    ball.transform().SetPosition({101.3f, 0, 0});  // its left edge comes into view
    driver.Step();
    EXPECT_EQ(log.times, 1);
}

}  // namespace
}  // namespace mw
