/*
 * Owns the game objects and drives their components' callbacks, the frame passes, coroutine tasks
 * and destruction. Activation changes and finished builds go through Refresh, which compares a
 * component's state with what it was last told and calls Awake, OnEnable or OnDisable for the
 * difference; enabling also puts a behaviour in the list the Run passes walk. Those passes skip
 * behaviours that have not started, so RunStarts has to come first. Callbacks may call back in
 * here, so removals during a pass leave a marked entry that is packed out afterwards. Destruction
 * runs the hooks of a whole subtree before Free releases it.
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace mw {

// Room for the tasks a busy scene runs at once (a match's chances, a scene's waits), so
// starting one in play does not grow the list.
World::World() { tasks_.reserve(256); }

World::~World() {
    // Objects go first because their hooks can still stop or start tasks; whatever coroutine is
    // left after that is destroyed here.
    DestroyAll();
    for (auto& t : tasks_)
        if (!t->dead) Finish(*t);
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(std::move(name));
    GameObject& go = *owned;
    // The slot is the object's index in objects_, which lets Free find it without a search; it
    // must be read before the push.
    go.worldSlot_ = objects_.size();
    go.sceneId_ = activeSceneId_;
    objects_.push_back(std::move(owned));
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

// ---- notifications -------------------------------------------------------------------

void World::Refresh(Component& c) {
    if (c.destroyed_) return;
    if (buildDepth_ > 0) {
        // The flag keeps a component from being queued twice, however often it is refreshed during
        // one build.
        if (!c.pending_) {
            c.pending_ = true;
            pending_.emplace_back(&c);
        }
        return;
    }
    GameObject& go = c.gameObject();
    if (!go.activeInHierarchy_ || go.destroying_) {
        if (c.notifiedEnabled_) NotifyDisable(c, true);
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        Ref<Component> alive(&c);
        c.Awake();
        // Awake may have destroyed or deactivated the object; look again.
        if (!alive || c.destroyed_ || !go.activeInHierarchy_ || go.destroying_) return;
    }
    // Read after Awake, so a component that turns itself off in Awake gets no OnEnable.
    const bool want = c.enabled_;
    if (want && !c.notifiedEnabled_) {
        // Flag and registration are set before OnEnable, so a component that disables itself
        // inside the callback is unregistered and told OnDisable as usual.
        c.notifiedEnabled_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(&c)) Register(*b);
        c.OnEnable();
    } else if (!want && c.notifiedEnabled_) {
        NotifyDisable(c, false);
    }
}

void World::NotifyDisable(Component& c, bool deactivated) {
    // Cleared before any callback, so a Refresh made from OnDisable does not announce the same
    // disable again.
    c.notifiedEnabled_ = false;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        Unregister(*b);
        // Tasks end with their object's activation, not with the behaviour's enabled flag.
        if (deactivated) StopTasks(*b);
    }
    c.OnDisable();
}

void World::OnActivationChanged(GameObject& root) {
    // First settle every flag of the subtree, then notify, so OnEnable sees a consistent tree.
    if (activationChanged_.size() <= activationDepth_)
        activationChanged_.push_back(std::make_unique<std::vector<GameObject*>>());
    // Each level is held by its own pointer, so this reference stays valid when a nested call
    // grows the outer vector.
    std::vector<GameObject*>& changed = *activationChanged_[activationDepth_];
    changed.clear();
    std::vector<GameObject*>& stack = activationWalk_;
    stack.clear();
    stack.push_back(&root);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        Transform* p = g->transform().parent();
        const bool now = g->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
        // A child's flag depends only on itself and its parent's, so an unchanged one means
        // nothing below it changes either. The root is exempt and its children are always looked
        // at.
        if (now == g->activeInHierarchy_ && g != &root) continue;
        if (now != g->activeInHierarchy_) changed.push_back(g);
        g->activeInHierarchy_ = now;
        const auto& kids = g->transform().children();
        // Pushed in reverse so the first child is popped first: parents come before children, and
        // siblings keep their order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    // The list lives at this call's level; a nested call (from an OnEnable) uses the next.
    ++activationDepth_;
    for (size_t k = 0; k < changed.size(); ++k) {
        GameObject* g = changed[k];
        Ref<GameObject> alive(g);
        for (size_t i = 0; alive && i < g->components_.size(); ++i) Refresh(*g->components_[i]);
    }
    --activationDepth_;
    changed.clear();
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // An EndBuild without a matching BeginBuild is ignored; with nested builds only the outermost
    // one sends the notifications.
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    // Components made while building get their first notifications in creation order.
    std::vector<Ref<Component>> pending;
    // Swapped out first, because a callback below may begin a build of its own and queue into
    // pending_ while this list is being walked.
    pending.swap(pending_);
    for (auto& ref : pending) {
        if (Component* c = ref.get()) {
            c->pending_ = false;
            Refresh(*c);
        }
    }
}

void World::Register(Behaviour& b) {
    b.updateSlot_ = behaviours_.size();
    behaviours_.push_back(&b);
}

void World::Unregister(Behaviour& b) {
    // A behaviour that is not in the list has a slot past its end, so unregistering twice, as
    // Forget may do after a disable, changes nothing.
    if (b.updateSlot_ >= behaviours_.size() || behaviours_[b.updateSlot_] != &b) return;
    // Only a hole is left while a pass is running, so the indexes of the other behaviours do not
    // shift under its loop.
    behaviours_[b.updateSlot_] = nullptr;
    b.updateSlot_ = static_cast<size_t>(-1);
    ++holes_;
    if (iterating_ == 0) Compact();
}

// Closes the holes without changing the update order: A, hole, B becomes A, B, and B's slot goes
// from 2 to 1.
void World::Compact() {
    if (holes_ == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < behaviours_.size(); ++r) {
        if (Behaviour* b = behaviours_[r]) {
            b->updateSlot_ = w;
            behaviours_[w++] = b;
        }
    }
    behaviours_.resize(w);
    holes_ = 0;
}

void World::Forget(Behaviour& b) {
    Unregister(b);
    StopTasks(b);
}

// ---- frame phases -------------------------------------------------------------------

void World::RunStarts() {
    ++iterating_;
    // Behaviours enabled during a Start get theirs in the same pass.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_) {
            // Set before the call, so a behaviour gets Start once even if it is disabled and
            // enabled again from inside it.
            b->started_ = true;
            b->Start();
        }
    }
    --iterating_;
    Compact();
}

void World::RunFixedUpdate() {
    ++iterating_;
    // The count is taken up front, so behaviours enabled during this pass wait for a later one.
    // Entries before it can turn null but do not move.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->started_) b->FixedUpdate();
    --iterating_;
    Compact();
}

void World::RunUpdate() {
    ++iterating_;
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->started_) b->Update();
    --iterating_;
    Compact();
}

void World::RunLateUpdate() {
    ++iterating_;
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->started_) b->LateUpdate();
    --iterating_;
    Compact();
}

// ---- tasks ---------------------------------------------------------------------------

TaskHandle World::StartTask(Behaviour& owner, Task task) {
    Task::Handle h = task.Release();
    if (!h) return {};
    // The coroutine was released from its Task above, so refusing a dead owner means destroying
    // the frame here; the caller gets an empty handle.
    if (owner.gameObject().destroyed() || owner.destroyed_) {
        h.destroy();
        return {};
    }
    auto entry = std::make_unique<RunningTask>();
    entry->owner = &owner;
    entry->handle = h;
    entry->status = std::allocate_shared<detail::TaskStatus>(detail::PoolAllocator<detail::TaskStatus>());
    h.promise().owner = &owner;
    RunningTask& t = *entry;
    TaskHandle handle(t.status);
    tasks_.push_back(std::move(entry));
    // The task runs at once up to its first wait, inside this call. It may even end here, and the
    // returned handle then shares a status that is already done.
    Resume(t);
    if (taskIterating_ == 0) CompactTasks();
    return handle;
}

// Runs the coroutine to its next wait or its end. A stop requested meanwhile is carried out here,
// once it has suspended, and does not wake its waiters directly; they find it done in RunTasks.
void World::Resume(RunningTask& t) {
    t.running = true;
    t.handle.resume();
    t.running = false;
    if (t.cancelled) {
        Finish(t);
    } else if (t.handle.done()) {
        Finish(t);
        ResumeWaitersOf(*t.status);
    }
}

// Tasks awaiting one that has just ended by itself go on in the same frame.
void World::ResumeWaitersOf(const detail::TaskStatus& ended) {
    const int frame = Engine::Get().clock().frameCount;
    ++taskIterating_;  // no compaction under this loop; the caller compacts
    for (size_t i = 0; i < tasks_.size(); ++i) {
        RunningTask& w = *tasks_[i];
        if (w.dead || w.running) continue;
        const auto& wait = w.handle.promise().wait;
        // Resume comes back here when a waiter ends in turn, so a chain can unwind in one frame: C
        // ends, B waiting on C ends, then A waiting on B goes on. A wait begun in this very frame
        // is left for the next.
        if (wait.kind == detail::TaskWait::Kind::Task && wait.task.get() == &ended && wait.frame < frame) Resume(w);
    }
    --taskIterating_;
}

// Ends a task now, or at its next wait when it is the one running.
void World::Stop(RunningTask& t) {
    if (t.dead) return;
    // A coroutine may only be destroyed while suspended, so a running one is flagged and Resume
    // finishes it.
    if (t.running) {
        t.cancelled = true;
        t.handle.promise().stopping = true;
    } else {
        Finish(t);
    }
}

void World::Finish(RunningTask& t) {
    // A child awaited with `co_await Child()` is part of this task and ends with it.
    std::shared_ptr<detail::TaskStatus> child = std::move(t.handle.promise().child);
    // The child was moved out first because the promise lives in the frame destroyed here. The
    // entry itself stays in tasks_, marked dead, since loops further up may be indexing the list.
    t.handle.destroy();
    t.dead = true;
    t.status->done = true;
    taskDead_ = true;
    if (child && !child->done)
        for (size_t i = 0; i < tasks_.size(); ++i)
            if (tasks_[i]->status == child) {
                Stop(*tasks_[i]);
                break;
            }
}

void World::StopTasks(const Behaviour& owner) {
    for (size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->owner == &owner) Stop(*tasks_[i]);
    if (taskIterating_ == 0) CompactTasks();
}

void World::StopTask(const detail::TaskStatus& status) {
    for (size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->status.get() == &status) {
            Stop(*tasks_[i]);
            break;
        }
    if (taskIterating_ == 0) CompactTasks();
}

// Operations can be ready in the frame they were awaited; every other kind needs a later frame. A
// wait begun in frame 10 is refused until the count reads 11, even if its time or predicate is
// already met.
bool World::Ready(const detail::TaskWait& w) const {
    using K = detail::TaskWait::Kind;
    const auto& clock = Engine::Get().clock();
    if (w.kind == K::Operation) return !w.operation || w.operation->isDone() || w.operation->failed();
    if (w.kind == K::Task) return clock.frameCount > w.frame && (!w.task || w.task->done);
    if (clock.frameCount <= w.frame) return false;
    switch (w.kind) {
        case K::None:
        case K::Frame: return true;
        // A microsecond of slack absorbs the rounding of summed frame times and float waits.
        case K::GameTime: return clock.time + 1e-6 >= w.until;
        // With until at 5.0, a clock at 4.9999995 already passes, where an exact comparison would
        // cost one more frame.
        case K::RealTime: return clock.unscaledTime + 1e-6 >= w.until;
        case K::Until: return !w.predicate || w.predicate();
        case K::Operation:
        case K::Task: break;
    }
    return true;
}

void World::RunTasks() {
    ++taskIterating_;
    // Tasks started during the pass are not visited, as StartTask has already run their first
    // stretch. Compaction is held off meanwhile, so the first n entries keep their places.
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RunningTask& t = *tasks_[i];
        if (t.dead || !Ready(t.handle.promise().wait)) continue;
        Resume(t);
    }
    --taskIterating_;
    CompactTasks();
}

void World::CompactTasks() {
    if (!taskDead_ || taskIterating_ > 0) return;
    std::erase_if(tasks_, [](const auto& t) { return t->dead; });
    taskDead_ = false;
}

size_t World::runningTaskCount() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->dead; }));
}

// ---- destruction ---------------------------------------------------------------------

void World::ScheduleDestroy(GameObject& go) {
    if (go.destroyScheduled_ || go.destroying_) return;
    go.destroyScheduled_ = true;
    // Queued as a Ref, so an object freed before the flush is skipped there.
    destroyQueue_.emplace_back(&go);
}

void World::ScheduleDestroy(Component& c) {
    if (c.destroyed_) return;
    componentDestroyQueue_.emplace_back(&c);
}

void World::FlushDestroyed() {
    // Destroy hooks may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> comps;
        comps.swap(componentDestroyQueue_);
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyNow(*c);
        std::vector<Ref<GameObject>> objs;
        // Both queues are swapped out before use, since hooks may add to them; the outer loop
        // picks up the additions. Components go before objects in each round.
        objs.swap(destroyQueue_);
        for (auto& r : objs)
            if (GameObject* g = r.get()) DestroyNow(*g);
    }
}

void World::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) const {
    out.push_back(&go);
    for (Transform* c : go.transform().children()) CollectSubtree(c->gameObject(), out);
}

void World::RunDestroyHooks(GameObject& go) {
    // OnDisable for the whole subtree first, then OnDestroy, parents before children. Hooks
    // may add objects under the dying tree; loop until every member has had its hooks.
    // The lists are kept per nesting level (a hook may destroy another object at once).
    if (destroyLists_.size() <= destroyDepth_) destroyLists_.push_back(std::make_unique<DestroyLists>());
    DestroyLists& lists = *destroyLists_[destroyDepth_];
    ++destroyDepth_;
    struct Leave {
        World& world;
        DestroyLists& lists;
        ~Leave() {
            lists.tree.clear();
            lists.fresh.clear();
            --world.destroyDepth_;
        }
    } leave{*this, lists};
    for (;;) {
        std::vector<GameObject*>& tree = lists.tree;
        tree.clear();
        CollectSubtree(go, tree);
        std::vector<Ref<GameObject>>& fresh = lists.fresh;
        fresh.clear();
        for (GameObject* g : tree)
            if (!g->destroying_) fresh.emplace_back(g);
        if (fresh.empty()) return;
        // The whole batch is marked before any hook runs, so a Refresh from a hook cannot enable
        // its components again, and the next round collects only newcomers. If an OnDestroy adds
        // one child, round two handles that child and round three finds none and returns.
        for (auto& r : fresh) r->destroying_ = true;
        // Hooks may free objects of the tree at once, so every step looks through a Ref.
        for (auto& r : fresh) {
            for (size_t i = 0; r && i < r->components_.size(); ++i) {
                Component& c = *r->components_[i];
                if (c.notifiedEnabled_) NotifyDisable(c, true);
            }
        }
        for (auto& r : fresh) {
            for (size_t i = 0; r && i < r->components_.size(); ++i) {
                Component& c = *r->components_[i];
                if (c.destroyed_) continue;
                // Set before the hook, so destroying the same component again from inside
                // OnDestroy returns early. A component that never had Awake gets no OnDestroy.
                c.destroyed_ = true;
                if (c.awoken_) c.OnDestroy();
            }
        }
    }
}

void World::Free(GameObject& go) {
    // Children first, then detach and release the object itself.
    while (go.transform().childCount() > 0) Free(go.transform().GetChild(go.transform().childCount() - 1)->gameObject());
    // The loop above relies on this detach: each freed child leaves its parent's list, which
    // brings the count down to zero.
    go.transform().SetParent(nullptr, false);
    const size_t slot = go.worldSlot_;
    if (slot >= objects_.size() || objects_[slot].get() != &go) return;
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // The last object fills the gap, so removal does not shift the list. Freeing slot 1 of 5 moves
    // the object from slot 4 to slot 1 and updates its worldSlot_; the order of objects_ is
    // therefore not creation order.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->worldSlot_ = slot;
    }
    objects_.pop_back();
    // Released last, when the list and slots are consistent again, in case a destructor reaches
    // back into the world.
    owned.reset();
}

void World::DestroyNow(GameObject& go) {
    Ref<GameObject> alive(&go);
    RunDestroyHooks(go);
    // A hook may have freed the object already, and the Ref then reads empty.
    if (alive) Free(go);
}

void World::DestroyNow(Component& c) {
    if (c.destroyed_) return;
    if (c.notifiedEnabled_) NotifyDisable(c, false);
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
    auto& comps = c.gameObject().components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != comps.end()) comps.erase(it);
}

void World::DestroyScene(int sceneId) {
    std::vector<Ref<GameObject>> roots;
    // Only the root's scene id counts; children go with their root whatever id they carry.
    for (auto& o : objects_)
        if (!o->transform().parent() && o->sceneId_ == sceneId) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) DestroyNow(*g);
}

void World::DestroyAll() {
    // Hooks may create objects while the roots are being destroyed, so this repeats until none are
    // left.
    while (!objects_.empty()) {
        std::vector<Ref<GameObject>> roots;
        for (auto& o : objects_)
            if (!o->transform().parent()) roots.emplace_back(o.get());
        for (auto& r : roots)
            if (GameObject* g = r.get()) DestroyNow(*g);
    }
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
}

void World::BroadcastApplicationQuit() {
    // Collected before any call, because handlers may create or destroy objects and so change the
    // lists being walked. Disabled components are told too, provided they have had Awake.
    std::vector<Ref<Component>> all;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyed_) all.emplace_back(c.get());
    for (auto& r : all)
        if (Component* c = r.get()) c->OnApplicationQuit();
}

void World::BroadcastApplicationFocus(bool hasFocus) {
    std::vector<Ref<Component>> all;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->notifiedEnabled_ && !c->destroyed_) all.emplace_back(c.get());
    // Checked again at the call, as an earlier handler may have disabled this component.
    for (auto& r : all)
        if (Component* c = r.get(); c && c->notifiedEnabled_) c->OnApplicationFocus(hasFocus);
}

bool World::AskApplicationWantsToQuit() {
    std::vector<Ref<Component>> all;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyed_) all.emplace_back(c.get());
    // The first refusal settles it, and the components after it are not asked.
    for (auto& r : all)
        if (Component* c = r.get(); c && !c->OnApplicationWantsToQuit()) return false;
    return true;
}

}  // namespace mw
