#pragma once
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace mw {

// A pending scene load. It completes on a later frame than the one that asked for it.
class AsyncOperation {
public:
    explicit AsyncOperation(int buildIndex) : buildIndex_(buildIndex) {}
    int buildIndex() const { return buildIndex_; }
    bool isDone() const { return done_; }
    // The index was not registered: the load never happens and never completes.
    bool failed() const { return failed_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }

private:
    friend class Engine;
    int buildIndex_;
    bool done_ = false;
    bool failed_ = false;
};

// The scene's authored data: a function that builds its objects, layout and references.
using SceneBuilder = std::function<void()>;

// Scenes by build index. Loading replaces the current scene: its objects get OnDisable and
// OnDestroy, then the builder makes the new ones, which get Awake and OnEnable before any
// of them starts. Objects kept with DontDestroyOnLoad stay.
class SceneManager {
public:
    static void Register(int buildIndex, std::string name, SceneBuilder builder);
    static bool IsRegistered(int buildIndex);
    static void ClearRegistry();

    // Swaps scenes on a later frame; the operation can be awaited in a task.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Swaps scenes at the end of this frame, once the current frame's code has run.
    static void LoadScene(int buildIndex);
    // Swaps at once; for start-up and tests, never from inside a notification.
    static void LoadSceneNow(int buildIndex);

    static int activeSceneIndex();  // -1 before the first load
    static const std::string& activeSceneName();
};

// co_await an AsyncOperation in a task: resumes once it is done (or has failed).
struct SceneLoadAwaiter {
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->isDone() || operation->failed(); }
    void await_suspend(Task::Handle h) const {
        auto& w = h.promise().wait;
        w = {};
        w.kind = detail::TaskWait::Kind::Operation;
        w.frame = detail::CurrentFrame();
        w.operation = operation;
    }
    void await_resume() const noexcept {}
};
inline SceneLoadAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) { return {std::move(op)}; }

}  // namespace mw
