/*
 * Plays tweens and sequences out of a pool of records addressed by index and generation. LateFrame
 * walks the entries in the order they were made: a lone tween advances its own clock and applies
 * an eased value, while a sequence moves a playhead that evaluates the tweens it owns. When either
 * reaches its end, its completion callback runs and its record is released. User functions can
 * call back into the system at many points, so busy_ counts nested work, and released slots go
 * back to the free list only once it is zero. Until then a dead record stays in place, and Alive
 * tells whether it may still be played.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace mw {

using detail::SequenceStep;
using detail::TweenProperty;
using detail::TweenRecord;

namespace {

// Frame times are floats summed in doubles: a tween of 1 s run at 1/60 s frames must end on
// frame 60, not one frame later because of rounding.
constexpr double kEpsilon = 1e-6;
// A sequence looping for ever whose pass is far shorter than a frame still does bounded work.
constexpr int kMaxPassesPerFrame = 1000;

// Starts at 1 because 0 is the serial of a default handle. Atomic, so that systems made on
// different threads still get different numbers.
std::atomic<uint32_t> g_nextSerial{1};

glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return a * (1.0f - t) + b * t; }

// The two ends skip the slerp and the normalize, so a finished rotation is exactly the one asked
// for, without rounding.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return glm::normalize(glm::slerp(a, b, t));
}

// An instant tween is not endless even with loops at -1: it has no pass to repeat, and counting
// passes would divide by zero. It completes at once instead.
bool Endless(const TweenRecord& r) { return r.loops < 0 && r.duration > 0; }

// One run of all passes (loops forced finite); zero for an instant tween.
double Total(const TweenRecord& r) { return static_cast<double>(r.duration) * std::max(1, r.loops); }

constexpr size_t kStepsReserved = 4;
constexpr uint32_t kRecordsMadeAhead = 32;

bool PassIsBackward(const TweenRecord& r, long long pass) { return r.loopType == LoopType::Yoyo && (pass % 2) == 1; }

}  // namespace

TweenSystem::TweenSystem() : serial_(g_nextSerial.fetch_add(1)) {
    records_.reserve(64);
    order_.reserve(64);
    pendingRelease_.reserve(64);
    free_.reserve(64);
    // A pool made up front, as many as a busy scene runs at once, so the first tweens of a
    // scene do not allocate either. Handed out from index 0 up.
    for (uint32_t i = 0; i < kRecordsMadeAhead; ++i) {
        records_.push_back(std::make_unique<TweenRecord>());
        records_.back()->steps.reserve(kStepsReserved);
    }
    // Pushed from the highest index down, because Acquire takes from the back.
    for (uint32_t i = kRecordsMadeAhead; i > 0; --i) free_.push_back(i - 1);
}

TweenSystem::~TweenSystem() = default;

// ---------------------------------------------------------------------------------------------
// Pool

TweenHandle TweenSystem::HandleOf(uint32_t index) const { return TweenHandle(serial_, index, records_[index]->generation); }

bool TweenSystem::Alive(uint32_t index, uint32_t generation) const {
    return index < records_.size() && records_[index]->alive && records_[index]->generation == generation;
}

TweenRecord* TweenSystem::Find(const TweenHandle& h) {
    if (h.system_ != serial_ || !Alive(h.index_, h.generation_)) return nullptr;
    return records_[h.index_].get();
}

const TweenRecord* TweenSystem::Find(const TweenHandle& h) const {
    if (h.system_ != serial_ || !Alive(h.index_, h.generation_)) return nullptr;
    return records_[h.index_].get();
}

uint32_t TweenSystem::Acquire() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        // Each record has its own allocation, so a TweenRecord reference held by running code
        // stays valid when a callback makes a tween and this vector grows.
        records_.push_back(std::make_unique<TweenRecord>());
        // Any slot may hold a sequence later: room for a few steps now, so making one in a
        // running scene does not allocate (a freed slot keeps what it has).
        records_.back()->steps.reserve(kStepsReserved);
    }
    TweenRecord& r = Rec(index);
    r.alive = true;
    order_.push_back({index, r.generation});
    return index;
}

// Marks a record dead at once (its handles read inactive) but frees it only when no tween
// code or callback is running, so a callback that kills its own tween never destroys the
// function it is executing, and a slot is never reused in the middle of an update.
void TweenSystem::Release(uint32_t index) {
    TweenRecord& r = Rec(index);
    // A second release has to stop here, or the slot would enter the free list twice and two
    // tweens would end up sharing one record.
    if (!r.alive) return;
    r.alive = false;
    // From here on, handles and order_ entries with the old generation no longer match this slot.
    ++r.generation;
    pendingRelease_.push_back(index);
    if (r.isSequence) {
        for (const SequenceStep& s : r.steps)
            if (!s.callback && Alive(s.index, s.generation)) Release(s.index);
    }
    if (busy_ == 0) FlushReleases();
}

// Every value type is packed into a vec4, with unused channels at zero, so Apply can blend or add
// them all with the same arithmetic.
glm::vec4 TweenRecord::GetValue() const {
    switch (valueType) {
        case ValueType::Float: return glm::vec4(getFloat(), 0, 0, 0);
        case ValueType::Vec3: return glm::vec4(getVec3(), 0);
        case ValueType::Color: break;
    }
    const Color c = getColor();
    return glm::vec4(c.r, c.g, c.b, c.a);
}

void TweenRecord::SetValue(const glm::vec4& v) const {
    switch (valueType) {
        case ValueType::Float: setFloat(v.x); return;
        case ValueType::Vec3: setVec3(glm::vec3(v)); return;
        case ValueType::Color: break;
    }
    setColor(Color(v.x, v.y, v.z, v.w));
}

void TweenSystem::Free(uint32_t index) {
    TweenRecord& r = Rec(index);
    const uint32_t generation = r.generation;
    std::vector<SequenceStep> steps = std::move(r.steps);
    steps.clear();  // keeps its capacity for the next sequence in this slot
    // Drops the user's functions and the target. The generation is put back afterwards, since
    // starting it over could let an old handle match the slot's next tween.
    r = TweenRecord{};
    r.generation = generation;
    r.steps = std::move(steps);
    free_.push_back(index);
}

void TweenSystem::FlushReleases() {
    // Freeing runs destructors of user functions, which may in turn kill other tweens.
    ++busy_;
    // The size is read again on each round because Free can add to the list: a destructor that
    // kills another tween queues it here, as busy_ is raised.
    for (size_t i = 0; i < pendingRelease_.size(); ++i) Free(pendingRelease_[i]);
    pendingRelease_.clear();
    --busy_;
    // Tweens owned by a sequence leave the list too, as they are reached through its steps. The
    // list shrinks only while busy_ is zero, so the loops that raise busy_ can rely on their
    // indices.
    std::erase_if(order_, [this](const Entry& e) { return !Alive(e.index, e.generation) || Rec(e.index).owned; });
}

// ---------------------------------------------------------------------------------------------
// Making and controlling

TweenHandle TweenSystem::NewTween(TweenProperty property, Object* target, GameObject* owner, float duration) {
    const uint32_t index = Acquire();
    TweenRecord& r = Rec(index);
    r.property = property;
    r.target = Ref<Object>(target);
    r.hasTarget = target != nullptr;
    r.owner = owner;
    // A negative duration counts as zero, which makes the tween jump to its end on the first
    // advance after its delay.
    r.duration = std::max(0.0f, duration);
    return HandleOf(index);
}

SequenceHandle TweenSystem::NewSequence() {
    const uint32_t index = Acquire();
    Rec(index).isSequence = true;
    return SequenceHandle(HandleOf(index));
}

void TweenSystem::SetPaused(const TweenHandle& h, bool paused) {
    if (TweenRecord* r = Find(h)) r->paused = paused;
}

void TweenSystem::Kill(const TweenHandle& h, bool complete) {
    TweenRecord* r = Find(h);
    if (!r) return;
    // While completing is set, OnComplete is already running, so a Kill(true) from inside it only
    // releases the tween and does not run the callback again.
    if (!complete || r->completing || TargetGone(*r)) {
        Release(h.index_);
        return;
    }
    ++busy_;
    FinishNow(h.index_);
    --busy_;
    if (busy_ == 0) FlushReleases();
}

bool TweenSystem::AddStep(const TweenHandle& sequence, const TweenHandle& tween, int mode, double at) {
    TweenRecord* s = Find(sequence);
    TweenRecord* t = Find(tween);
    if (!s || !s->isSequence || s->started) {
        Log::Warn("tween: steps can only be added to a sequence that has not started");
        // The tween was made for this sequence; left alone it would play at the wrong time.
        if (t && !t->owned && !t->isSequence) Release(tween.index_);
        return false;
    }
    // The elapsed test also turns away a tween that has not started but has already used up part
    // of its delay on its own.
    if (!t || t->isSequence || t->owned || t->started || t->elapsed > 0) {
        Log::Warn("tween: a sequence takes only fresh tweens that are not in another sequence");
        return false;
    }
    if (t->loops < 0) {
        Log::Warn("tween: a tween looping for ever plays once inside a sequence");
        t->loops = 1;
    }
    // From here LateFrame passes over the tween, and the sequence's playhead moves it instead.
    t->owned = true;
    t->paused = false;
    SequenceStep step;
    step.index = tween.index_;
    step.generation = tween.generation_;
    // Fixed at this moment, so delay and loops must be set before the tween is handed over. A
    // delay of 0.5 and three passes of 1 s give a span of 3.5.
    step.span = t->delay + Total(*t);
    // With a length of 2 and the last placed step at 1, Append starts at 2 and Join at 1. Insert
    // takes its own time, with negatives raised to 0, and then becomes the anchor for the next
    // Join.
    step.start = mode == kAppend ? s->length : mode == kJoin ? s->lastAppendStart : std::max(0.0, at);
    if (mode != kJoin) s->lastAppendStart = step.start;
    s->length = std::max(s->length, step.start + step.span);
    // upper_bound puts the step after those with an equal start, so steps at the same time run in
    // the order they were added.
    auto pos = std::upper_bound(s->steps.begin(), s->steps.end(), step.start,
                                [](double v, const SequenceStep& e) { return v < e.start; });
    s->steps.insert(pos, std::move(step));
    return true;
}

bool TweenSystem::AddCallbackStep(const TweenHandle& sequence, std::function<void()> fn, double at, bool append) {
    TweenRecord* s = Find(sequence);
    if (!s || !s->isSequence || s->started) {
        Log::Warn("tween: steps can only be added to a sequence that has not started");
        return false;
    }
    // Calling an empty std::function would throw in the middle of playing, so it is refused here.
    if (!fn) return false;
    SequenceStep step;
    step.callback = std::move(fn);
    step.start = append ? s->length : std::max(0.0, at);
    // A callback placed past the end stretches the sequence so that the playhead reaches it: at 3
    // in a sequence of length 2, the length becomes 3. The anchor for Join stays where it was.
    s->length = std::max(s->length, step.start);
    auto pos = std::upper_bound(s->steps.begin(), s->steps.end(), step.start,
                                [](double v, const SequenceStep& e) { return v < e.start; });
    s->steps.insert(pos, std::move(step));
    return true;
}

int TweenSystem::KillAll(const Object& target, bool complete) {
    int count = 0;
    ++busy_;
    for (size_t i = 0; i < order_.size(); ++i) {
        // Copied, and looked up by index, because a completion callback may make tweens and so
        // move the entries of order_.
        const Entry e = order_[i];
        // Owned tweens are handled through their sequence below, so none is counted twice.
        if (!Alive(e.index, e.generation) || Rec(e.index).owned) continue;
        TweenRecord& r = Rec(e.index);
        if (r.hasTarget && r.target.get() == &target) {
            ++count;
            if (complete && !r.completing) FinishNow(e.index);
            else Release(e.index);
            continue;
        }
        if (!r.isSequence) continue;
        for (size_t k = 0; k < r.steps.size(); ++k) {
            const SequenceStep& s = r.steps[k];
            if (s.callback || !Alive(s.index, s.generation)) continue;
            TweenRecord& t = Rec(s.index);
            if (t.target.get() != &target) continue;
            ++count;
            if (complete && !t.completing) FinishNow(s.index);
            else Release(s.index);
        }
    }
    --busy_;
    if (busy_ == 0) FlushReleases();
    return count;
}

int TweenSystem::SetPausedAll(const Object& target, bool paused) {
    int count = 0;
    for (const Entry& e : order_) {
        if (!Alive(e.index, e.generation)) continue;
        TweenRecord& r = Rec(e.index);
        if (r.owned || !r.hasTarget || r.target.get() != &target) continue;
        r.paused = paused;
        ++count;
    }
    return count;
}

// Walks the records and not order_, so tweens inside a sequence count as well as the sequence
// itself, and paused ones too. A null target counts them all.
int TweenSystem::ActiveCount(const Object* target) const {
    int count = 0;
    for (const auto& r : records_) {
        if (!r->alive || TargetGone(*r)) continue;
        if (target && r->target.get() != target) continue;
        ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Playing

void TweenSystem::LateFrame() {
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    ++busy_;
    // Tweens made by callbacks during this pass start on the next frame.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry e = order_[i];
        if (!Alive(e.index, e.generation)) continue;
        TweenRecord& r = Rec(e.index);
        if (r.owned) continue;
        // Checked before paused, so that a paused tween whose object has died is still released.
        if (TargetGone(r)) {
            Release(e.index);
            continue;
        }
        if (r.paused) continue;
        const double dt = r.unscaled ? real : scaled;
        if (r.isSequence) AdvanceSequence(e.index, dt);
        else AdvanceTween(e.index, dt);
    }
    --busy_;
    if (busy_ == 0) FlushReleases();
}

void TweenSystem::Begin(TweenRecord& r) {
    r.started = true;
    r.lastEase = 0.0f;
    // A relative tween needs no start value, since Apply adds to whatever the value is at the
    // time.
    if (r.relative) return;
    switch (r.property) {
        case TweenProperty::Position: r.from = glm::vec4(r.owner->transform().position(), 0.0f); break;
        case TweenProperty::LocalPosition: r.from = glm::vec4(r.owner->transform().localPosition(), 0.0f); break;
        case TweenProperty::Rotation: r.fromRotation = r.owner->transform().rotation(); break;
        case TweenProperty::LocalRotation: r.fromRotation = r.owner->transform().localRotation(); break;
        case TweenProperty::LocalScale: r.from = glm::vec4(r.owner->transform().localScale(), 0.0f); break;
        case TweenProperty::RotationBy: break;
        case TweenProperty::Value: r.from = r.GetValue(); break;
    }
}

// Absolute tweens set the blend of start and end; relative ones add the change of progress
// since the last frame, so two pushes on the same object add up instead of fighting.
void TweenSystem::Apply(TweenRecord& r, float eased) {
    // With an amount of 10, going from 0.25 to 0.75 adds 5. The changes sum to the last eased
    // value, so a full run adds the whole amount, and a backward Yoyo pass takes it off again.
    const float change = eased - r.lastEase;
    r.lastEase = eased;
    if (r.relative && change == 0.0f) return;
    const glm::vec3 by(r.to);
    switch (r.property) {
        case TweenProperty::Position: {
            Transform& t = r.owner->transform();
            t.SetPosition(r.relative ? t.position() + by * change : glm::vec3(Mix(r.from, r.to, eased)));
            break;
        }
        case TweenProperty::LocalPosition: {
            Transform& t = r.owner->transform();
            t.SetLocalPosition(r.relative ? t.localPosition() + by * change : glm::vec3(Mix(r.from, r.to, eased)));
            break;
        }
        case TweenProperty::Rotation: r.owner->transform().SetRotation(Slerp(r.fromRotation, r.toRotation, eased)); break;
        case TweenProperty::LocalRotation:
            r.owner->transform().SetLocalRotation(Slerp(r.fromRotation, r.toRotation, eased));
            break;
        case TweenProperty::RotationBy: {
            Transform& t = r.owner->transform();
            // Each frame turns by its share of the angle, so 350 degrees goes the long way round.
            // Multiplying on the left turns about world axes, and normalizing keeps rounding from
            // building up over many frames.
            t.SetRotation(glm::normalize(EulerDegrees(by * change) * t.rotation()));
            break;
        }
        case TweenProperty::LocalScale: {
            Transform& t = r.owner->transform();
            t.SetLocalScale(r.relative ? t.localScale() + by * change : glm::vec3(Mix(r.from, r.to, eased)));
            break;
        }
        case TweenProperty::Value: r.SetValue(r.relative ? r.GetValue() + r.to * change : Mix(r.from, r.to, eased)); break;
    }
}

float TweenSystem::EasedAt(const TweenRecord& r, double activeTime, bool atEnd) const {
    float raw;
    if (atEnd || r.duration <= 0.0f) {
        // Exactly at the end the fraction of a pass would wrap to 0, so the end is picked
        // directly. Yoyo with two passes finishes back at 0, with three at 1; Restart always
        // finishes at 1.
        raw = r.loopType == LoopType::Yoyo && std::max(1, r.loops) % 2 == 0 ? 0.0f : 1.0f;
    } else {
        // With a duration of 2 and 3.5 s played, passes is 1.75: pass 1, fraction 0.75. Under Yoyo
        // that pass runs backward, giving 0.25. Easing comes after the mirroring, so the way back
        // retraces the same curve.
        const double passes = activeTime / r.duration;
        const double pass = std::floor(passes);
        const float frac = static_cast<float>(passes - pass);
        raw = PassIsBackward(r, static_cast<long long>(pass)) ? 1.0f - frac : frac;
    }
    return ApplyEase(r.ease, raw);
}

void TweenSystem::AdvanceTween(uint32_t index, double dt) {
    TweenRecord& r = Rec(index);
    r.elapsed += dt;
    const double active = r.elapsed - r.delay;
    if (active < -kEpsilon) return;
    if (!r.started) Begin(r);
    // Decided before the value is worked out, so a 1 s tween that has reached 1.02 s lands on its
    // end and not 0.02 into another pass.
    const bool done = !Endless(r) && active >= Total(r) - kEpsilon;
    Apply(r, EasedAt(r, active, done));
    if (done) Complete(index);
}

void TweenSystem::Complete(uint32_t index) {
    TweenRecord& r = Rec(index);
    const uint32_t generation = r.generation;
    // Set before the callback runs, because Kill and KillAll test it to avoid completing the same
    // tween twice.
    r.completing = true;
    if (r.onComplete) {
        ++busy_;
        r.onComplete();
        --busy_;
    }
    if (Alive(index, generation)) Release(index);
}

void TweenSystem::AdvanceSequence(uint32_t index, double dt) {
    TweenRecord& s = Rec(index);
    const uint32_t generation = s.generation;
    s.elapsed += dt;
    const double active = s.elapsed - s.delay;
    if (active < -kEpsilon) return;
    if (!s.started) {
        s.started = true;
        s.pass = 0;
        s.playhead = -1;  // before the start, so steps at time 0 run
    }
    const double length = s.length;
    const bool endless = s.loops < 0 && length > 0;
    const int loops = std::max(1, s.loops);
    // A sequence of zero length is done as soon as its delay is over, so the division by length
    // below is not reached.
    const bool done = !endless && active >= length * loops - kEpsilon;
    long long targetPass;
    double local;
    if (done) {
        targetPass = loops - 1;
        local = length;
    } else {
        targetPass = static_cast<long long>(std::floor(active / length));
        local = active - static_cast<double>(targetPass) * length;
    }

    int guard = 0;
    // Plays out each whole pass that this frame crosses, so its callbacks are not lost. With a
    // length of 1 and 1.2 s played, pass 0 runs to 1.0 and the last move takes pass 1 to 0.2.
    while (s.pass < targetPass) {
        if (++guard > kMaxPassesPerFrame) {
            // Passes over the limit are dropped along with their callbacks, and the move after the
            // loop goes on from the target pass.
            s.pass = static_cast<int>(targetPass);
            break;
        }
        MovePlayhead(index, PassIsBackward(s, s.pass) ? 0.0 : length, true);
        if (!Alive(index, generation)) return;
        ++s.pass;
        if (s.loopType == LoopType::Restart) {
            // Back to the start without callbacks; later steps are undone first.
            MovePlayhead(index, 0.0, false);
            if (!Alive(index, generation)) return;
            // Puts the playhead before the start again, so callbacks at time 0 also run in the
            // next pass. Yoyo needs no such reset, as its next pass sets out from where this one
            // stopped.
            s.playhead = -1;
        }
    }
    // In a backward pass the time is mirrored: 0.5 into a pass of length 2 puts the playhead at
    // 1.5.
    MovePlayhead(index, PassIsBackward(s, s.pass) ? length - local : local, true);
    if (!Alive(index, generation)) return;
    if (done) Complete(index);
}

// Moves a sequence's time to `to`, running every step the move crosses. Forwards, steps run
// in order of start so a later step on the same property wins; backwards, in reverse order.
void TweenSystem::MovePlayhead(uint32_t index, double to, bool fireCallbacks) {
    TweenRecord& s = Rec(index);
    const uint32_t generation = s.generation;
    const double from = s.playhead;
    if (to == from) return;
    const bool forward = to > from;
    const size_t count = s.steps.size();
    for (size_t k = 0; k < count; ++k) {
        SequenceStep& step = s.steps[forward ? k : count - 1 - k];
        if (step.callback) {
            // The starting time is left out and the arrival time counted, so a callback at 1.0
            // runs on the move from 0.5 to 1.0 but not again from 1.0 to 1.5. The same holds when
            // a Yoyo pass turns round on it.
            const bool crossed =
                forward ? (from < step.start && step.start <= to) : (to <= step.start && step.start < from);
            if (fireCallbacks && crossed) {
                ++busy_;
                step.callback();
                --busy_;
            }
        } else {
            EvaluateStep(step, to - step.start, forward);
        }
        if (!Alive(index, generation)) return;
    }
    s.playhead = to;
}

void TweenSystem::EvaluateStep(SequenceStep& step, double local, bool forward) {
    if (!Alive(step.index, step.generation)) return;
    TweenRecord& t = Rec(step.index);
    if (TargetGone(t)) {
        Release(step.index);
        return;
    }
    double at = std::min(local, step.span);
    if (!t.started) {
        // A tween first begins when the playhead moves forward past its delay, so its start value
        // is not read early, and going backward never begins one.
        if (!forward || at < t.delay - kEpsilon) return;
        Begin(t);
    }
    // When the playhead goes back before the step, this holds it at 0, which puts the property
    // back to the tween's start.
    at = std::max(at, 0.0);
    // A step that has ended stays at its span, so it stops writing and leaves the property to
    // later steps.
    if (at == step.lastLocal) return;
    const double previous = step.lastLocal;
    step.lastLocal = at;
    const double active = std::max(0.0, at - t.delay);
    const bool atEnd = active >= Total(t) - kEpsilon;
    Apply(t, EasedAt(t, active, atEnd));
    // The callback runs on arriving at the end going forward, not while resting there or on the
    // way back.
    if (forward && atEnd && previous < at && t.onComplete) {
        ++busy_;
        t.onComplete();
        --busy_;
    }
}

// Kill with complete: jump to the end (the end of the current pass when looping for ever).
void TweenSystem::FinishNow(uint32_t index) {
    TweenRecord& r = Rec(index);
    if (TargetGone(r)) {
        Release(index);
        return;
    }
    // An owned tween has no clock of its own, so its end value is applied directly. Its step stays
    // in the sequence, which passes over it once the record is dead.
    if (r.owned) {
        if (!r.started) Begin(r);
        Apply(r, EasedAt(r, Total(r), true));
        Complete(index);
        return;
    }
    r.paused = false;
    if (r.isSequence) {
        // Ends with the pass being played: stopped in pass 4, counted from 0, the sequence gets 5
        // loops.
        if (r.loops < 0) r.loops = r.started ? r.pass + 1 : 1;
        r.elapsed = r.delay + r.length * std::max(1, r.loops);
        // The clock already stands at the end, so a zero step plays all that remains, including
        // callbacks not yet reached, and then completes.
        AdvanceSequence(index, 0.0);
        return;
    }
    if (Endless(r)) {
        const double active = std::max(0.0, r.elapsed - r.delay);
        // With a duration of 2 and 5 s played, this gives 3 loops, so the end is at 6 s. A finite
        // count also means Endless no longer holds, which lets AdvanceTween finish it.
        r.loops = static_cast<int>(std::floor(active / r.duration)) + 1;
    }
    r.elapsed = r.delay + Total(r);
    AdvanceTween(index, 0.0);
}

}  // namespace mw
