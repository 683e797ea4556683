#pragma once
#include "engine/render/Animator.h"

#include <memory>
#include <string>
#include <vector>

// Procedural clips for the footballers and keepers built by FootballerArt. A figure is a root
// object with these named bones below it, each pivoting where it joins the body:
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
class FootballerClips {
public:
    static constexpr const char* kHips = "Hips";
    static constexpr const char* kSpine = "Spine";
    static constexpr const char* kHead = "Head";
    static constexpr const char* kArmL = "ArmL";
    static constexpr const char* kArmR = "ArmR";
    static constexpr const char* kLegL = "LegL";
    static constexpr const char* kLegR = "LegR";

    // The bone names above, for AnimatorController::bones.
    static const std::vector<std::string>& Bones();

    // Loops.
    static std::shared_ptr<mw::AnimationClip> Idle();                   // standing, breathing
    static std::shared_ptr<mw::AnimationClip> Run(float speed = 5.0f);  // a stride cycle; root motion of `speed` units a second
    static std::shared_ptr<mw::AnimationClip> KeeperReady();            // a keeper's crouch on his toes, hands out
    // Once, holding their last pose.
    static std::shared_ptr<mw::AnimationClip> Trip();                   // stumbles and falls on the face
    static std::shared_ptr<mw::AnimationClip> Tackle();                 // a sliding tackle, right leg first
    static std::shared_ptr<mw::AnimationClip> Kick();                   // right-foot strike: back-swing, contact at kKickContact, follow-through
    static std::shared_ptr<mw::AnimationClip> Throw();                  // two hands over the head, released at kThrowRelease
    static std::shared_ptr<mw::AnimationClip> Dive(bool toTheLeft);     // a keeper's full-length dive to his own left or right, arms stretched
    static std::shared_ptr<mw::AnimationClip> DiveHold(bool toTheLeft); // lying where the dive ends, the ball hugged to the chest
    static std::shared_ptr<mw::AnimationClip> Save();                   // a keeper's catch in front of the chest
    static std::shared_ptr<mw::AnimationClip> SaveLow(float toTheLeft = 0.0f);   // down low to scoop a ball along the ground;
    static std::shared_ptr<mw::AnimationClip> SaveHigh(float toTheLeft = 0.0f);  // a jump with both hands above the head;
                                                                        // toTheLeft (-1..1) leans the save to one side
    static std::shared_ptr<mw::AnimationClip> Hold();                   // standing with the ball held at the chest

    // Clip events: the kick's "contact" when the foot meets the ball, the throw's "release", and
    // "catch" on the dives and saves when the hands reach where the ball is taken; at these
    // seconds into their clips.
    static constexpr const char* kContactEvent = "contact";
    static constexpr const char* kReleaseEvent = "release";
    static constexpr const char* kCatchEvent = "catch";
    static constexpr float kKickContact = 0.35f;
    static constexpr float kThrowRelease = 0.45f;
    static constexpr float kDiveReach = 0.45f;
    static constexpr float kSaveReach = 0.25f;
    static constexpr float kSaveHighReach = 0.35f;
};
