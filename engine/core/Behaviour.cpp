#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace mw {

Behaviour::~Behaviour() {
    if (Engine::Exists()) Engine::Get().world().Forget(*this);
}

void Behaviour::StartTask(Task task) { Engine::Get().world().StartTask(*this, std::move(task)); }

void Behaviour::StopAllTasks() { Engine::Get().world().StopTasks(*this); }

namespace {
Task InvokeAfter(std::function<void()> fn, float seconds) {
    co_await WaitForSeconds{seconds};
    fn();
}
}  // namespace

void Behaviour::Invoke(std::function<void()> fn, float seconds) { StartTask(InvokeAfter(std::move(fn), seconds)); }

}  // namespace mw
