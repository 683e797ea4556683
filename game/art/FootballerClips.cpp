/*
 * Builds the footballers' and keepers' animation clips as functions of time instead of stored
 * keyframes. Each builder hands AnimationClip::Create a name, a length in seconds, a loop flag and
 * a lambda that poses the bones for a given t, using the ClipCurves helpers. The lambdas keep
 * nothing between calls, so a pose depends only on t and on the values captured when the clip was
 * built. Strikes, throws, dives and saves also pass through WithEvent, which marks the moment of
 * contact, release or catch. Curve times and event constants have to agree, since the event does
 * not follow the pose by itself.
 */
#include "game/art/FootballerClips.h"

#include "game/art/ClipCurves.h"

#include <algorithm>
#include <cmath>

using mw::AnimationClip;
using mw::Pose;
using namespace ClipCurves;

namespace {

// Changes the clip it is given and returns the same pointer, so a builder can create and mark a
// clip in one return statement. Meant for a clip just created: on a shared one, every holder would
// get the event.
std::shared_ptr<AnimationClip> WithEvent(std::shared_ptr<AnimationClip> clip, const char* name, float time) {
    clip->AddEvent(name, time);
    return clip;
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<std::string>& FootballerClips::Bones() {
    static const std::vector<std::string> bones{kHips, kSpine, kHead, kArmL, kArmR, kLegL, kLegR};
    return bones;
}

std::shared_ptr<AnimationClip> FootballerClips::Idle() {
    return AnimationClip::Create("idle", 2.0f, true, [](float t, Pose& p) {
        // One full sine over the clip's 2 seconds, so the last pose meets the first and the loop
        // has no jump. Changing the length means changing this divisor too.
        const float b = std::sin(kTwoPi * t / 2.0f);
        Lean(p, kSpine, 2.0f * b);
        // The second angle spreads the arm: negative takes the left arm outwards and positive the
        // right, so mirrored poses flip its sign.
        Swing(p, kArmL, 3.0f * b, -5.0f - 1.5f * b);
        Swing(p, kArmR, -3.0f * b, 5.0f + 1.5f * b);
        p.Offset(kHips, {0.0f, 0.01f * b, 0.0f});
    });
}

std::shared_ptr<AnimationClip> FootballerClips::Run(float speed) {
    constexpr float kStride = 0.6f;
    // The speed is captured by value because the lambda outlives this call.
    return AnimationClip::Create("run", kStride, true, [speed](float t, Pose& p) {
        const float phase = kTwoPi * t / kStride;
        const float s = std::sin(phase);
        Swing(p, kLegL, 38.0f * s);
        Swing(p, kLegR, -38.0f * s);
        Swing(p, kArmL, -32.0f * s, -8.0f);  // arms against the legs
        Swing(p, kArmR, 32.0f * s, 8.0f);
        Lean(p, kSpine, 10.0f);
        Lean(p, kHips, 4.0f, 0.0f, 6.0f * s);
        // The absolute cosine gives two bobs per cycle, one for each step. The hips are highest
        // (+0.03) as the legs pass each other and lowest (-0.03) when they are furthest apart.
        p.Offset(kHips, {0.0f, 0.06f * std::abs(std::cos(phase)) - 0.03f, 0.0f});
        // Grows evenly with t, so one cycle at the default speed of 5 covers 5 * 0.6 = 3 units.
        p.SetRootMotion({0.0f, 0.0f, speed * t});
    });
}

std::shared_ptr<AnimationClip> FootballerClips::Trip() {
    return AnimationClip::Create("trip", 1.0f, false, [](float t, Pose& p) {
        const float stumble = Smooth(Segment(t, 0.0f, 0.15f));
        // Starts exactly when the stumble is complete, so the two amounts add up without a jump.
        // The hips end at 15 + 68 = 83 degrees, nearly flat, and the pose then stays still from
        // 0.6 to 1.0.
        const float fall = Smooth(Segment(t, 0.15f, 0.6f));
        Lean(p, kHips, 15.0f * stumble + 68.0f * fall);
        p.Offset(kHips, {0.0f, -0.55f * fall, 0.0f});
        Swing(p, kArmL, 40.0f * stumble + 110.0f * fall, -15.0f * fall);  // reaching out to land
        Swing(p, kArmR, 40.0f * stumble + 110.0f * fall, 15.0f * fall);
        Swing(p, kLegL, -25.0f * stumble);
        Swing(p, kLegR, 25.0f * stumble - 15.0f * fall);
        Lean(p, kHead, -25.0f * fall);  // the face comes up
        p.SetRootMotion({0.0f, 0.0f, 0.5f * stumble + 0.7f * fall});
    });
}

std::shared_ptr<AnimationClip> FootballerClips::Tackle() {
    return AnimationClip::Create("tackle", 0.9f, false, [](float t, Pose& p) {
        const float drop = Smooth(Segment(t, 0.0f, 0.25f));
        // Spans the whole clip while the drop is over by 0.25, so he keeps sliding in a fixed
        // pose.
        const float slide = EaseOut(Segment(t, 0.0f, 0.9f));
        Lean(p, kHips, -55.0f * drop);
        p.Offset(kHips, {0.0f, -0.6f * drop, 0.0f});
        // Against the lean back, the tackling leg lies just off the ground in front; the
        // other lies beside it, a little lower.
        Swing(p, kLegR, 28.0f * drop);
        // Leaning the hips back 55 degrees already carries the legs forward by as much. The right
        // leg ends at 55 + 28 = 83 degrees from hanging and this one at 77, hence a little lower.
        Swing(p, kLegL, 22.0f * drop, -12.0f * drop);
        Lean(p, kSpine, 20.0f * drop);        // eyes on the ball
        Swing(p, kArmL, 10.0f * drop, -55.0f * drop);
        Swing(p, kArmR, 10.0f * drop, 55.0f * drop);
        p.SetRootMotion({0.0f, 0.0f, 2.5f * slide});
    });
}

std::shared_ptr<AnimationClip> FootballerClips::Kick() {
    return WithEvent(AnimationClip::Create("kick", 0.7f, false, [](float t, Pose& p) {
        // Keyed on kKickContact so that the leg is at 20 degrees, still swinging forward, when the
        // event fires. The constant must stay between 0.2 and 0.5 to keep the keys in order.
        Swing(p, kLegR, Keys(t, {{0.0f, 0.0f}, {0.2f, -55.0f}, {kKickContact, 20.0f}, {0.5f, 75.0f}, {0.7f, 10.0f}}));
        Swing(p, kLegL, -6.0f * Smooth(Segment(t, 0.0f, 0.2f)));
        Lean(p, kSpine, Keys(t, {{0.0f, 0.0f}, {0.2f, -8.0f}, {kKickContact, 6.0f}, {0.5f, -10.0f}, {0.7f, 0.0f}}));
        const float balance = Keys(t, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 1.0f}, {0.7f, 0.3f}});
        Swing(p, kArmL, 15.0f * balance, -45.0f * balance);  // arms out for balance
        Swing(p, kArmR, -10.0f * balance, 35.0f * balance);
    }), kContactEvent, kKickContact);
}

