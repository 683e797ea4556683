#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mw
