/*
 * Tests the footballer's animation clips in two ways. The first tests sample clips straight into
 * poses and compare bone rotations and offsets between neighbouring moments, between a loop's two
 * ends, and between a dive and the hold that follows it. The later ones play clips through an
 * animator on a bare skeleton: the fixture builds the controller and the bones, a test sets a
 * parameter, the headless driver steps the frames, and the test then reads where the bones ended
 * up in the world.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "game/art/FootballerClips.h"

#include <gtest/gtest.h>

using namespace mw;

namespace {

using ClipMaker = std::shared_ptr<AnimationClip> (*)();

// A function pointer cannot use default arguments or carry a bound one, so clips that take a
// parameter get a wrapper with none to fit the table below.
std::shared_ptr<AnimationClip> RunDefault() { return FootballerClips::Run(); }
std::shared_ptr<AnimationClip> DiveLeft() { return FootballerClips::Dive(true); }
std::shared_ptr<AnimationClip> DiveRight() { return FootballerClips::Dive(false); }

std::shared_ptr<AnimationClip> SaveLowLeft() { return FootballerClips::SaveLow(1.0f); }
std::shared_ptr<AnimationClip> SaveLowRight() { return FootballerClips::SaveLow(-1.0f); }
std::shared_ptr<AnimationClip> SaveLowMiddle() { return FootballerClips::SaveLow(); }
std::shared_ptr<AnimationClip> SaveHighLeft() { return FootballerClips::SaveHigh(1.0f); }
std::shared_ptr<AnimationClip> SaveHighMiddle() { return FootballerClips::SaveHigh(); }

// A clip listed here gets every check of the smoothness test; one that needs an argument goes in
// through a wrapper.
const ClipMaker kClips[] = {FootballerClips::Idle,   RunDefault,    FootballerClips::Trip,  FootballerClips::Tackle,
                            FootballerClips::Kick,   FootballerClips::Throw, DiveLeft,      DiveRight,
                            FootballerClips::Save,   SaveLowMiddle, SaveLowLeft,           SaveLowRight,
                            SaveHighMiddle,          SaveHighLeft,  FootballerClips::KeeperReady, FootballerClips::Hold};

// Normalizing first keeps w within -1 to 1, which the angle's arc functions need. The result runs
// from 0 to 360: the identity gives 0, and a negative w gives more than 180.
float AngleDegrees(const glm::quat& q) { return glm::degrees(glm::angle(glm::normalize(q))); }

TEST(FootballerClipsTest, EveryClipIsSmoothAndLoopsCloseOnThemselves) {
    for (ClipMaker make : kClips) {
        const auto clip = make();
        Pose pose(&FootballerClips::Bones()), previous(&FootballerClips::Bones());
        clip->sample(0.0f, previous);
        // Clips played once start at rest, so a crossfade from standing does not jump.
        if (!clip->loop) {
            // previous still holds the pose at time 0 here, so this measures how far each bone
            // starts from no rotation at all.
            for (const Pose::Bone& b : previous.bones) EXPECT_LT(AngleDegrees(b.rotation), 10.0f) << clip->name;
        }
        const int steps = 120;
        // Starts at 1 because time 0 is already in previous, and ends exactly on the clip's
        // duration. A clip of 1.2 seconds would be read every 0.01 seconds.
        for (int i = 1; i <= steps; ++i) {
            // The same pose object serves every step, so it is cleared first; a bone the clip
            // leaves alone must not keep a value from the step before.
            pose.Reset(&FootballerClips::Bones());
            clip->sample(clip->duration * static_cast<float>(i) / steps, pose);
            for (size_t b = 0; b < pose.bones.size(); ++b) {
                // The inverse of the old rotation times the new one is the turn between them, so a
                // bone that holds still gives 0 however far it is already bent.
                const float turn = glm::degrees(glm::angle(glm::normalize(
                    glm::inverse(previous.bones[b].rotation) * pose.bones[b].rotation)));
                EXPECT_LT(turn, 25.0f) << clip->name << " bone " << FootballerClips::Bones()[b] << " step " << i;
                EXPECT_LT(glm::length(pose.bones[b].offset), 1.0f) << clip->name;
            }
            previous = pose;
        }
        // The steps above compare neighbours only and would miss a jump from the last frame back
        // to the first, so the two ends are compared directly, with a much tighter limit.
        if (clip->loop) {
            Pose start(&FootballerClips::Bones()), end(&FootballerClips::Bones());
            clip->sample(0.0f, start);
            clip->sample(clip->duration, end);
            for (size_t b = 0; b < start.bones.size(); ++b)
                EXPECT_LT(glm::degrees(glm::angle(glm::normalize(glm::inverse(start.bones[b].rotation) * end.bones[b].rotation))), 0.5f)
                    << clip->name << " " << FootballerClips::Bones()[b];
        }
    }
}

// Holding the ball after a dive starts from the dive's last pose, so the catch does not jump.
TEST(FootballerClipsTest, DiveHoldStartsWhereTheDiveEnds) {
    for (bool left : {true, false}) {
        const auto dive = FootballerClips::Dive(left), hold = FootballerClips::DiveHold(left);
        Pose end(&FootballerClips::Bones()), start(&FootballerClips::Bones());
        dive->sample(dive->duration, end);
        hold->sample(0.0f, start);
        for (size_t b = 0; b < end.bones.size(); ++b) {
            EXPECT_LT(glm::degrees(glm::angle(glm::normalize(glm::inverse(end.bones[b].rotation) * start.bones[b].rotation))), 2.0f)
                << left << " " << FootballerClips::Bones()[b];
            // Offsets are compared as well, since equal rotations alone would still let the body
            // shift at the hand-over.
            EXPECT_LT(glm::length(end.bones[b].offset - start.bones[b].offset), 0.02f) << left;
        }
    }
}

// A figure of the documented bones under an animator with a small controller.
class FigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_shared<AnimatorController>();
        controller->bones = FootballerClips::Bones();
        // The run is made for 4 units a second, the distance the root motion test below expects
        // after one second.
        controller->AddState("idle", FootballerClips::Idle())
            .AddState("run", FootballerClips::Run(4.0f))
            .AddState("kick", FootballerClips::Kick())
            .AddState("dive left", FootballerClips::Dive(true))
            .AddState("dive right", FootballerClips::Dive(false));
        controller->AddParameter("running", AnimatorParameterType::Bool)
            .AddParameter("kick", AnimatorParameterType::Trigger)
            .AddParameter("diveLeft", AnimatorParameterType::Trigger)
            .AddParameter("diveRight", AnimatorParameterType::Trigger);
        using Mode = AnimatorCondition::Mode;
        // Each entry gives the state left, the state entered, the conditions and the blend in
        // seconds. An empty first name matches whatever state is playing, which lets one dive cut
        // into the other. The kick has no condition for its return and leaves at the end of its
        // clip, normalized time 1. The dives have no way out, so the figure stays down.
        controller->AddTransition({"idle", "run", {{"running", Mode::IsTrue}}, 0.2f})
            .AddTransition({"run", "idle", {{"running", Mode::IsFalse}}, 0.2f})
            .AddTransition({"", "kick", {{"kick", Mode::Trigger}}, 0.1f})
            .AddTransition({"kick", "idle", {}, 0.15f, true, 1.0f})
            .AddTransition({"", "dive left", {{"diveLeft", Mode::Trigger}}, 0.05f})
            .AddTransition({"", "dive right", {{"diveRight", Mode::Trigger}}, 0.05f});

        GameObject& root = GameObject::Create("Footballer");
        // Positions are relative to the parent, so heights add up: hips 0.9, spine 1.0, head 1.7.
        // Left limbs sit at negative x, the side a left dive travels to.
        auto bone = [](const char* name, Transform& parent, glm::vec3 at) -> Transform& {
            Transform& t = GameObject::Create(name, &parent).transform();
            t.SetLocalPosition(at);
            return t;
        };
        hips = &bone(FootballerClips::kHips, root.transform(), {0, 0.9f, 0});
        Transform& spine = bone(FootballerClips::kSpine, *hips, {0, 0.1f, 0});
        head = &bone(FootballerClips::kHead, spine, {0, 0.7f, 0});
        bone(FootballerClips::kArmL, spine, {-0.3f, 0.6f, 0});
        bone(FootballerClips::kArmR, spine, {0.3f, 0.6f, 0});
        legR = &bone(FootballerClips::kLegR, *hips, {0.12f, 0, 0});
        bone(FootballerClips::kLegL, *hips, {-0.12f, 0, 0});
        // A foot at the end of the right leg shows where the leg points.
        footR = &GameObject::Create("FootR", legR).transform();
        // As long as the hips are high, so the foot rests at y = 0 while the leg hangs straight.
        footR->SetLocalPosition({0, -0.9f, 0});
        animator = &root.AddComponent<Animator>();
        animator->controller = controller;
    }

    // The driver is built from the engine, so the engine must be declared before it.
    Engine engine;
    HeadlessDriver driver{engine};
    std::shared_ptr<AnimatorController> controller;
    Transform *hips = nullptr, *head = nullptr, *legR = nullptr, *footR = nullptr;
    Animator* animator = nullptr;
};

TEST_F(FigureTest, RunningSwingsTheLegsAndMovesOnlyWithRootMotion) {
    driver.RunFor(0.5);
    EXPECT_TRUE(animator->IsInState("idle"));
    animator->SetBool("running", true);
    float minZ = 1e9f, maxZ = -1e9f;
    for (int i = 0; i < 60; ++i) {
        driver.Step();
        // Measured from the hips, so the swing is the same whether or not the figure travels.
        const float z = footR->position().z - hips->position().z;
        minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
    }
    EXPECT_TRUE(animator->IsInState("run"));
    EXPECT_GT(maxZ, 0.4f);  // the foot goes well in front of the hips and behind them
    EXPECT_LT(minZ, -0.4f);
    EXPECT_NEAR(animator->transform().position().z, 0.0f, 1e-4f);  // game code moves it, not the clip

    // Switched on only after the check that the figure stayed at z = 0, so the distance covered
    // next is all the clip's.
    animator->applyRootMotion = true;
    driver.RunFor(1.0);
    EXPECT_NEAR(animator->transform().position().z, 4.0f, 0.3f);
}

TEST_F(FigureTest, KickStrikesForwardThenReturnsToIdle) {
    driver.RunFor(0.3);
    animator->SetTrigger("kick");
    // The 0.1 is the blend into the kick; adding it makes sure the idle pose no longer weakens the
    // swing when the foot is checked.
    driver.RunFor(0.1 + FootballerClips::kKickContact);
    EXPECT_TRUE(animator->IsInState("kick"));
    // Around contact the kicking foot is ahead of the hips.
    EXPECT_GT(footR->position().z, hips->position().z);
    driver.RunFor(1.0);
    EXPECT_TRUE(animator->IsInState("idle"));
}

TEST_F(FigureTest, DivesLeanAndTravelTheirOwnWay) {
    animator->applyRootMotion = true;
    driver.RunFor(0.2);
    animator->SetTrigger("diveLeft");
    driver.RunFor(1.2);
    EXPECT_TRUE(animator->IsInState("dive left"));
    EXPECT_LT(animator->transform().position().x, -1.8f);
    EXPECT_LT(head->position().x, hips->position().x - 0.5f);  // lying towards the left
    EXPECT_LT(hips->position().y, 0.6f);                       // on the ground

    // The second dive starts from where the first one left the figure, so its travel is measured
    // from here. From -2, for example, it must pass -0.2.
    const float before = animator->transform().position().x;
    animator->SetTrigger("diveRight");
    driver.RunFor(1.2);
    EXPECT_TRUE(animator->IsInState("dive right"));
    EXPECT_GT(animator->transform().position().x, before + 1.8f);
    EXPECT_GT(head->position().x, hips->position().x + 0.5f);
}

}  // namespace
