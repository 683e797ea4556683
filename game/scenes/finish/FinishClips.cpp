/*
 * Builds the moves in code: each clip is a function that poses the bones for a time t, and each
 * controller joins a looping stance to a single action by a trigger. ContactTime reports the same
 * constant that StrikeClip uses for its contact keys and its event, so the pose, the event and the
 * ball's strikeLead agree. Each strike opens close to the stance from WaitPose that it follows.
 * Neither controller has a transition back to its first state.
 */
#include "game/scenes/finish/FinishClips.h"

#include "game/art/ClipCurves.h"
#include "game/art/FootballerClips.h"

#include <cmath>

namespace FinishClips {

namespace {

using mw::AnimationClip;
using mw::Pose;
using C = FootballerClips;
using namespace ClipCurves;

// Each value has to stay between the keys around it, 0.12 to 0.5 here, 0.12 to 0.4 for the header
// and 0.08 to 0.4 for the volley, or the key times below would no longer rise.
constexpr float kOverheadContact = 0.3f;
constexpr float kHeaderContact = 0.22f;
constexpr float kVolleyContact = 0.2f;

}  // namespace

float ContactTime(Strike strike) {
    switch (strike) {
        case Strike::Overhead: return kOverheadContact;
        case Strike::Header: return kHeaderContact;
        case Strike::Volley: return kVolleyContact;
    }
    return 0.0f;
}

std::shared_ptr<AnimationClip> WaitPose(Strike strike) {
    switch (strike) {
        case Strike::Overhead:
            // Back to goal, eyes on the cross, arms out and knees loose, ready to spring.
            return AnimationClip::Create("wait overhead", 1.6f, true, [](float t, Pose& p) {
                // One full sine turn fits the clip's 1.6 s, so the last pose meets the first and
                // the loop shows no jump; change the length and this divisor together.
                const float b = std::sin(kTwoPi * t / 1.6f);
                Lean(p, C::kHead, -22.0f);
                Lean(p, C::kSpine, -6.0f + 1.5f * b);
                Swing(p, C::kArmL, 10.0f, -35.0f - 3.0f * b);
                Swing(p, C::kArmR, 10.0f, 35.0f + 3.0f * b);
                Swing(p, C::kLegL, 8.0f);
                Swing(p, C::kLegR, -4.0f);
                p.Offset(C::kHips, {0.0f, -0.06f + 0.01f * b, 0.0f});
            });
        case Strike::Header:
            // Crouched to jump, arms drawn back, looking up at the ball.
            return AnimationClip::Create("wait header", 1.2f, true, [](float t, Pose& p) {
                const float b = std::sin(kTwoPi * t / 1.2f);
                Lean(p, C::kHead, -18.0f);
                Lean(p, C::kSpine, 12.0f + 2.0f * b);
                Swing(p, C::kArmL, -35.0f, -12.0f);
                Swing(p, C::kArmR, -35.0f, 12.0f);
                Swing(p, C::kLegL, 14.0f);
                Swing(p, C::kLegR, 10.0f);
                // Sways between -0.115 and -0.085, round the height the header clip starts from.
                p.Offset(C::kHips, {0.0f, -0.1f + 0.015f * b, 0.0f});
            });
        case Strike::Volley:
            // Side-on, the striking leg drawn back, arms out for balance.
            return AnimationClip::Create("wait volley", 1.4f, true, [](float t, Pose& p) {
                const float b = std::sin(kTwoPi * t / 1.4f);
                Lean(p, C::kSpine, -4.0f, 10.0f + 1.5f * b);
                Lean(p, C::kHead, 10.0f);
                Swing(p, C::kArmL, 15.0f, -55.0f);
                Swing(p, C::kArmR, -10.0f, 40.0f + 2.0f * b);
                Swing(p, C::kLegR, -30.0f, 12.0f);
                Swing(p, C::kLegL, 6.0f);
                p.Offset(C::kHips, {0.0f, -0.04f, 0.0f});
            });
    }
    return nullptr;
}

std::shared_ptr<AnimationClip> StrikeClip(Strike strike) {
    std::shared_ptr<AnimationClip> clip;
    switch (strike) {
        case Strike::Overhead:
            // Off the ground, the body tips over backwards, the kicking leg scissors up past
            // the other over the head, and he lands on his back with his arms out.
            clip = AnimationClip::Create("overhead kick", 1.1f, false, [](float t, Pose& p) {
                // The keys at 0 repeat the stance of WaitPose for the legs, arms, head and hip
                // height, so the change of state starts near the pose he holds.
                const float c = kOverheadContact;
                Lean(p, C::kHips, Keys(t, {{0.0f, 0.0f}, {0.12f, -25.0f}, {c, -95.0f}, {0.6f, -88.0f}, {1.1f, -90.0f}}));
                // The hips rise 0.61 from the crouch to the contact, then drop to -0.72 by 0.75,
                // which suits a body that now lies flat instead of standing.
                p.Offset(C::kHips, {0.0f, Keys(t, {{0.0f, -0.06f}, {0.12f, 0.25f}, {c, 0.55f}, {0.5f, 0.2f}, {0.75f, -0.72f}}),
                                    0.0f});
                // The legs trade places: this one goes from 20 to 120 while the other falls from
                // 75 to 15, both between 0.12 and the contact.
                Swing(p, C::kLegR, Keys(t, {{0.0f, -4.0f}, {0.12f, 20.0f}, {c, 120.0f}, {0.55f, 70.0f}, {0.9f, 10.0f}}));
                Swing(p, C::kLegL, Keys(t, {{0.0f, 8.0f}, {0.12f, 75.0f}, {c, 15.0f}, {0.55f, 20.0f}, {0.9f, 5.0f}}));
                const float arms = Keys(t, {{0.0f, 35.0f}, {c, 80.0f}, {0.7f, 95.0f}});
                Swing(p, C::kArmL, 10.0f, -arms);
                Swing(p, C::kArmR, 10.0f, arms);
                Lean(p, C::kHead, Keys(t, {{0.0f, -22.0f}, {c, 20.0f}, {0.8f, 25.0f}}));
            });
            // Set at the time of the c keys, so the event comes with the body in its contact pose.
            clip->AddEvent(C::kContactEvent, kOverheadContact);
            break;
        case Strike::Header:
            // He springs up, arches back and snaps his head and body forward through the ball.
            clip = AnimationClip::Create("header", 0.9f, false, [](float t, Pose& p) {
                const float c = kHeaderContact;
                // Peaks at the contact, so he meets the ball at the top of the jump, and is back
                // to no offset by 0.6.
                p.Offset(C::kHips, {0.0f, Keys(t, {{0.0f, -0.1f}, {0.08f, 0.1f}, {c, 0.38f}, {0.42f, 0.2f}, {0.6f, 0.0f}}),
                                    0.0f});
                Lean(p, C::kSpine, Keys(t, {{0.0f, 12.0f}, {0.12f, -22.0f}, {c, 10.0f}, {0.4f, 28.0f}, {0.9f, 6.0f}}));
                // Goes from -25 to 30 in the 0.1 s before the contact: this is the snap, and the
                // spine follows on to 28 at 0.4.
                Lean(p, C::kHead, Keys(t, {{0.0f, -18.0f}, {0.12f, -25.0f}, {c, 30.0f}, {0.45f, 10.0f}, {0.9f, 0.0f}}));
                const float arms = Keys(t, {{0.0f, -35.0f}, {0.12f, 70.0f}, {c, 40.0f}, {0.6f, 10.0f}});
                Swing(p, C::kArmL, arms, -25.0f);
                Swing(p, C::kArmR, arms, 25.0f);
                Swing(p, C::kLegL, Keys(t, {{0.0f, 14.0f}, {c, -15.0f}, {0.6f, 5.0f}}));
                Swing(p, C::kLegR, Keys(t, {{0.0f, 10.0f}, {c, -25.0f}, {0.6f, 0.0f}}));
            });
            clip->AddEvent(C::kContactEvent, kHeaderContact);
            break;
        case Strike::Volley:
            // The striking leg whips round and through at knee height, the body leaning away.
            clip = AnimationClip::Create("volley", 0.8f, false, [](float t, Pose& p) {
                const float c = kVolleyContact;
                // Draws back a little further, to -45, before swinging 100 to the contact in 0.12
                // s; the peak of 85 comes later, so the leg follows through.
                Swing(p, C::kLegR, Keys(t, {{0.0f, -30.0f}, {0.08f, -45.0f}, {c, 55.0f}, {0.4f, 85.0f}, {0.8f, 15.0f}}),
                      Keys(t, {{0.0f, 12.0f}, {c, 35.0f}, {0.4f, 20.0f}, {0.8f, 0.0f}}));
                Lean(p, C::kSpine, Keys(t, {{0.0f, -4.0f}, {c, -14.0f}, {0.8f, -2.0f}}), Keys(t, {{0.0f, 10.0f}, {c, 22.0f}, {0.8f, 5.0f}}),
                     Keys(t, {{0.0f, 0.0f}, {c, -20.0f}, {0.8f, -5.0f}}));
                Swing(p, C::kArmL, 15.0f, Keys(t, {{0.0f, -55.0f}, {c, -75.0f}, {0.8f, -30.0f}}));
                Swing(p, C::kArmR, Keys(t, {{0.0f, -10.0f}, {c, 30.0f}, {0.8f, 5.0f}}), 40.0f);
                Swing(p, C::kLegL, 6.0f);
            });
            clip->AddEvent(C::kContactEvent, kVolleyContact);
            break;
    }
    return clip;
}

std::shared_ptr<mw::AnimatorController> KickerController(Strike strike) {
    auto c = std::make_shared<mw::AnimatorController>();
    c->bones = FootballerClips::Bones();
    c->AddState("wait", WaitPose(strike)).AddState("strike", StrikeClip(strike));
    c->defaultState = "wait";
    c->AddParameter("devam", mw::AnimatorParameterType::Trigger);
    c->AddTransition({"wait", "strike", {{"devam", mw::AnimatorCondition::Mode::Trigger}}, 0.05f});
    return c;
}

// The trigger has to keep the name that AlternativeSoccerBallController::OnPointerUp sets on its
// animator.
std::shared_ptr<mw::AnimatorController> ThrowerController() {
    auto hold = AnimationClip::Create("throw-in hold", 1.5f, true, [](float t, Pose& p) {
        const float b = std::sin(kTwoPi * t / 1.5f);
        Swing(p, C::kArmL, 185.0f + 3.0f * b, 10.0f);
        Swing(p, C::kArmR, 185.0f + 3.0f * b, -10.0f);
        Lean(p, C::kSpine, -10.0f - 2.0f * b);
        Swing(p, C::kLegL, 10.0f);
        Swing(p, C::kLegR, -10.0f);
    });
    auto toss = AnimationClip::Create("throw-in", 0.8f, false, [](float t, Pose& p) {
        // Starts at the middle of the hold's sway, goes back to 215 and then comes over to 30. The
        // clip has no contact event, as the ball gets its force on the release itself.
        const float arms = Keys(t, {{0.0f, 185.0f}, {0.12f, 215.0f}, {0.25f, 150.0f}, {0.5f, 80.0f}, {0.8f, 30.0f}});
        Swing(p, C::kArmL, arms, 10.0f);
        Swing(p, C::kArmR, arms, -10.0f);
        Lean(p, C::kSpine, Keys(t, {{0.0f, -10.0f}, {0.12f, -22.0f}, {0.25f, 8.0f}, {0.5f, 18.0f}, {0.8f, 4.0f}}));
        // The same angles as in the hold, so the legs do not shift when the state changes.
        Swing(p, C::kLegL, 10.0f);
        Swing(p, C::kLegR, -10.0f);
    });
    auto c = std::make_shared<mw::AnimatorController>();
    c->bones = FootballerClips::Bones();
    c->AddState("hold", hold).AddState("throw", toss);
    c->defaultState = "hold";
    c->AddParameter("throw", mw::AnimatorParameterType::Trigger);
    c->AddTransition({"hold", "throw", {{"throw", mw::AnimatorCondition::Mode::Trigger}}, 0.03f});
    return c;
}

}  // namespace FinishClips
