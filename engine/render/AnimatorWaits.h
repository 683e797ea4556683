#pragma once
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/Animator.h"

#include <string>
#include <utility>

namespace mw {

// co_await WaitForState{animator, "Strike"} in a task: resumes on the first later frame on
// which the animator is in that state (a crossfade into it counts). Resumes too if the
// animator is destroyed, so a sequence never waits for ever on a figure that is gone.
class WaitForState {
public:
    WaitForState(Animator& animator, std::string state) : animator_(animator), state_(std::move(state)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::Until;
        w.frame = detail::CurrentFrame();
        w.predicate = [a = animator_, s = state_] { return !a || a->IsInState(s); };
    }
    void await_resume() const noexcept {}

private:
    Ref<Animator> animator_;
    std::string state_;
};

// co_await WaitForStateEnd{animator, "Strike"}: resumes once the animator has been in that
// state and its clip has played through once, or it has moved on to another state.
class WaitForStateEnd {
public:
    WaitForStateEnd(Animator& animator, std::string state) : animator_(animator), state_(std::move(state)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::Until;
        w.frame = detail::CurrentFrame();
        w.predicate = [a = animator_, s = state_, entered = false]() mutable {
            if (!a) return true;
            if (!a->IsInState(s)) return entered;
            entered = true;
            return a->normalizedTime() >= 1.0f;
        };
    }
    void await_resume() const noexcept {}

private:
    Ref<Animator> animator_;
    std::string state_;
};

}  // namespace mw
