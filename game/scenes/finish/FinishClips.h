#pragma once
#include "engine/render/Animator.h"

#include <memory>

// The moves of the finishing scenes' players, posed on the footballers' bones. Each kicker
// waits in his pose ("wait", a loop) until the trigger "devam", then plays his strike once and
// holds its last pose.
namespace FinishClips {

enum class Strike { Overhead, Header, Volley };

// Seconds from "devam" to the moment the foot (or the head) meets the ball.
float ContactTime(Strike strike);

std::shared_ptr<mw::AnimationClip> WaitPose(Strike strike);
std::shared_ptr<mw::AnimationClip> StrikeClip(Strike strike);
// "wait" until "devam", then "strike".
std::shared_ptr<mw::AnimatorController> KickerController(Strike strike);

// A throw-in: "hold" (the ball over the head) until the trigger "throw", then "throw".
std::shared_ptr<mw::AnimatorController> ThrowerController();

}  // namespace FinishClips
