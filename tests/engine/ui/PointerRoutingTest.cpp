#include "UiFixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

using namespace mw;
using namespace mw::ui;

namespace {

// A camera looking along +z at a 2 × 2 × 2 box at the origin, and a UI button over the top
// of the screen. The box fills the middle of the 540 × 1170 screen.
class PointerRoutingTest : public UiTest {
protected:
    PointerRoutingTest() {
        GameObject& camGo = GameObject::Create("Camera");
        camera = &camGo.AddComponent<Camera>();
        camGo.transform().SetPosition({0, 0, -10});

        GameObject& box = GameObject::Create("Box");
        box.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        boxLog = &box.AddComponent<PointerLog>();

        Canvas& canvas = CreateCanvas();
        button = &CreateButton(&canvas.transform(), "Over");
        static_cast<RectTransform&>(button->transform()).Place({0.5f, 0.5f}, {0, 0}, {200, 100});  // 100 × 50 px
        buttonLog = &button->gameObject().AddComponent<PointerLog>();
        driver.Step();
    }
    glm::vec2 BoxOnScreen() const { return glm::vec2(camera->WorldToScreenPoint({0, 0, -1})); }

    Camera* camera = nullptr;
    Button* button = nullptr;
    PointerLog* boxLog = nullptr;
    PointerLog* buttonLog = nullptr;
};

TEST_F(PointerRoutingTest, UiOverTheWorldTakesThePressFirst) {
    const glm::vec2 centre = BoxOnScreen();  // the button sits over the box's middle
    ASSERT_TRUE(EventSystem::Ensure().IsPointerOverUi(centre));
    driver.Tap(centre);
    EXPECT_EQ(buttonLog->calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(boxLog->calls.empty());

    // Beside the button but still over the box: the ray reaches the box's front face.
    const glm::vec2 side = centre + glm::vec2(0, 40);
    driver.Tap(side);
    EXPECT_EQ(boxLog->calls, (std::vector<std::string>{"down", "up"}));
    ASSERT_FALSE(boxLog->events.empty());
    EXPECT_NEAR(boxLog->events.front().worldPosition.z, -1.0f, 1e-3f);
    EXPECT_EQ(buttonLog->calls.size(), 2u);

    // Nothing under the pointer: nobody hears of it.
    boxLog->calls.clear();
    driver.Tap({5, 5});
    EXPECT_TRUE(boxLog->calls.empty());
    EXPECT_EQ(EventSystem::Ensure().pressedObject(), nullptr);
}

TEST_F(PointerRoutingTest, DragAndReleaseGoToThePressedObjectAfterThePointerLeavesIt) {
    const glm::vec2 start = BoxOnScreen() + glm::vec2(0, 40);
    driver.PointerDown(start);
    driver.PointerMove({500, 1100});  // off the box and over nothing
    driver.PointerMove(BoxOnScreen());  // over the button now
    driver.PointerUp(BoxOnScreen());
    EXPECT_EQ(boxLog->calls, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_TRUE(buttonLog->calls.empty());
    const PointerEvent& last = boxLog->events.back();
    EXPECT_EQ(last.pressPosition, start);
    EXPECT_EQ(last.position, BoxOnScreen());

    // The same for a UI press dragged off onto the world: the button keeps it.
    boxLog->calls.clear();
    driver.Drag(BoxOnScreen(), start);
    EXPECT_EQ(buttonLog->calls, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_TRUE(boxLog->calls.empty());
}

TEST_F(PointerRoutingTest, DragDeltasAddUpToTheWholeMove) {
    const glm::vec2 start = BoxOnScreen() + glm::vec2(0, 40);
    driver.Drag(start, start + glm::vec2(120, -60), 6);
    ASSERT_GE(boxLog->events.size(), 3u);  // down, the drags, up
    glm::vec2 sum{0.0f};
    for (size_t i = 1; i + 1 < boxLog->events.size(); ++i) sum += boxLog->events[i].delta;
    EXPECT_NEAR(sum.x, 120.0f, 1e-3f);
    EXPECT_NEAR(sum.y, -60.0f, 1e-3f);
}

TEST_F(PointerRoutingTest, TheHigherCanvasAndTheLaterSiblingAreOnTop) {
    Canvas& top = CreateCanvas("Top", 5);
    Image& cover = CreateImage(&top.transform(), "Cover");
    cover.rectTransform().Place({0.5f, 0.5f}, {0, 0}, {100, 100});
    PointerLog& coverLog = cover.gameObject().AddComponent<PointerLog>();
    Image& later = CreateImage(&top.transform(), "Later");
    later.rectTransform().Place({0.5f, 0.5f}, {0, 0}, {40, 40});
    PointerLog& laterLog = later.gameObject().AddComponent<PointerLog>();
    const glm::vec2 centre = BoxOnScreen();

    driver.Tap(centre);
    EXPECT_EQ(laterLog.calls.size(), 2u);
    driver.Tap(centre + glm::vec2(20, 0));  // on the cover, off the small one
    EXPECT_EQ(coverLog.calls.size(), 2u);
    EXPECT_TRUE(buttonLog->calls.empty());

    later.transform().SetAsFirstSibling();  // now drawn under the cover
    driver.Tap(centre);
    EXPECT_EQ(coverLog.calls.size(), 4u);
    EXPECT_EQ(laterLog.calls.size(), 2u);
}

TEST_F(PointerRoutingTest, DisabledCameraSendsNoPressIntoTheWorld) {
    const glm::vec2 side = BoxOnScreen() + glm::vec2(0, 40);
    camera->SetEnabled(false);
    driver.Tap(side);
    EXPECT_TRUE(boxLog->calls.empty());
    camera->SetEnabled(true);
    driver.Tap(side);
    EXPECT_EQ(boxLog->calls.size(), 2u);
}

TEST_F(PointerRoutingTest, TheTwoDimensionalViewIsPickedByPoint) {
    // The 2D view: an orthographic camera that sees only its own layer, drawn over the 3D one.
    GameObject& cam2D = GameObject::Create("Camera2D");
    Camera& c = cam2D.AddComponent<Camera>();
    c.orthographic = true;
    c.orthographicSize = 5;
    c.depth = 1;
    c.clearFlags = CameraClearFlags::Depth;
    c.cullingMask = Layers::Bit(Layers::kView2D);
    cam2D.transform().SetPosition({100, 0, -10});

    GameObject& ball = GameObject::Create("Ball2D");
    ball.transform().SetPosition({101, 2, 0});
    ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    PointerLog& ballLog = ball.AddComponent<PointerLog>();
    driver.Step();

    const glm::vec2 onBall = glm::vec2(c.WorldToScreenPoint({101, 2, 0}));
    driver.Tap(onBall);
    EXPECT_EQ(ballLog.calls, (std::vector<std::string>{"down", "up"}));
    EXPECT_NEAR(ballLog.events.front().worldPosition.x, 101.0f, 1e-2f);
    EXPECT_NEAR(ballLog.events.front().worldPosition.y, 2.0f, 1e-2f);

    // Off the ball the press falls through to the 3D camera below and reaches the box.
    driver.Tap(BoxOnScreen() + glm::vec2(0, 40));
    EXPECT_EQ(boxLog->calls.size(), 2u);
    EXPECT_EQ(ballLog.calls.size(), 2u);
}

}  // namespace
