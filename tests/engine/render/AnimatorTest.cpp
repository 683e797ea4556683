#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mw {
namespace {

// A footballer stand-in: a root with a "Leg" child; clips swing the leg by a known angle.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pose = [](float angle) {
            return [angle](float, Pose& p) { p.Rotate("Leg", glm::vec3(angle, 0, 0)); };
        };
        controller_ = std::make_shared<AnimatorController>();
        controller_->bones = {"Leg"};
        controller_->AddState("idle", AnimationClip::Create("idle", 1.0f, true, pose(0)));
        controller_->AddState("run", AnimationClip::Create("run", 1.0f, true, [](float t, Pose& p) {
            p.Rotate("Leg", glm::vec3(60, 0, 0));
            p.SetRootMotion({0, 0, 2.0f * t});  // two units a second forward
        }));
        controller_->AddState("trip", AnimationClip::Create("trip", 0.5f, false, pose(90)));
        controller_->AddParameter("run", AnimatorParameterType::Bool);
        controller_->AddParameter("trip", AnimatorParameterType::Trigger);
        controller_->AddTransition({"idle", "run", {{"run", AnimatorCondition::Mode::IsTrue}}, 0.2f});
        controller_->AddTransition({"run", "idle", {{"run", AnimatorCondition::Mode::IsFalse}}, 0.2f});
        controller_->AddTransition({"", "trip", {{"trip", AnimatorCondition::Mode::Trigger}}, 0.0f});
        controller_->AddTransition({"trip", "idle", {}, 0.1f, true, 1.0f});

        GameObject& root = GameObject::Create("Player");
        leg_ = &GameObject::Create("Leg", &root.transform()).transform();
        animator_ = &root.AddComponent<Animator>();
        animator_->controller = controller_;
    }
    float LegAngle() const { return glm::degrees(glm::angle(leg_->localRotation())); }

    Engine engine_;
    HeadlessDriver driver_{engine_};
    std::shared_ptr<AnimatorController> controller_;
    Transform* leg_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, BoolCrossfadesIntoTheRunAndBack) {
    driver_.Step(2);
    EXPECT_TRUE(animator_->IsInState("idle"));
    EXPECT_NEAR(LegAngle(), 0, 0.01f);
    animator_->SetBool("run", true);
    driver_.Step(5);  // 0.1 s at the driver's frame time is part way through the 0.2 s fade
    EXPECT_TRUE(animator_->IsInState("run"));
    const float mid = LegAngle();
    EXPECT_GT(mid, 1);
    EXPECT_LT(mid, 59);
    driver_.RunFor(0.5f);
    EXPECT_NEAR(LegAngle(), 60, 0.01f);
    animator_->SetBool("run", false);
    driver_.RunFor(0.5f);
    EXPECT_TRUE(animator_->IsInState("idle"));
    EXPECT_NEAR(LegAngle(), 0, 0.01f);
}

TEST_F(AnimatorTest, TriggerFiresOnceAndTheClipLeavesAtItsEnd) {
    driver_.Step(1);
    animator_->SetTrigger("trip");
    driver_.Step(1);
    EXPECT_TRUE(animator_->IsInState("trip"));
    EXPECT_NEAR(LegAngle(), 90, 0.01f);
    driver_.RunFor(1.0f);  // the trip lasts 0.5 s, then fades home; the used trigger does not refire
    EXPECT_TRUE(animator_->IsInState("idle"));
}

TEST_F(AnimatorTest, RootMotionMovesTheObjectOnlyWhenApplied) {
    animator_->SetBool("run", true);
    driver_.RunFor(1.0f);
    EXPECT_EQ(animator_->transform().position(), glm::vec3(0.0f));
    animator_->applyRootMotion = true;
    const glm::vec3 before = animator_->transform().position();
    driver_.RunFor(1.0f);  // across a loop of the run clip
    EXPECT_NEAR(animator_->transform().position().z - before.z, 2.0f, 0.1f);
}

TEST_F(AnimatorTest, UnknownParameterIsIgnored) {
    driver_.Step(1);
    animator_->SetTrigger("dive");
    animator_->SetBool("nope", true);
    EXPECT_FALSE(animator_->GetBool("nope"));
    driver_.Step(1);
    EXPECT_TRUE(animator_->IsInState("idle"));
}

