/*
 * Turns calls on a handle into work on the engine's TweenSystem, which owns the records. Each call
 * looks up the system and the record afresh, so nothing is cached here and a stale handle makes
 * the call do nothing. Plain settings are written straight into the record, while killing, pausing
 * and adding steps are passed to the system. The sequence setters wrap the base ones so that a
 * chain keeps its SequenceHandle type and can go on with Append or Join.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace mw {

// Serials start at 1, so 0 marks a default handle. The serial is compared because a later system
// may hold a record with the same index and generation.
TweenSystem* TweenHandle::System() const {
    if (system_ == 0 || !Engine::Exists()) return nullptr;
    TweenSystem* s = Engine::Get().FindSystem<TweenSystem>();
    return s && s->serial() == system_ ? s : nullptr;
}

namespace {
detail::TweenRecord* Lookup(TweenSystem* s, const TweenHandle& h) { return s ? s->Find(h) : nullptr; }
}  // namespace

bool TweenHandle::IsActive() const {
    const auto* r = Lookup(System(), *this);
    return r && !(r->hasTarget && !r->target);  // a dead target ends the tween even before the next frame
}

bool TweenHandle::IsPlaying() const { return IsActive() && !Lookup(System(), *this)->paused; }

void TweenHandle::Kill(bool complete) const {
    if (TweenSystem* s = System()) s->Kill(*this, complete);
}

void TweenHandle::Pause() const {
    if (TweenSystem* s = System()) s->SetPaused(*this, true);
}

void TweenHandle::Resume() const {
    if (TweenSystem* s = System()) s->SetPaused(*this, false);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* r = Lookup(System(), *this)) r->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (auto* r = Lookup(System(), *this)) {
        // Any negative count is stored as -1 and 0 becomes 1, so the playing code never meets zero
        // passes.
        r->loops = count < 0 ? -1 : std::max(1, count);
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* r = Lookup(System(), *this)) r->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* r = Lookup(System(), *this)) r->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* r = Lookup(System(), *this)) r->onComplete = std::move(fn);
    return *this;
}

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
    if (TweenSystem* s = System()) s->AddStep(*this, tween, TweenSystem::kAppend, 0);
    return *this;
}

SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
    if (TweenSystem* s = System()) s->AddStep(*this, tween, TweenSystem::kJoin, 0);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, TweenHandle tween) {
    if (TweenSystem* s = System()) s->AddStep(*this, tween, TweenSystem::kInsert, atSeconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    // Only the length grows; no step is stored. With a length of 2, an interval of 0.5 makes the
    // next Append start at 2.5, while a Join still lines up with the last placed tween.
    if (auto* r = Lookup(System(), *this); r && !r->started) r->length += std::max(0.0f, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    if (TweenSystem* s = System()) s->AddCallbackStep(*this, std::move(fn), 0, true);
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (TweenSystem* s = System()) s->AddCallbackStep(*this, std::move(fn), atSeconds, false);
    return *this;
}

SequenceHandle& SequenceHandle::SetTarget(Object& object) {
    if (auto* r = Lookup(System(), *this)) {
        r->target = Ref<Object>(&object);
        // A Ref to a destroyed object reads as empty, just like no target, so this flag is what
        // tells the two apart.
        r->hasTarget = true;
    }
    return *this;
}

float SequenceHandle::duration() const {
    const auto* r = Lookup(System(), *this);
    return r ? static_cast<float>(r->length) : 0.0f;
}

SequenceHandle& SequenceHandle::SetLoops(int count, LoopType type) {
    TweenHandle::SetLoops(count, type);
    return *this;
}

SequenceHandle& SequenceHandle::SetDelay(float seconds) {
    TweenHandle::SetDelay(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::SetUnscaled(bool unscaled) {
    TweenHandle::SetUnscaled(unscaled);
    return *this;
}

SequenceHandle& SequenceHandle::OnComplete(std::function<void()> fn) {
    TweenHandle::OnComplete(std::move(fn));
    return *this;
}

}  // namespace mw
