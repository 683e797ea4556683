/*
 * Forwards a behaviour's task calls to the engine's world, which starts, stops and forgets them by
 * owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace mw {

Behaviour::~Behaviour() {
    // A behaviour may be destroyed after the engine has gone, when there is no world left to tell.
    if (Engine::Exists()) Engine::Get().world().Forget(*this);
}

TaskHandle Behaviour::StartTask(Task task) { return Engine::Get().world().StartTask(*this, std::move(task)); }

void TaskHandle::Stop() const {
    if (running()) Engine::Get().world().StopTask(*status_);
}

namespace detail {
std::shared_ptr<TaskStatus> StartChildTask(Task::Handle parent, Task child) {
    Behaviour* owner = parent.promise().owner;
    if (!owner) return nullptr;
    return owner->StartTask(std::move(child)).status();
}
}  // namespace detail

void Behaviour::StopAllTasks() { Engine::Get().world().StopTasks(*this); }

namespace {
// fn is taken by value so it lives in the coroutine frame across the wait; a reference could
// dangle.
Task InvokeAfter(std::function<void()> fn, float seconds) {
    co_await WaitForSeconds{seconds};
    fn();
}
}  // namespace

TaskHandle Behaviour::Invoke(std::function<void()> fn, float seconds) {
    return StartTask(InvokeAfter(std::move(fn), seconds));
}

}  // namespace mw