// Clip events and float parameters: a "kick" clip with a contact, a looping "jog" with a
// footstep each lap and a "cheer" with an event at its first moment.
class AnimatorEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        using Mode = AnimatorCondition::Mode;
        auto still = [](float, Pose&) {};
        auto kick = AnimationClip::Create("kick", 0.7f, false, still);
        kick->AddEvent("contact", 0.35f);
        auto jog = AnimationClip::Create("jog", 1.0f, true, [](float t, Pose& p) { p.SetRootMotion({0, 0, 3.0f * t}); });
        jog->AddEvent("step", 0.25f);
        auto cheer = AnimationClip::Create("cheer", 0.5f, false, still);
        cheer->AddEvent("start", 0.0f);
        controller_ = std::make_shared<AnimatorController>();
        controller_->AddState("idle", AnimationClip::Create("idle", 1.0f, true, still))
            .AddState("kick", kick)
            .AddState("jog", jog)
            .AddState("cheer", cheer)
            .AddState("fall", AnimationClip::Create("fall", 1.0f, false, still));
        controller_->AddParameter("kick", AnimatorParameterType::Trigger)
            .AddParameter("fall", AnimatorParameterType::Trigger)
            .AddParameter("cheer", AnimatorParameterType::Trigger)
            .AddParameter("happy", AnimatorParameterType::Bool)
            .AddFloat("speed", 0.0f)
            .SetSpeedParameter("jog", "speed");
        controller_->AddTransition({"idle", "kick", {{"kick", Mode::Trigger}}, 0.0f})
            .AddTransition({"kick", "fall", {{"fall", Mode::Trigger}}, 0.3f})
            .AddTransition({"kick", "idle", {}, 0.1f, true, 1.0f})
            .AddTransition({"idle", "cheer", {{"cheer", Mode::Trigger}}, 0.2f})
            .AddTransition({"idle", "jog", {{"speed", Mode::Greater, 0.5f}}, 0.2f})
            .AddTransition({"jog", "idle", {{"speed", Mode::Less, 0.1f}}, 0.2f});
        GameObject& root = GameObject::Create("Player");
        animator_ = &root.AddComponent<Animator>();
        animator_->controller = controller_;
        animator_->onClipEvent.AddListener([this](const std::string& state, const AnimationEvent& e) {
            fired_.push_back(state + "/" + e.name);
            timeAtFire_.push_back(animator_->normalizedTime());
        });
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(fired_.begin(), fired_.end(), what)); }

    Engine engine_;
    HeadlessDriver driver_{engine_};
    std::shared_ptr<AnimatorController> controller_;
    Animator* animator_ = nullptr;
    std::vector<std::string> fired_;
    std::vector<float> timeAtFire_;
};

TEST_F(AnimatorEventsTest, AOnceClipFiresItsEventOnceOnTheFrameThatPassesIt) {
    driver_.Step(2);
    animator_->SetTrigger("kick");
    driver_.Step();
    ASSERT_TRUE(animator_->IsInState("kick"));
    float lastTime = 0;
    while (fired_.empty() && animator_->IsInState("kick") && lastTime < 1.0f) {
        lastTime = animator_->normalizedTime() * 0.7f;
        driver_.Step();
    }
    ASSERT_EQ(fired_, std::vector<std::string>{"kick/contact"});
    // Fired on the first frame whose time reached 0.35 s: the frame before was short of it.
    EXPECT_LT(lastTime, 0.35f);
    EXPECT_GE(timeAtFire_[0] * 0.7f, 0.35f);
    driver_.RunFor(2.0);  // holds, fades to idle: nothing more
    EXPECT_EQ(fired_.size(), 1u);
    animator_->SetTrigger("kick");  // played again, fired again
    driver_.RunFor(1.0);
    EXPECT_EQ(Count("kick/contact"), 2);
}