std::shared_ptr<AnimationClip> FootballerClips::Throw() {
    return WithEvent(AnimationClip::Create("throw", 0.9f, false, [](float t, Pose& p) {
        // 180 degrees would be straight up, so 200 takes the hands behind the head before they
        // come forward to 150 at the release.
        const float arms =
            Keys(t, {{0.0f, 0.0f}, {0.3f, 200.0f}, {kThrowRelease, 150.0f}, {0.6f, 80.0f}, {0.9f, 20.0f}});
        Swing(p, kArmL, arms, 8.0f);
        Swing(p, kArmR, arms, -8.0f);
        Lean(p, kSpine, Keys(t, {{0.0f, 0.0f}, {0.3f, -15.0f}, {kThrowRelease, 5.0f}, {0.6f, 15.0f}, {0.9f, 3.0f}}));
        Swing(p, kLegL, Keys(t, {{0.0f, 0.0f}, {0.3f, 12.0f}, {0.9f, 8.0f}}));
        Swing(p, kLegR, Keys(t, {{0.0f, 0.0f}, {0.3f, -12.0f}, {0.9f, -8.0f}}));
    }), kReleaseEvent, kThrowRelease);
}

std::shared_ptr<AnimationClip> FootballerClips::Dive(bool toTheLeft) {
    const float side = toTheLeft ? 1.0f : -1.0f;  // leaning left is a positive roll
    return WithEvent(AnimationClip::Create(toTheLeft ? "dive left" : "dive right", 1.0f, false, [side](float t, Pose& p) {
        // A rise multiplied by a fall makes a pulse: full at 0.12, gone again by 0.3.
        const float crouch = Smooth(Segment(t, 0.0f, 0.12f)) * (1.0f - Smooth(Segment(t, 0.12f, 0.3f)));
        // Full stretch comes at 0.45, the same moment as kDiveReach; move one and the other has to
        // follow.
        const float fly = Smooth(Segment(t, 0.1f, 0.45f));
        const float land = Smooth(Segment(t, 0.55f, 0.8f));
        Lean(p, kHips, 5.0f * fly, 80.0f * side * fly);
        // The hips dip, rise to +0.3 in flight and finish at -0.6 once landed. The flight term is
        // faded out by the landing, so the two do not add up at the end.
        p.Offset(kHips, {0.0f, -0.2f * crouch + 0.3f * fly * (1.0f - land) - 0.6f * land, 0.0f});
        // Both arms stretched past the head, the way the body flies.
        Swing(p, kArmL, 10.0f * fly, -170.0f * fly);
        Swing(p, kArmR, 10.0f * fly, 170.0f * fly);
        Swing(p, kLegL, -5.0f * fly, -12.0f * fly);
        Swing(p, kLegR, -5.0f * fly, 12.0f * fly);
        // The figure's left is -x, so the sign is the opposite of the roll's: a dive to the left
        // ends at x = -2.2.
        p.SetRootMotion({-side * 2.2f * EaseOut(Segment(t, 0.05f, 0.6f)), 0.0f, 0.0f});
    }), kCatchEvent, kDiveReach);
}

