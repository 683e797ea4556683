#pragma once
#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mw {

class GameObject;

namespace detail {

// What a tween drives.
enum class TweenProperty : uint8_t {
    Position,       // world position of the owner's transform
    LocalPosition,
    Rotation,       // world rotation, along the shortest arc
    LocalRotation,
    RotationBy,     // world-space turn by Euler degrees, any size (350 degrees is a near-full roll)
    LocalScale,
    Value,          // float / vector / colour through a getter and setter, packed in a vec4
};

// One step of a sequence: a tween placed at `start`, or a callback when `callback` is set.
struct SequenceStep {
    uint32_t index = 0, generation = 0;
    double start = 0, span = 0;
    double lastLocal = -1;  // the tween's local time at its last evaluation
    std::function<void()> callback;
};

// A tween or a sequence. Records live in a pool and are reused, so a running frame does not
// allocate; the functions are stored once when the tween is made.
struct TweenRecord {
    uint32_t generation = 1;
    bool alive = false;
    bool isSequence = false;
    bool owned = false;    // played by a sequence, not on its own
    bool paused = false;
    bool started = false;  // past its delay; start values captured
    bool unscaled = false;
    bool relative = false;
    bool completing = false;
    bool hasTarget = false;

    TweenProperty property = TweenProperty::Value;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1 for ever
    float delay = 0, duration = 0;
    double elapsed = 0;  // since creation, delay included

    Ref<Object> target;
    GameObject* owner = nullptr;  // the target itself for transform tweens; valid while target is

    glm::vec4 from{0.0f}, to{0.0f};  // end value, or the amount for relative tweens
    glm::quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
    float lastEase = 0;  // relative tweens apply the change since the last frame
    // A value tween of one number, a vector or a colour keeps the getter and setter it was given
    // as they are (one capturing a pointer fits std::function's own room), read and written as
    // four numbers; wrapping them in functions of four numbers would put each on the heap.
    enum class ValueType : uint8_t { Float, Vec3, Color };
    ValueType valueType = ValueType::Float;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<glm::vec3()> getVec3;
    std::function<void(const glm::vec3&)> setVec3;
    std::function<Color()> getColor;
    std::function<void(const Color&)> setColor;
    glm::vec4 GetValue() const;
    void SetValue(const glm::vec4& v) const;
    std::function<void()> onComplete;

    // Sequences.
    std::vector<SequenceStep> steps;  // ordered by start time
    double length = 0, cursor = 0, lastAppendStart = 0;
    double playhead = -1;
    int pass = 0;
};

}  // namespace detail

// Runs every tween and sequence once a frame after LateUpdate, by game time (so tweens follow
// the time scale) or by real time for tweens marked unscaled. A tween whose target object is
// destroyed is dropped without a word and never touches the object again.
class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;

    void LateFrame() override;
    // Before layout systems, so a tweened rectangle is laid out in the same frame.
    int order() const override { return -100; }

    // Making tweens (the free functions of Tween.h wrap these).
    TweenHandle NewTween(detail::TweenProperty property, Object* target, GameObject* owner, float duration);
    SequenceHandle NewSequence();
    detail::TweenRecord* Find(const TweenHandle& h);
    const detail::TweenRecord* Find(const TweenHandle& h) const;

    void Kill(const TweenHandle& h, bool complete);
    void SetPaused(const TweenHandle& h, bool paused);
    bool AddStep(const TweenHandle& sequence, const TweenHandle& tween, int mode, double at);
    bool AddCallbackStep(const TweenHandle& sequence, std::function<void()> fn, double at, bool append);

    // Over tweens and sequences on `target`, and tweens on it inside sequences. Returns how many.
    int KillAll(const Object& target, bool complete);
    int SetPausedAll(const Object& target, bool paused);
    int ActiveCount(const Object* target = nullptr) const;  // alive tweens and sequences
    bool WantsFrames() const override { return ActiveCount() > 0; }

    uint32_t serial() const { return serial_; }

    enum StepMode { kAppend = 0, kJoin = 1, kInsert = 2 };

private:
    TweenHandle HandleOf(uint32_t index) const;
    detail::TweenRecord& Rec(uint32_t index) { return *records_[index]; }
    bool Alive(uint32_t index, uint32_t generation) const;
    bool TargetGone(const detail::TweenRecord& r) const { return r.hasTarget && !r.target; }
    uint32_t Acquire();
    void Release(uint32_t index);
    void Free(uint32_t index);
    void FlushReleases();
    void CallBusy(const std::function<void()>& fn);

    void AdvanceTween(uint32_t index, double dt);
    void AdvanceSequence(uint32_t index, double dt);
    void Begin(detail::TweenRecord& r);
    void Apply(detail::TweenRecord& r, float eased);
    float EasedAt(const detail::TweenRecord& r, double activeTime, bool atEnd) const;
    void Complete(uint32_t index);
    void MovePlayhead(uint32_t index, double to, bool fireCallbacks);
    void EvaluateStep(detail::SequenceStep& step, double local, bool forward);
    void FinishNow(uint32_t index);

    uint32_t serial_;
    std::vector<std::unique_ptr<detail::TweenRecord>> records_;
    std::vector<uint32_t> free_;
    struct Entry {
        uint32_t index, generation;
    };
    std::vector<Entry> order_;  // top-level tweens and sequences in creation order
    std::vector<uint32_t> pendingRelease_;
    int busy_ = 0;  // > 0 while tween code or user callbacks run: releases wait until it is 0
};

}  // namespace mw
