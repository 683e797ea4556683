/*
 * Runs coroutines that wait on animator states and checks the frame on which they resume. The
 * fixture puts an Animator with two states and a Striker on one object, and each driver step moves
 * time on by 0.1 s. The task leaves frame numbers or a flag behind, and the tests read these after
 * a set number of steps.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/render/AnimatorWaits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mw {
namespace {

// A strike that waits in a pose until "go", plays a 0.5 s kick and returns to the pose.
struct Striker : Behaviour {
    Animator* animator = nullptr;
    std::vector<std::pair<std::string, int>> log;
    Task Strike() {
        // Setting the trigger does not enter the kick by itself; that happens on an animator tick,
        // so the wait below has a frame to bridge.
        animator->SetTrigger("go");
        co_await WaitForState(*animator, "kick");
        log.emplace_back("kick", Time::frameCount());
        co_await WaitForStateEnd(*animator, "kick");
        log.emplace_back("kick over", Time::frameCount());
    }
};

class AnimatorWaitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clips write nothing to the pose, as only their lengths and the state changes matter
        // here.
        auto still = [](float, Pose&) {};
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("wait", AnimationClip::Create("wait", 1.0f, true, still));
        controller->AddState("kick", AnimationClip::Create("kick", 0.5f, false, still));
        controller->AddParameter("go", AnimatorParameterType::Trigger);
        controller->AddTransition({"wait", "kick", {{"go", AnimatorCondition::Mode::Trigger}}, 0.0f});
        // The condition list is empty, so the way back to "wait" needs no trigger.
        controller->AddTransition({"kick", "wait", {}, 0.0f, true, 1.0f});
        GameObject& go = GameObject::Create("Striker");
        animator = &go.AddComponent<Animator>();
        animator->controller = controller;
        striker = &go.AddComponent<Striker>();
        striker->animator = animator;
        driver.Step();
    }

    // Declared before the driver, which is built from it and is destroyed first.
    Engine engine;
    HeadlessDriver driver{engine, 0.1};
    Animator* animator = nullptr;
    Striker* striker = nullptr;
};

TEST_F(AnimatorWaitsTest, SequenceWaitsForTheStateAndForItsEnd) {
    const int start = Time::frameCount();
    TaskHandle strike = striker->StartTask(striker->Strike());
    // Ten frames are 1.0 s: one to enter the kick and about five to play it, with some to spare.
    driver.Step(10);
    ASSERT_EQ(striker->log.size(), 2u);
    EXPECT_EQ(striker->log[0].second, start + 1);  // entered on the next frame's tick
    // The half-second clip takes five frames of 0.1 s; its end is seen on the frame it is reached.
    const int kickFrames = striker->log[1].second - striker->log[0].second;
    EXPECT_GE(kickFrames, 4);
    EXPECT_LE(kickFrames, 6);
    EXPECT_FALSE(strike.running());
    EXPECT_TRUE(animator->IsInState("wait"));
}

TEST_F(AnimatorWaitsTest, WaitEndsWhenTheAnimatorIsGone) {
    struct Watcher : Behaviour {
        Animator* animator = nullptr;
        bool resumed = false;
        Task Watch() {
            co_await WaitForState(*animator, "kick");  // never triggered
            resumed = true;
        }
    };
    // The watcher has an object of its own, so its task outlives the animator's object.
    auto& watcher = GameObject::Create("Watcher").AddComponent<Watcher>();
    watcher.animator = animator;
    watcher.StartTask(watcher.Watch());
    driver.Step(3);
    EXPECT_FALSE(watcher.resumed);
    DestroyImmediate(animator->gameObject());
    driver.Step();
    EXPECT_TRUE(watcher.resumed);
}

}  // namespace
}  // namespace mw
