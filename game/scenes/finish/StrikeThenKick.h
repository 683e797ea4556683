#pragma once
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <functional>

namespace mw {
class Animator;
}

// The end of a finishing scene's spin stage, as a task of its ball: the kicker is sent "devam"
// `lead` seconds before the kick, so that his foot (or head) meets the ball as it leaves, and
// kick() runs `delay` seconds after the start. The kick keeps that clock however late the frame
// that fired "devam" came; with no lead there is no "devam" here at all.
mw::Task StrikeThenKick(mw::Ref<mw::Animator> kicker, float lead, float delay, std::function<void()> kick);