std::shared_ptr<AnimationClip> FootballerClips::Save() {
    return WithEvent(AnimationClip::Create("save", 0.6f, false, [](float t, Pose& p) {
        const float c = Smooth(Segment(t, 0.0f, 0.25f));
        // Eases the arms back after the catch, from 85 to 85 * 0.7 = 59.5 degrees, while the hands
        // stay together.
        const float hold = 1.0f - 0.3f * Smooth(Segment(t, 0.35f, 0.6f));
        Swing(p, kArmL, 85.0f * c * hold, 12.0f * c);  // hands together in front of the chest
        Swing(p, kArmR, 85.0f * c * hold, -12.0f * c);
        Lean(p, kSpine, 12.0f * c);
        Swing(p, kLegL, 10.0f * c, -6.0f * c);
        Swing(p, kLegR, 10.0f * c, 6.0f * c);
        p.Offset(kHips, {0.0f, -0.1f * c, 0.0f});
    }), kCatchEvent, kSaveReach);
}

std::shared_ptr<AnimationClip> FootballerClips::SaveLow(float toTheLeft) {
    // Values in between give a partial lean: 0.5 shifts the hips half as far as 1. The clip's name
    // depends only on the sign.
    const float side = std::clamp(toTheLeft, -1.0f, 1.0f);
    return WithEvent(AnimationClip::Create(side > 0 ? "save low left" : side < 0 ? "save low right" : "save low", 0.6f, false,
                                 [side](float t, Pose& p) {
        const float down = Smooth(Segment(t, 0.0f, 0.3f));
        // A low lunge: one leg forward, one back, so the hips come down with the feet on the
        // ground; bent over with both hands down to scoop the ball, turned towards its side.
        p.Offset(kHips, {-0.25f * side * down, -0.25f * down, 0.0f});
        Lean(p, kHips, 0.0f, 12.0f * side * down, -20.0f * side * down);
        Swing(p, kLegL, 48.0f * down, -8.0f * side * down);
        Swing(p, kLegR, -46.0f * down, -8.0f * side * down);
        Lean(p, kSpine, 38.0f * down, 10.0f * side * down);
        // Both arms tilt the same way while staying 20 degrees apart. At side 0 they are at 10 and
        // -10, at side 1 at -15 and -35.
        Swing(p, kArmL, 40.0f * down, (10.0f - 25.0f * side) * down);
        Swing(p, kArmR, 40.0f * down, (-10.0f - 25.0f * side) * down);
    }), kCatchEvent, kSaveReach);
}

