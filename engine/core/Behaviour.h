#pragma once
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <functional>

namespace mw {

// A component with per-frame notifications. In one frame the world calls, for every active
// and enabled behaviour: Start (once, before its first FixedUpdate or Update), FixedUpdate
// (once per physics step), Update, then resumes tasks, then LateUpdate.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}

    // Physics and pointer notifications; the physics and UI systems deliver them.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnBecameVisible() {}

    // Starts a task on this behaviour: it runs now up to its first wait. The handle stops it
    // alone, or is awaited by another task.
    TaskHandle StartTask(Task task);
    void StopAllTasks();
    // Calls fn after `seconds` of game time (at the earliest on the next frame).
    TaskHandle Invoke(std::function<void()> fn, float seconds);

    bool started() const { return started_; }

private:
    friend class World;
    bool started_ = false;
    size_t updateSlot_ = static_cast<size_t>(-1);
};

}  // namespace mw
