#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace mw {

class AsyncOperation;
class Behaviour;

namespace detail {

// What a suspended task is waiting for; the scheduler checks it once per frame.
struct TaskWait {
    enum class Kind { None, Frame, GameTime, RealTime, Until, Operation } kind = Kind::None;
    int frame = 0;        // a wait always ends on a later frame than the one it began in
    double until = 0.0;   // for GameTime and RealTime
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};

struct TaskPromise;

}  // namespace detail

// A coroutine started on a behaviour with Behaviour::StartTask. It does nothing until
// started; it then runs at once up to its first wait and resumes on later frames, after
// Update. It ends when its body returns, or with its behaviour (destroyed, or its object
// deactivated).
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
    Task get_return_object() { return Task(Task::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
};

int CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();

}  // namespace detail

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

// co_await on a scene load (see SceneManager) is defined in SceneManager.h.

}  // namespace mw