std::shared_ptr<AnimationClip> FootballerClips::SaveHigh(float toTheLeft) {
    const float side = std::clamp(toTheLeft, -1.0f, 1.0f);
    return WithEvent(AnimationClip::Create(side > 0 ? "save high left" : side < 0 ? "save high right" : "save high", 0.8f, false,
                                 [side](float t, Pose& p) {
        const float crouch = Smooth(Segment(t, 0.0f, 0.12f)) * (1.0f - Smooth(Segment(t, 0.12f, 0.25f)));
        // Up by 0.35, held in the air until 0.5 and back down by 0.8. The reach below has no such
        // fall, so he lands with his arms still up.
        const float jump = Smooth(Segment(t, 0.12f, 0.35f)) * (1.0f - Smooth(Segment(t, 0.5f, 0.8f)));
        const float reach = Smooth(Segment(t, 0.1f, 0.35f));
        p.Offset(kHips, {-0.3f * side * jump, -0.15f * crouch + 0.45f * jump, 0.0f});
        Lean(p, kHips, 0.0f, 14.0f * side * reach);
        Swing(p, kArmL, 170.0f * reach, (6.0f - 12.0f * side) * reach);
        Swing(p, kArmR, 170.0f * reach, (-6.0f - 12.0f * side) * reach);
        Lean(p, kSpine, -6.0f * reach);
        Swing(p, kLegL, -8.0f * jump, -6.0f * side * jump);
        Swing(p, kLegR, 12.0f * jump, -6.0f * side * jump);
    }), kCatchEvent, kSaveHighReach);
}

std::shared_ptr<AnimationClip> FootballerClips::KeeperReady() {
    return AnimationClip::Create("keeper ready", 1.6f, true, [](float t, Pose& p) {
        const float b = std::sin(kTwoPi * t / 1.6f);
        // Knees bent (the legs splay a little and the hips drop), leaning in, palms out.
        p.Offset(kHips, {0.0f, -0.08f + 0.012f * b, 0.0f});
        Lean(p, kSpine, 16.0f + 1.5f * b);
        // Takes back part of the spine's 16 degree lean so that the face stays up.
        Lean(p, kHead, -10.0f);
        Swing(p, kLegL, 8.0f, -9.0f);
        Swing(p, kLegR, 8.0f, 9.0f);
        Swing(p, kArmL, 30.0f + 3.0f * b, -32.0f);
        Swing(p, kArmR, 30.0f + 3.0f * b, 32.0f);
    });
}

std::shared_ptr<AnimationClip> FootballerClips::DiveHold(bool toTheLeft) {
    const float side = toTheLeft ? 1.0f : -1.0f;
    return AnimationClip::Create(toTheLeft ? "dive hold left" : "dive hold right", 0.5f, false, [side](float t, Pose& p) {
        // The dive's end pose with the arms folding in round the ball at the chest.
        const float in = Smooth(Segment(t, 0.0f, 0.35f));
        // At full value from t = 0, unlike in Dive, because this clip continues from that one's
        // last pose. The hip, arm and leg numbers here repeat the dive's end values, so a change
        // there must be copied here or the body jumps.
        Lean(p, kHips, 5.0f, 80.0f * side);
        p.Offset(kHips, {0.0f, -0.6f, 0.0f});
        // Goes from the dive's 10 and -170 degrees to 80 and 10, bringing the arm from past the
        // head to in front of the chest.
        Swing(p, kArmL, 10.0f + 70.0f * in, -170.0f * (1.0f - in) + 10.0f * in);
        Swing(p, kArmR, 10.0f + 70.0f * in, 170.0f * (1.0f - in) - 10.0f * in);
        Swing(p, kLegL, -5.0f + 25.0f * in, -12.0f);
        Swing(p, kLegR, -5.0f + 30.0f * in, 12.0f);
        Lean(p, kSpine, 15.0f * in);
    });
}

std::shared_ptr<AnimationClip> FootballerClips::Hold() {
    return AnimationClip::Create("hold", 0.5f, false, [](float t, Pose& p) {
        // Starts from the rest pose, so it suits a standing keeper; DiveHold is the counterpart
        // for one lying down.
        const float c = Smooth(Segment(t, 0.0f, 0.3f));
        Swing(p, kArmL, 70.0f * c, 14.0f * c);  // the ball gathered in to the chest
        Swing(p, kArmR, 70.0f * c, -14.0f * c);
        Lean(p, kSpine, 8.0f * c);
        Lean(p, kHead, 10.0f * c);
    });
}
