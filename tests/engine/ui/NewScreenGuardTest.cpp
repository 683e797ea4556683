// A press belongs to the screen on which it began: a screen just shown takes no press for its
// first moments (the second press of the double click that opened it), and a press held while
// screens change does not click on the new one.
#include "UiFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

using namespace mw;
using namespace mw::ui;

namespace {

// Two screens on one canvas over a button behind them: the first screen's "open" button
// hides it and shows the second, whose "next" button lies exactly where "open" was.
class NewScreenGuardTest : public UiTest {
protected:
    NewScreenGuardTest() {
        Canvas& back = CreateCanvas("Back", 0);
        behind = &CreateButton(&back.transform(), "Behind");
        static_cast<RectTransform&>(behind->transform()).Stretch();
        behind->onClick.AddListener([this] { ++behindClicks; });

        Canvas& canvas = CreateCanvas("Screens", 1);
        first = &CreatePanel(&canvas.transform(), "First").gameObject();
        open = &CreateButton(&first->transform(), "Open");
        Place(*open);
        open->onClick.AddListener([this] {
            ++openClicks;
            first->SetActive(false);
            second->SetActive(true);
        });
        second = &CreatePanel(&canvas.transform(), "Second").gameObject();
        next = &CreateButton(&second->transform(), "Next");
        Place(*next);
        next->onClick.AddListener([this] { ++nextClicks; });
        second->SetActive(false);
        driver.RunFor(1.0);  // long on screen
    }
    static void Place(Button& b) { static_cast<RectTransform&>(b.transform()).Place({0.5f, 0.5f}, {0, 0}, {400, 200}); }
    static glm::vec2 Centre() { return {270.0f, 585.0f}; }

    Button* behind = nullptr;
    Button* open = nullptr;
    Button* next = nullptr;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    int behindClicks = 0, openClicks = 0, nextClicks = 0;
};

// How long after the first tap's release the second press comes, and whether it clicks the
// screen the first one opened.
struct SecondPress {
    double afterRelease;
    bool clicks;
};

class DoublePressTest : public NewScreenGuardTest, public ::testing::WithParamInterface<SecondPress> {};

TEST_P(DoublePressTest, TheScreenTheFirstPressOpenedTakesTheSecondOnlyAfterTheGuard) {
    driver.Tap(Centre());
    ASSERT_EQ(openClicks, 1);
    ASSERT_TRUE(second->activeInHierarchy());
    driver.RunFor(GetParam().afterRelease);
    driver.PointerDownAtOnce(Centre());
    driver.PointerUp(Centre());
    EXPECT_EQ(nextClicks, GetParam().clicks ? 1 : 0);
    EXPECT_EQ(behindClicks, 0) << "a swallowed press does not fall through";
    EXPECT_FALSE(next->isPressed());
}

INSTANTIATE_TEST_SUITE_P(Gaps, DoublePressTest,
                         ::testing::Values(SecondPress{0.0, false}, SecondPress{0.1, false},
                                           SecondPress{0.25, false}, SecondPress{0.35, true},
                                           SecondPress{1.0, true}));

TEST_F(NewScreenGuardTest, ASinglePressClicksAtOnceAndTheDriverWaitsForANewScreenAsAPlayerWould) {
    // The first screen has long been up: its press and release click on the release frame.
    auto& events = EventSystem::Ensure();
    EXPECT_TRUE(events.TakesPressAt(Centre()));
    driver.PointerDownAtOnce(Centre());
    EXPECT_EQ(openClicks, 0);
    driver.PointerUp(Centre());
    EXPECT_EQ(openClicks, 1);

    EXPECT_FALSE(events.TakesPressAt(Centre()));
    EXPECT_FALSE(engine.TakesPressAt(Centre()));
    const double shown = Time::unscaledTime();
    driver.Tap(Centre());  // waits until the new screen takes presses, then taps
    EXPECT_EQ(nextClicks, 1);
    EXPECT_GE(Time::unscaledTime() - shown, events.newScreenGuard);
    EXPECT_LT(Time::unscaledTime() - shown, events.newScreenGuard + 0.1);
}

TEST_F(NewScreenGuardTest, APressHeldWhileTheScreenChangesClicksNothingOnRelease) {
    // Begun on the screen behind, the new screen opened meanwhile: the release is not a click
    // of what is now under it.
    first->SetActive(false);
    driver.PointerDown({20, 20});
    second->SetActive(true);
    driver.RunFor(1.0);
    driver.PointerMove(Centre());
    driver.PointerUp(Centre());
    EXPECT_EQ(nextClicks, 0);
    EXPECT_EQ(behindClicks, 0) << "released off the button it began on";

    // Begun on "next", whose screen closes and opens again before the release: cancelled.
    driver.PointerDown(Centre());
    EXPECT_TRUE(next->isPressed());
    second->SetActive(false);
    driver.Step();
    second->SetActive(true);
    driver.RunFor(1.0);
    driver.PointerUp(Centre());
    EXPECT_EQ(nextClicks, 0);

    // Begun on "next", with another screen put over it: neither clicks.
    driver.PointerDown(Centre());
    Canvas& over = CreateCanvas("Over", 2);
    Button& cover = CreateButton(&over.transform(), "Cover");
    static_cast<RectTransform&>(cover.transform()).Stretch();
    int coverClicks = 0;
    cover.onClick.AddListener([&coverClicks] { ++coverClicks; });
    driver.RunFor(1.0);
    driver.PointerUp(Centre());
    EXPECT_EQ(nextClicks, 0);
    EXPECT_EQ(coverClicks, 0);

    // And a press that simply stays on its screen still clicks.
    over.gameObject().SetActive(false);
    driver.Step();
    driver.Tap(Centre());
    EXPECT_EQ(nextClicks, 1);
}

TEST_F(NewScreenGuardTest, LosingTheFocusWhileAButtonIsHeldIsNoClick) {
    driver.PointerDown(Centre());
    ASSERT_TRUE(open->isPressed());
    driver.SetFocus(false);
    EXPECT_FALSE(open->isPressed());
    driver.SetFocus(true);
    driver.Step();
    EXPECT_EQ(openClicks, 0);
    driver.Tap(Centre());
    EXPECT_EQ(openClicks, 1);
}

// A scene loaded by a press: its world takes no press at first either.
TEST(NewSceneGuardTest, AJustLoadedScenesWorldTakesNoPressAtFirst) {
    Engine engine;
    HeadlessDriver driver(engine);
    CreateCanvas();  // the event system lives across scenes
    PointerLog* log = nullptr;
    SceneManager::Register(1, "Box", [&log] {
        GameObject::Create("Camera").AddComponent<Camera>().transform().SetPosition({0, 0, -10});
        GameObject& box = GameObject::Create("Box");
        box.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        log = &box.AddComponent<PointerLog>();
    });
    driver.RunFor(1.0);
    const glm::vec2 centre{270.0f, 585.0f};
    SceneManager::LoadScene(1);
    driver.Step();
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(engine.TakesPressAt(centre));
    driver.PointerDownAtOnce(centre);
    driver.PointerUp(centre);
    EXPECT_TRUE(log->calls.empty());
    driver.Tap(centre);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
