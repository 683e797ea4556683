#pragma once
#include "engine/render/Animator.h"

#include <memory>
#include <string>
#include <vector>

// Procedural clips for figures built of simple shapes (footballers, keepers). A figure is a
// root object with these named bones below it, each pivoting where it joins the body:
//
//   Hips            at hip height; parent of the whole body, so leaning it leans everything
//     Spine         the torso, pivot at the waist
//       Head        pivot at the neck
//       ArmL, ArmR  pivot at the shoulders, hanging down (-y) at rest
//     LegL, LegR    pivot at the hips, hanging down (-y) at rest
//
// Rotations are relative to each bone's rest pose; +z is the way the figure faces, +x its
// right. Clips that travel (run, trip, tackle, dives) carry root motion, used only when the
// animator's applyRootMotion is on.
namespace mw::figure {

inline constexpr const char* kHips = "Hips";
inline constexpr const char* kSpine = "Spine";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kArmL = "ArmL";
inline constexpr const char* kArmR = "ArmR";
inline constexpr const char* kLegL = "LegL";
inline constexpr const char* kLegR = "LegR";

// The bone names above, for AnimatorController::bones.
const std::vector<std::string>& Bones();

// Loops.
std::shared_ptr<AnimationClip> Idle();                      // standing, breathing
std::shared_ptr<AnimationClip> Run(float speed = 5.0f);     // a stride cycle; root motion of `speed` units a second
// Once, holding their last pose.
std::shared_ptr<AnimationClip> Trip();                      // stumbles and falls on the face
std::shared_ptr<AnimationClip> Tackle();                    // a sliding tackle, right leg first
std::shared_ptr<AnimationClip> Kick();                      // right-foot strike: back-swing, contact at 0.35 s, follow-through
std::shared_ptr<AnimationClip> Throw();                     // two hands over the head, released at 0.45 s
std::shared_ptr<AnimationClip> Dive(bool toTheLeft);        // a keeper's full-length dive, arms stretched
std::shared_ptr<AnimationClip> Save();                      // a keeper's catch in front of the chest
std::shared_ptr<AnimationClip> SaveLow();                   // a keeper going down low to scoop a ball along the ground
std::shared_ptr<AnimationClip> SaveHigh();                  // a keeper's jump with both hands above the head

// Seconds into Kick and Throw at which the foot meets the ball or the ball leaves the hands.
inline constexpr float kKickContact = 0.35f;
inline constexpr float kThrowRelease = 0.45f;

}  // namespace mw::figure
