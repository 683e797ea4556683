/*
 * Plays an AnimatorController on a hierarchy of transforms: bones are looked up by name, state
 * clips are sampled into poses, and the result is written back relative to each bone's rest pose.
 * Bind ties the controller to the transforms and must precede anything that indexes states or
 * parameter values, so the setters and Tick call it when the controller has changed. Tick then
 * picks a transition, advances the clocks, samples, blends, applies, moves the root and fires
 * events, in that order. Parameters set from outside meet the states only in EvaluateTransitions
 * and StateSpeed. During a crossfade two states run side by side, each with its own clock and last
 * root position.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace mw {

// ---------------------------------------------------------------------------------------------
// Pose

void Pose::Reset(const std::vector<std::string>* names) {
    // Only the pointer is kept, so the name list must outlive the pose. A null list gives a pose
    // with no bones, on which every lookup by name fails quietly.
    names_ = names;
    bones.assign(names ? names->size() : 0, Bone{});
    root = glm::vec3(0.0f);
}

int Pose::IndexOf(std::string_view bone) const {
    if (!names_) return -1;
    for (size_t i = 0; i < names_->size(); ++i)
        if ((*names_)[i] == bone) return static_cast<int>(i);
    return -1;
}

void Pose::Rotate(std::string_view bone, const glm::vec3& eulerDegrees) { Rotate(bone, glm::quat(glm::radians(eulerDegrees))); }

// Replaces the bone's rotation rather than adding to it. A name the skeleton lacks is ignored, so
// one clip can serve skeletons that miss some bones.
void Pose::Rotate(std::string_view bone, const glm::quat& q) {
    const int i = IndexOf(bone);
    if (i >= 0) bones[static_cast<size_t>(i)].rotation = q;
}

void Pose::Offset(std::string_view bone, const glm::vec3& o) {
    const int i = IndexOf(bone);
    if (i >= 0) bones[static_cast<size_t>(i)].offset = o;
}

// Bones are paired by index, so both poses must follow the same name list; surplus bones of the
// longer one are dropped. The name list of the output is left as it was.
void Pose::Blend(const Pose& a, const Pose& b, float w, Pose& out) {
    const size_t n = std::min(a.bones.size(), b.bones.size());
    out.bones.resize(n);
    for (size_t i = 0; i < n; ++i) {
        out.bones[i].rotation = glm::slerp(a.bones[i].rotation, b.bones[i].rotation, w);
        out.bones[i].offset = glm::mix(a.bones[i].offset, b.bones[i].offset, w);
    }
    out.root = glm::mix(a.root, b.root, w);
}

// ---------------------------------------------------------------------------------------------
// AnimatorController

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
    // The first state added becomes the default. The name has to be copied here, before the next
    // line moves it away.
    if (defaultState.empty()) defaultState = name;
    states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type, bool def) {
    parameters.push_back({std::move(name), type, def, def ? 1.0f : 0.0f});
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float def) {
    parameters.push_back({std::move(name), AnimatorParameterType::Float, false, def});
    return *this;
}

AnimatorController& AnimatorController::SetSpeedParameter(std::string_view state, std::string parameter) {
    for (AnimatorState& s : states)
        if (s.name == state) s.speedParameter = std::move(parameter);
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition t) {
    transitions.push_back(std::move(t));
    return *this;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Animator

namespace {
// Depth first, and the starting transform itself is not tested. When several descendants share a
// name, the first one met wins.
Transform* FindDeep(Transform& t, std::string_view name) {
    for (Transform* c : t.children()) {
        if (c->gameObject().name() == name) return c;
        if (Transform* d = FindDeep(*c, name)) return d;
    }
    return nullptr;
}

int StateIndex(const AnimatorController& c, std::string_view name) {
    for (size_t i = 0; i < c.states.size(); ++i)
        if (c.states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Maps a state's ever-growing clock to a time inside the clip. With a duration of 2, time 5
// becomes 1 in a looping clip and stays at 2 in one that plays once; negative times become 0.
float ClipTime(const AnimationClip& clip, float t) {
    if (clip.duration <= 0) return 0;
    return clip.loop ? std::fmod(std::max(0.0f, t), clip.duration) : std::clamp(t, 0.0f, clip.duration);
}
}  // namespace

void Animator::Bind() {
    bound_ = controller.get();
    bindings_.clear();
    values_.clear();
    // With no current state, the Enter call at the end takes its immediate branch and starts the
    // default state without a fade.
    current_ = next_ = -1;
    if (!bound_) return;
    for (const std::string& name : bound_->bones) {
        BoneBinding b;
        b.transform = FindDeep(transform(), name);
        // The transforms as they stand now become the rest pose that Apply builds on, which is why
        // Rebind restores the old one first.
        if (b.transform) b.restPosition = b.transform->localPosition(), b.restRotation = b.transform->localRotation();
        // Added even when no transform was found, so that binding indices stay equal to bone
        // indices in the poses.
        bindings_.push_back(b);
    }
    for (const auto& p : bound_->parameters)
        values_.push_back(p.type == AnimatorParameterType::Float ? p.defaultFloat : (p.defaultValue ? 1.0f : 0.0f));
    a_.Reset(&bound_->bones);
    b_.Reset(&bound_->bones);
    out_.Reset(&bound_->bones);
    loopEnd_.Reset(&bound_->bones);
    pending_.clear();
    pending_.reserve(8);  // the events of a frame or two, collected in play without the heap
    // An unknown default name falls back to state 0. With no states at all the index is still 0,
    // and Tick's check for an empty list keeps it from being used.
    Enter(std::max(0, StateIndex(*bound_, bound_->defaultState)), 0);
}

void Animator::Rebind() {
    // Put the old bones back to rest before looking them up again.
    for (const BoneBinding& b : bindings_)
        if (b.transform) b.transform->SetLocalPosition(b.restPosition), b.transform->SetLocalRotation(b.restRotation);
    bound_ = nullptr;
    Bind();
}

void Animator::Start() {
    // A setter called before Start may already have bound the controller; binding again would
    // throw away the values it set.
    if (bound_ != controller.get() || current_ < 0) Bind();
}

void Animator::Update() { Tick(Time::deltaTime()); }

int Animator::Param(std::string_view name, AnimatorParameterType type, const char* use) const {
    const int i = bound_ ? bound_->ParameterIndex(name) : -1;
    if (i < 0) {
        Log::Warn("animator on {}: no parameter \"{}\"", gameObject().name(), name);
        return -1;
    }
    // A float is read and written only as a float; a trigger or a boolean as either of those.
    const bool isFloat = bound_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Float;
    if (isFloat != (type == AnimatorParameterType::Float)) {
        Log::Warn("animator on {}: parameter \"{}\" is not {}", gameObject().name(), name, use);
        return -1;
    }
    return i;
}

void Animator::SetTrigger(std::string_view name) {
    // Binding comes before the write because it refills the values with defaults and the index
    // must belong to the present controller.
    if (bound_ != controller.get()) Bind();
    const int i = Param(name, AnimatorParameterType::Trigger, "a trigger");
    // Stays raised until a transition that tests it as a trigger fires, or ResetTrigger clears it,
    // so it can wait over many frames.
    if (i >= 0) values_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = bound_ ? bound_->ParameterIndex(name) : -1;
    if (i >= 0 && bound_->parameters[static_cast<size_t>(i)].type != AnimatorParameterType::Float)
        values_[static_cast<size_t>(i)] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (bound_ != controller.get()) Bind();
    const int i = Param(name, AnimatorParameterType::Bool, "a boolean");
    if (i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = bound_ ? bound_->ParameterIndex(name) : -1;
    return i >= 0 && bound_->parameters[static_cast<size_t>(i)].type != AnimatorParameterType::Float &&
           values_[static_cast<size_t>(i)] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (bound_ != controller.get()) Bind();
    const int i = Param(name, AnimatorParameterType::Float, "a float");
    if (i >= 0) values_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = bound_ ? bound_->ParameterIndex(name) : -1;
    return i >= 0 && bound_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Float
               ? values_[static_cast<size_t>(i)]
               : 0.0f;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    if (!bound_ || current_ < 0) return none;
    // While crossfading the state being entered counts as current.
    return bound_->states[static_cast<size_t>(next_ >= 0 ? next_ : current_)].name;
}

// Not wrapped for looping clips: 5 seconds into a 2 second clip gives 2.5, the whole part being
// the laps done.
float Animator::normalizedTime() const {
    if (!bound_ || current_ < 0) return 0;
    const int s = next_ >= 0 ? next_ : current_;
    const auto& clip = bound_->states[static_cast<size_t>(s)].clip;
    const float t = next_ >= 0 ? nextTime_ : time_;
    return clip && clip->duration > 0 ? t / clip->duration : 0;
}

// Without a fade the new state replaces the current one at once. With one, the current state keeps
// playing and the new one runs beside it as next_ until Tick finds the fade complete.
void Animator::Enter(int state, float fade) {
    if (current_ < 0 || fade <= 0) {
        current_ = state, next_ = -1, time_ = 0, rootA_ = glm::vec3(0.0f);
        return;
    }
    next_ = state, nextTime_ = 0, fade_ = 0, fadeDuration_ = fade, rootB_ = glm::vec3(0.0f);
}

// Transitions are tried in list order and the first that passes wins, at most one per call. During
// a crossfade they are judged from the state being entered.
void Animator::EvaluateTransitions() {
    const int from = next_ >= 0 ? next_ : current_;
    const float fromTime = next_ >= 0 ? nextTime_ : time_;
    const AnimatorState& fs = bound_->states[static_cast<size_t>(from)];
    for (const AnimatorTransition& t : bound_->transitions) {
        if (!t.from.empty() && t.from != fs.name) continue;
        const int to = StateIndex(*bound_, t.to);
        if (to < 0) continue;
        // An empty source matches any state; without a condition such a transition would restart
        // its own target on every tick.
        if (t.from.empty() && to == from && t.conditions.empty()) continue;
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            const int p = bound_->ParameterIndex(c.parameter);
            const float v = p >= 0 ? values_[static_cast<size_t>(p)] : 0.0f;
            switch (c.mode) {
                case AnimatorCondition::Mode::Trigger:
                case AnimatorCondition::Mode::IsTrue: ok = ok && p >= 0 && v != 0; break;
                // A missing parameter counts as false here, while it fails the other modes.
                case AnimatorCondition::Mode::IsFalse: ok = ok && (p < 0 || v == 0); break;
                case AnimatorCondition::Mode::Greater: ok = ok && p >= 0 && v > c.threshold; break;
                case AnimatorCondition::Mode::Less: ok = ok && p >= 0 && v < c.threshold; break;
            }
        }
        // The clock is not wrapped, so exit times above 1 count laps. With a 2 second clip and an
        // exit time of 0.75 the transition is held back until 1.5 seconds. A state without a clip
        // or duration has no exit time to wait for.
        if (ok && t.hasExitTime && fs.clip && fs.clip->duration > 0 && fromTime / fs.clip->duration < t.exitTime) ok = false;
        if (!ok) continue;
        // A trigger is used up by the transition it fires.
        for (const AnimatorCondition& c : t.conditions)
            if (c.mode == AnimatorCondition::Mode::Trigger) values_[static_cast<size_t>(bound_->ParameterIndex(c.parameter))] = 0;
        if (next_ >= 0) {
            // Interrupting a crossfade: the state being entered becomes the one faded from.
            current_ = next_, time_ = nextTime_, rootA_ = rootB_, next_ = -1;
        }
        Enter(to, t.duration);
        return;
    }
}

void Animator::Sample(int state, float time, Pose& out) {
    // Cleared first, so a state without a clip yields the rest pose and no bone keeps a value from
    // the previous sample.
    out.Reset(&bound_->bones);
    const AnimatorState& s = bound_->states[static_cast<size_t>(state)];
    if (!s.clip || !s.clip->sample) return;
    s.clip->sample(ClipTime(*s.clip, time), out);
    if (s.clip->loop && s.clip->duration > 0 && time >= s.clip->duration) {
        // Root motion keeps accumulating across loops.
        loopEnd_.Reset(&bound_->bones);
        s.clip->sample(s.clip->duration, loopEnd_);
        // A clip of 2 seconds whose root ends at 3 adds 2 × 3 = 6 at time 5. Without this the root
        // would jump back at each wrap and Tick would see a backward step.
        out.root += loopEnd_.root * std::floor(time / s.clip->duration);
    }
}

float Animator::StateSpeed(int state) const {
    const AnimatorState& s = bound_->states[static_cast<size_t>(state)];
    if (s.speedParameter.empty()) return s.speed;
    const int p = bound_->ParameterIndex(s.speedParameter);
    return p >= 0 ? s.speed * values_[static_cast<size_t>(p)] : s.speed;
}

void Animator::CollectEvents(int state, float from, float to) {
    const AnimatorState& s = bound_->states[static_cast<size_t>(state)];
    // A clock that stands still or runs backwards yields no events.
    if (!s.clip || s.clip->events.empty() || to <= from) return;
    const float d = s.clip->duration;
    for (const AnimationEvent& e : s.clip->events) {
        if (!s.clip->loop || d <= 0) {
            // Once: when the time first reaches it (an event at 0 fires on the first frame).
            if (from <= e.time && e.time < to) pending_.push_back({controller, &s.name, &e});
            continue;
        }
        // Every lap: the event's times e + k·d that fall in [from, to).
        const float at = std::fmod(std::clamp(e.time, 0.0f, d), d);
        // For a 1 second clip with an event at 0.25 and a step from 0.9 to 2.3, k starts at
        // ceil(0.65) = 1 and the event is queued for 1.25 and 2.25. The half-open range keeps
        // neighbouring frames from both taking the same moment, and an event at the clip's very
        // end folds to 0, the start of a lap.
        for (float k = std::ceil((from - at) / d); at + k * d < to; ++k)
            if (at + k * d >= from) pending_.push_back({controller, &s.name, &e});
    }
}

void Animator::FireEvents() {
    if (pending_.empty()) return;
    // Handlers may destroy this animator: fire from a list of our own and stop once it is gone.
    std::vector<Pending> firing;
    // Events queued while handlers run land in the emptied member list, not in the one being
    // walked.
    firing.swap(pending_);
    const Ref<Animator> self(this);
    for (const Pending& p : firing) {
        onClipEvent.Invoke(*p.state, *p.event);
        if (!self) return;
    }
    firing.clear();
    if (pending_.empty()) pending_.swap(firing);  // keep the capacity for next time
}

void Animator::Tick(float dt) {
    if (bound_ != controller.get() || (bound_ && current_ < 0)) Bind();
    if (!bound_ || current_ < 0 || bound_->states.empty()) return;
    EvaluateTransitions();
    const float step = dt * speed;
    const float before = time_;
    time_ += step * StateSpeed(current_);
    // While a crossfade runs, only the state being entered queues events; the one fading out is
    // silent.
    if (next_ < 0) CollectEvents(current_, before, time_);
    Sample(current_, time_, a_);
    // Root motion is the change since the last sample, so the clip's absolute root position never
    // reaches the transform.
    const glm::vec3 deltaA = a_.root - rootA_;
    rootA_ = a_.root;
    glm::vec3 delta = deltaA;
    if (next_ >= 0) {
        const float nextBefore = nextTime_;
        nextTime_ += step * StateSpeed(next_);
        CollectEvents(next_, nextBefore, nextTime_);
        // The fade follows the animator's speed but not that of either state: 0.05 into a fade of
        // 0.2 gives a weight of 0.25.
        fade_ += step;
        Sample(next_, nextTime_, b_);
        const glm::vec3 deltaB = b_.root - rootB_;
        rootB_ = b_.root;
        const float w = fadeDuration_ > 0 ? std::clamp(fade_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
        Pose::Blend(a_, b_, w, out_);
        delta = glm::mix(deltaA, deltaB, w);
        // The clock and last root go over with the state, so the next tick continues it without a
        // jump in pose or root.
        if (w >= 1.0f) current_ = next_, time_ = nextTime_, rootA_ = rootB_, next_ = -1;
    } else {
        out_.bones = a_.bones;
        out_.root = a_.root;
    }
    Apply();
    if (applyRootMotion && delta != glm::vec3(0.0f)) transform().Translate(delta, false);
    // Comes last because a handler may destroy this animator; no member may be touched after it.
    FireEvents();
}

void Animator::Apply() {
    for (size_t i = 0; i < bindings_.size() && i < out_.bones.size(); ++i) {
        const BoneBinding& b = bindings_[i];
        if (!b.transform) continue;
        // Written from the stored rest values, not from the transform's present ones, so offsets
        // and rotations do not pile up from frame to frame.
        b.transform->SetLocalPosition(b.restPosition + out_.bones[i].offset);
        b.transform->SetLocalRotation(b.restRotation * out_.bones[i].rotation);
    }
}

}  // namespace mw
