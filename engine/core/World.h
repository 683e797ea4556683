#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace mw {

class Behaviour;

// Owns every game object and keeps each component's notifications in line with its state:
// who is awake, who is enabled, who gets Update, which tasks run, what dies at the end of
// the frame. One world lives inside the engine.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& CreateObject(std::string name, Transform* parent);

    // Brings one component's notifications (Awake, OnEnable, OnDisable) in line with its
    // object's activation and its enabled flag.
    void Refresh(Component& c);
    void OnActivationChanged(GameObject& root);

    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    void ScheduleDestroy(GameObject& go);
    void ScheduleDestroy(Component& c);
    void DestroyNow(GameObject& go);
    void DestroyNow(Component& c);
    void FlushDestroyed();

    // Frame phases, in the order the engine calls them.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunTasks();
    void RunLateUpdate();

    TaskHandle StartTask(Behaviour& owner, Task task);
    void StopTasks(const Behaviour& owner);
    void StopTask(const detail::TaskStatus& status);
    size_t runningTaskCount() const;

    int activeSceneId() const { return activeSceneId_; }
    void SetActiveSceneId(int id) { activeSceneId_ = id; }
    void DestroyScene(int sceneId);
    void DestroyAll();
    void BroadcastApplicationQuit();
    // OnApplicationFocus of every active and enabled component.
    void BroadcastApplicationFocus(bool hasFocus);
    // OnApplicationWantsToQuit of every live component until one says no; true when none did.
    bool AskApplicationWantsToQuit();

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }
    size_t activeBehaviourCount() const { return behaviours_.size() - holes_; }

    // Called by Behaviour's destructor.
    void Forget(Behaviour& b);

private:
    struct RunningTask {
        Behaviour* owner = nullptr;
        Task::Handle handle;
        std::shared_ptr<detail::TaskStatus> status;
        bool running = false;
        bool cancelled = false;
        bool dead = false;
        static void* operator new(std::size_t bytes) { return detail::PoolAllocate(bytes); }
        static void operator delete(void* entry, std::size_t bytes) noexcept { detail::PoolFree(entry, bytes); }
    };

    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void NotifyDisable(Component& c, bool deactivated);
    void Compact();
    void CompactTasks();
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) const;
    void RunDestroyHooks(GameObject& go);
    void Free(GameObject& go);
    bool Ready(const detail::TaskWait& w) const;
    void Resume(RunningTask& t);
    void Stop(RunningTask& t);
    void Finish(RunningTask& t);
    void ResumeWaitersOf(const detail::TaskStatus& ended);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;  // active and enabled, in the order they were enabled
    size_t holes_ = 0;
    int iterating_ = 0;

    int buildDepth_ = 0;
    std::vector<Ref<Component>> pending_;

    // Scratch of OnActivationChanged, kept between calls: the walk of the subtree, and the
    // objects whose state changed per nesting level (an OnEnable may switch other objects).
    std::vector<GameObject*> activationWalk_;
    std::vector<std::unique_ptr<std::vector<GameObject*>>> activationChanged_;
    size_t activationDepth_ = 0;
    // Scratch of RunDestroyHooks per nesting level: the dying subtree and its members not yet
    // told.
    struct DestroyLists {
        std::vector<GameObject*> tree;
        std::vector<Ref<GameObject>> fresh;
    };
    std::vector<std::unique_ptr<DestroyLists>> destroyLists_;
    size_t destroyDepth_ = 0;

    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;

    std::vector<std::unique_ptr<RunningTask>> tasks_;
    int taskIterating_ = 0;
    bool taskDead_ = false;

    int activeSceneId_ = 0;
};

}  // namespace mw
