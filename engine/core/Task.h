#pragma once
#include "engine/core/BlockPool.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace mw {

class AsyncOperation;
class Behaviour;

namespace detail {

struct TaskStatus;

// What a suspended task is waiting for; the scheduler checks it once per frame.
struct TaskWait {
    enum class Kind { None, Frame, GameTime, RealTime, Until, Operation, Task } kind = Kind::None;
    int frame = 0;        // a wait always ends on a later frame than the one it began in
    double until = 0.0;   // for GameTime and RealTime
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<TaskStatus> task;  // for Task: resumes as soon as that task ends
};

// Shared between a running task and its handles; `done` once the task has ended in any way.
struct TaskStatus {
    bool done = false;
};

struct TaskPromise;

}  // namespace detail

// A coroutine started on a behaviour with Behaviour::StartTask. It does nothing until
// started; it then runs at once up to its first wait and resumes on later frames, after
// Update. It ends when its body returns, when its handle stops it, or with its behaviour
// (destroyed, or its object deactivated).
class Task {
public:
    using promise_type = detail::TaskPromise;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {

struct TaskPromise {
    TaskWait wait;
    Behaviour* owner = nullptr;                     // set when the task is started
    std::shared_ptr<TaskStatus> child;              // a task awaited as `co_await Child()`: it stops with this one
    bool stopping = false;                          // stopped while running: ends at its next wait
    Task get_return_object() { return Task(Task::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Frames come from the block pool: a task started for every chance of a match does not
    // reach the heap once the first few have run.
    static void* operator new(std::size_t bytes) { return PoolAllocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { PoolFree(frame, bytes); }
};

int CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();
// Starts `child` on the owner of the suspended task `parent`; the status of the child.
std::shared_ptr<TaskStatus> StartChildTask(Task::Handle parent, Task child);

}  // namespace detail

// Names one started task (Behaviour::StartTask returns it). Copy it freely; it stays safe
// after the task has ended or its engine is gone, and then reads not running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<detail::TaskStatus> status) : status_(std::move(status)) {}

    bool running() const { return status_ && !status_->done; }
    // Ends the task where it waits: nothing after that wait runs. A task stopping itself ends
    // at its next wait. Does nothing once the task has ended.
    void Stop() const;

    const std::shared_ptr<detail::TaskStatus>& status() const { return status_; }

private:
    std::shared_ptr<detail::TaskStatus> status_;
};

// co_await WaitForSeconds(s): resumes once s seconds of game time have passed (the wait
// follows the time scale). Even a wait of 0 resumes on a later frame.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::GameTime;
        w.frame = detail::CurrentFrame();
        w.until = detail::CurrentGameTime() + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

// co_await WaitForSecondsRealtime(s): as above in unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::RealTime;
        w.frame = detail::CurrentFrame();
        w.until = detail::CurrentRealTime() + static_cast<double>(seconds);
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::Frame;
        w.frame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resumes on the first later frame on which pred() is true.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::Until;
        w.frame = detail::CurrentFrame();
        w.predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

// co_await handle: resumes once that task has ended: at once when it already has, and when it
// ends by itself on a later frame, straight after it in that frame, so a sequence of awaited
// tasks has no frame's gap between its steps. Stopping the waiting task leaves the other running.
struct TaskHandleAwaiter {
    TaskHandle task;
    bool await_ready() const noexcept { return !task.running(); }
    void await_suspend(Task::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::Task;
        w.frame = detail::CurrentFrame();
        w.task = task.status();
    }
    void await_resume() const noexcept {}
};
inline TaskHandleAwaiter operator co_await(TaskHandle task) { return {std::move(task)}; }

// co_await Child(): runs another task on the same behaviour as part of this one and resumes
// once it has ended; a child that never waits does not suspend this task at all. Stopping
// this task stops the child with it.
struct ChildTaskAwaiter {
    Task child;
    std::shared_ptr<detail::TaskStatus> status;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Task::Handle h) {
        status = detail::StartChildTask(h, std::move(child));
        auto& p = h.promise();
        p.child = status;
        if (p.stopping) return true;  // stopped while the child ran: suspend, and be ended with it
        if (!status || status->done) return false;
        p.wait = {};
        p.wait.kind = detail::TaskWait::Kind::Task;
        p.wait.frame = detail::CurrentFrame();
        p.wait.task = status;
        return true;
    }
    void await_resume() const noexcept {}
};
inline ChildTaskAwaiter operator co_await(Task&& child) { return {std::move(child), nullptr}; }

// co_await on a scene load (see SceneManager) is defined in SceneManager.h, on a tween in
// TweenHandle.h, on an animator's state in AnimatorWaits.h.

}  // namespace mw
