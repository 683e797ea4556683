#pragma once
#include "engine/core/Task.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace mw {

class Object;
class TweenSystem;

// A small value naming one tween or sequence of the current engine's TweenSystem. It stays
// safe to use after the tween has finished or been killed, or its target destroyed: it then
// reads inactive and every call does nothing. Copy it freely; a default handle names nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;   // still alive (waiting in its delay, running or paused)
    bool IsPlaying() const;  // alive and not paused
    // Stops it where it is; with `complete`, first jumps to its end value and runs OnComplete.
    // A tween looping forever completes the pass it is in.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Resume() const;

    // Chained settings, meant right after creation (before the tween starts playing).
    TweenHandle& SetEase(Ease ease);
    // count passes (-1 for ever); each pass lasts the tween's duration.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetDelay(float seconds);
    // Counts real time instead of game time, so it ignores the time scale (pause menus).
    TweenHandle& SetUnscaled(bool unscaled = true);
    // Runs once, when the tween reaches its end by itself (or is killed with complete).
    TweenHandle& OnComplete(std::function<void()> fn);

    bool operator==(const TweenHandle&) const = default;

protected:
    friend class TweenSystem;
    TweenHandle(uint32_t system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    TweenSystem* System() const;

    uint32_t system_ = 0;  // which TweenSystem made it (a fresh engine never mistakes an old handle)
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// A timeline of tweens and callbacks. Append places a step after everything appended so
// far; Join runs a step alongside the last appended one; Insert places it at a time from the
// sequence's start. Tweens handed to a sequence are played by it (their own delay and
// finite loops count as part of their length) and must not have started on their own.
// Steps are added before the sequence starts playing, i.e. in the frame it was made.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    SequenceHandle& Append(TweenHandle tween);
    SequenceHandle& Join(TweenHandle tween);
    SequenceHandle& Insert(float atSeconds, TweenHandle tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float atSeconds, std::function<void()> fn);
    // The sequence dies with this object (and Tween::KillAll(object) reaches it).
    SequenceHandle& SetTarget(Object& object);

    float duration() const;  // one pass, in seconds

    SequenceHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    SequenceHandle& SetDelay(float seconds);
    SequenceHandle& SetUnscaled(bool unscaled = true);
    SequenceHandle& OnComplete(std::function<void()> fn);

private:
    friend class TweenSystem;
    explicit SequenceHandle(TweenHandle h) : TweenHandle(h) {}
};

// co_await tween (or a sequence) in a task: resumes once it is no longer active (finished,
// killed, or gone with its target); at once when it already is.
struct TweenAwaiter {
    TweenHandle tween;
    bool await_ready() const { return !tween.IsActive(); }
    void await_suspend(Task::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::Until;
        w.frame = detail::CurrentFrame();
        w.predicate = [t = tween] { return !t.IsActive(); };
    }
    void await_resume() const noexcept {}
};
inline TweenAwaiter operator co_await(TweenHandle tween) { return {tween}; }

}  // namespace mw
