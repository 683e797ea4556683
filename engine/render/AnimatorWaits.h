#pragma once
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Animator.h"

#include <string>
#include <utility>

namespace mw {

// co_await WaitForState(animator, "Strike") in a task: resumes on the first later frame on
// which the animator is in that state (a crossfade into it counts). Both waits resume too if
// the animator is destroyed, so a sequence never waits for ever on a figure that is gone.
inline WaitUntil WaitForState(Animator& animator, std::string state) {
    return WaitUntil{[a = Ref<Animator>(animator), s = std::move(state)] { return !a || a->IsInState(s); }};
}

// co_await WaitForStateEnd(animator, "Strike"): resumes once the animator has been in that
// state and its clip has played through once, or it has moved on to another state.
inline WaitUntil WaitForStateEnd(Animator& animator, std::string state) {
    return WaitUntil{[a = Ref<Animator>(animator), s = std::move(state), entered = false]() mutable {
        if (!a) return true;
        if (!a->IsInState(s)) return entered;
        entered = true;
        return a->normalizedTime() >= 1.0f;
    }};
}

}  // namespace mw
