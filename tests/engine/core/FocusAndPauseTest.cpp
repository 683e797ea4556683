// The window's focus reaching the game, and game time paused whatever the time scale.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/PauseWhenUnfocused.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mw;

namespace {

struct Clockwork : Behaviour {
    int steps = 0;
    double moved = 0;  // game seconds summed from Update's deltaTime
    std::vector<bool> focus;
    int waitsDone = 0;
    void FixedUpdate() override { ++steps; }
    void Update() override { moved += Time::deltaTime(); }
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
    Task Wait(float seconds) {
        co_await WaitForSeconds{seconds};
        ++waitsDone;
    }
};

struct FocusSystem final : EngineSystem {
    std::vector<bool> focus;
    void OnApplicationFocus(bool hasFocus) override { focus.push_back(hasFocus); }
};

class FocusTest : public ::testing::Test {
protected:
    Engine engine;
    HeadlessDriver driver{engine, 0.01};
    Clockwork& clock = GameObject::Create("clock").AddComponent<Clockwork>();
};

}  // namespace

TEST_F(FocusTest, AChangeReachesActiveComponentsAndSystemsOnceAndLetsGoOfInput) {
    auto& system = engine.GetSystem<FocusSystem>();
    GameObject& asleep = GameObject::Create("asleep");
    auto& inactive = asleep.AddComponent<Clockwork>();
    asleep.SetActive(false);
    Input::FeedKey(Key::Left, true);
    Input::FeedPointerButton(true, {10, 10});
    driver.Step();
    EXPECT_TRUE(engine.focused());

    driver.SetFocus(false);
    driver.SetFocus(false);  // no change, no news
    EXPECT_FALSE(engine.focused());
    EXPECT_FALSE(Input::GetKey(Key::Left));
    EXPECT_FALSE(Input::pointerHeld());
    driver.SetFocus(true);
    EXPECT_EQ(clock.focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(system.focus, (std::vector<bool>{false, true}));
    EXPECT_TRUE(inactive.focus.empty());
}

TEST_F(FocusTest, PausedGameTimeStandsStillWhateverTheScaleAndGoesOnFromTheSameInstant) {
    clock.StartTask(clock.Wait(0.5f));
    driver.Step(25);  // a quarter second; half a physics step is due
    const double time = Time::time();
    const int steps = clock.steps;
    Time::SetTimeScale(2.0f);
    Time::SetPaused(true);
    driver.Step(100);
    EXPECT_EQ(Time::time(), time);
    EXPECT_EQ(clock.steps, steps);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(clock.waitsDone, 0);
    EXPECT_NEAR(Time::unscaledTime(), 1.25, 1e-9);  // real time runs on

    Time::SetPaused(false);
    Time::SetTimeScale(1.0f);
    driver.Step(25);
    EXPECT_NEAR(Time::time(), 0.5, 1e-9);
    EXPECT_EQ(clock.steps, 25);  // as if the pause had never been
    EXPECT_EQ(clock.waitsDone, 1);
    EXPECT_NEAR(clock.moved, 0.5, 1e-6);
}

TEST_F(FocusTest, PauseWhenUnfocusedHoldsGameTimeOnlyWhileTheWindowIsAwayAndOneIsActive) {
    GameObject& scene = GameObject::Create("scene");
    scene.AddComponent<PauseWhenUnfocused>();
    driver.Step(10);
    EXPECT_FALSE(Time::paused());

    driver.SetFocus(false);
    const double time = Time::time();
    driver.Step(50);
    EXPECT_TRUE(Time::paused());
    EXPECT_EQ(Time::time(), time);
    driver.SetFocus(true);
    EXPECT_FALSE(Time::paused());
    driver.Step(10);
    EXPECT_GT(Time::time(), time);

    // Two scenes that pause: leaving one keeps the pause of the other; leaving both ends it.
    GameObject& other = GameObject::Create("other");
    other.AddComponent<PauseWhenUnfocused>();
    driver.SetFocus(false);
    scene.SetActive(false);
    EXPECT_TRUE(Time::paused());
    Destroy(other);
    driver.Step();
    EXPECT_FALSE(Time::paused()) << "no scene left frozen";

    // Coming into a scene while away pauses at once.
    scene.SetActive(true);
    EXPECT_TRUE(Time::paused());
    driver.SetFocus(true);
    EXPECT_FALSE(Time::paused());
}