TEST_F(AnimatorEventsTest, ALoopFiresOnEveryLapEvenAcrossLongFrames) {
    animator_->SetFloat("speed", 1.0f);
    driver_.Step(1);
    EXPECT_TRUE(animator_->IsInState("jog"));
    driver_.RunFor(3.0);  // laps 0.25, 1.25, 2.25 (the crossfade into the jog counts as playing)
    EXPECT_EQ(Count("jog/step"), 3);
    // One long tick across two and a half laps fires each lap it crossed.
    fired_.clear();
    const float before = animator_->normalizedTime();
    animator_->Tick(2.5f);
    const int laps = static_cast<int>(std::floor(before + 2.5f - 0.25f)) - static_cast<int>(std::floor(before - 0.25f));
    EXPECT_EQ(Count("jog/step"), laps);
}

TEST_F(AnimatorEventsTest, AStateFadingOutFiresNothingTheOneFadingInDoes) {
    driver_.Step(1);
    animator_->SetTrigger("kick");
    driver_.RunFor(0.2);  // the kick is 0.2 s in: short of its contact
    animator_->SetTrigger("fall");
    driver_.RunFor(0.6);  // it fades out through 0.35 s without striking
    EXPECT_TRUE(animator_->IsInState("fall"));
    EXPECT_EQ(Count("kick/contact"), 0);

    // An event at a clip's first moment fires as the state is entered, though it fades in.
    GameObject& other = GameObject::Create("Other");
    Animator& a = other.AddComponent<Animator>();
    a.controller = controller_;
    std::vector<std::string> seen;
    a.onClipEvent.AddListener([&](const std::string& s, const AnimationEvent& e) { seen.push_back(s + "/" + e.name); });
    driver_.Step(1);
    a.SetTrigger("cheer");
    driver_.Step(1);
    EXPECT_EQ(seen, std::vector<std::string>{"cheer/start"});
}

TEST_F(AnimatorEventsTest, AHandlerMayDestroyTheAnimatorsObject) {
    GameObject& go = animator_->gameObject();
    animator_->onClipEvent.AddListener([&](const std::string&, const AnimationEvent&) { DestroyImmediate(go); });
    driver_.Step(1);
    animator_->SetTrigger("kick");
    driver_.RunFor(1.0);  // the contact destroys the player; the frames go on
    EXPECT_EQ(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(fired_.size(), 1u);
}

TEST_F(AnimatorEventsTest, FloatsPickTransitionsAndDriveAStatesSpeed) {
    driver_.Step(1);
    animator_->SetFloat("speed", 0.4f);  // not above 0.5
    driver_.Step(2);
    EXPECT_TRUE(animator_->IsInState("idle"));
    EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 0.4f);
    animator_->SetFloat("speed", 2.0f);
    driver_.Step(1);
    EXPECT_TRUE(animator_->IsInState("jog"));
    // At speed 2 the one-second lap plays twice a second, root motion and all.
    driver_.RunFor(0.5);
    animator_->applyRootMotion = true;
    const float t0 = animator_->normalizedTime();
    const float z0 = animator_->transform().position().z;
    driver_.RunFor(1.0);
    EXPECT_NEAR(animator_->normalizedTime() - t0, 2.0f, 0.05f);
    EXPECT_NEAR(animator_->transform().position().z - z0, 6.0f, 0.2f);
    animator_->SetFloat("speed", 0.05f);  // below 0.1: back to idle
    driver_.RunFor(0.5);
    EXPECT_TRUE(animator_->IsInState("idle"));
}

TEST_F(AnimatorEventsTest, AParameterIsSetOnlyAsItsOwnKind) {
    driver_.Step(1);
    animator_->SetBool("speed", true);    // a float: not a boolean
    animator_->SetFloat("happy", 3.0f);   // a boolean: not a float
    animator_->SetTrigger("speed");
    driver_.Step(1);
    EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 0.0f);
    EXPECT_FALSE(animator_->GetBool("happy"));
    EXPECT_FLOAT_EQ(animator_->GetFloat("happy"), 0.0f);
    EXPECT_TRUE(animator_->IsInState("idle"));
    EXPECT_FLOAT_EQ(animator_->GetFloat("nope"), 0.0f);
}

}  // namespace
}  // namespace mw
