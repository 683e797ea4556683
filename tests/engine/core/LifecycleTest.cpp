/*
 * Checks which hooks a behaviour gets, in what order and how often, from creation through
 * activation, frames and destruction to quitting. The fixture drives an engine by hand, one frame
 * per Step, while recorders append their hooks to one journal that the tests compare, count or
 * search. Recorders are made inside a build bracket or a prefab, so that their journal is in place
 * when Awake runs. Several tests hold objects by Ref, which turns false once the target is
 * destroyed and so can be asked after a plain reference has gone stale.
 */
#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace mw;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    HeadlessDriver driver{engine, 0.02};  // one physics step a frame
};

// Builds an object whose recorder is given its journal before Awake (as a scene builder does).
Recorder& BuildRecorder(Journal& j, const std::string& id) {
    // Awake and OnEnable are held back until EndBuild. Without the bracket they would run before
    // MakeRecorder has set the journal, and their lines would be lost.
    detail::BeginBuild();
    Recorder& r = MakeRecorder(j, id);
    detail::EndBuild();
    return r;
}

}  // namespace

TEST_F(LifecycleTest, CreationHooksRunAtOnceAndStartBeforeFirstUpdate) {
    BuildRecorder(j, "a");
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    driver.Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update",
                                                 "a:LateUpdate"}));
    driver.Step(3);
    EXPECT_EQ(j.Count("a:Start"), 1u);
    EXPECT_EQ(j.Count("a:Awake"), 1u);
}

TEST_F(LifecycleTest, ActivationTogglesEnableButAwakeAndStartOnlyOnce) {
    Recorder& parent = BuildRecorder(j, "p");
    detail::BeginBuild();
    Recorder& child = MakeRecorder(j, "c", &parent.transform());
    detail::EndBuild();
    driver.Step();

    // Only the parent is switched, so the child keeps its own activeSelf and yet gets OnDisable,
    // because activity in the hierarchy needs every ancestor active.
    parent.gameObject().SetActive(false);
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_EQ(j.Count("c:OnDisable"), 1u);
    // From here on the counts cover only what follows the deactivation, so zero for Awake and
    // Start means they were not repeated.
    j.Clear();
    driver.Step(2);
    EXPECT_EQ(j.Count("c:Update"), 0u);

    parent.gameObject().SetActive(true);
    driver.Step();
    EXPECT_EQ(j.Count("c:OnEnable"), 1u);
    EXPECT_EQ(j.Count("c:Awake"), 0u);
    EXPECT_EQ(j.Count("c:Start"), 0u);
    EXPECT_EQ(j.Count("c:Update"), 1u);
}

TEST_F(LifecycleTest, InactiveObjectIsNotAwokenUntilActivated) {
    detail::BeginBuild();
    Recorder& r = MakeRecorder(j, "a");
    // Switched off while hooks are still held back, so EndBuild finds an inactive object and wakes
    // nothing.
    r.gameObject().SetActive(false);
    detail::EndBuild();
    driver.Step();
    EXPECT_TRUE(j.lines.empty());
    r.gameObject().SetActive(true);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButStartsOnlyWhenEnabled) {
    detail::BeginBuild();
    Recorder& r = MakeRecorder(j, "a");
    // Awake depends on the object being active, OnEnable and Start on the behaviour being enabled
    // too; hence the single Awake line after two frames.
    r.SetEnabled(false);
    detail::EndBuild();
    driver.Step(2);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"a:Awake"}));
    r.SetEnabled(true);
    driver.Step();
    EXPECT_EQ(j.IndexOf("a:OnEnable"), 1);
    EXPECT_EQ(j.Count("a:Start"), 1u);
    EXPECT_LT(j.IndexOf("a:Start"), j.IndexOf("a:Update"));
}

TEST_F(LifecycleTest, DeferredDestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
    Recorder& parent = BuildRecorder(j, "p");
    detail::BeginBuild();
    Recorder& child = MakeRecorder(j, "c", &parent.transform());
    detail::EndBuild();
    Ref<GameObject> parentRef(parent.gameObject());
    Ref<Recorder> childRef(child);
    driver.Step();

    // Called between frames, so the object lives on until the end of the next step; the child has
    // no Destroy of its own and goes with its parent.
    Destroy(parent.gameObject());
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    driver.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(j.Count("p:OnDisable"), 1u);
    EXPECT_EQ(j.Count("c:OnDestroy"), 1u);
    // The child is disabled before its parent is destroyed, so a child's OnDisable runs ahead of
    // the parent's OnDestroy.
    EXPECT_LT(j.IndexOf("c:OnDisable"), j.IndexOf("p:OnDestroy"));
    EXPECT_EQ(engine.world().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateAndDestroyingTwiceAreSafe) {
    Recorder& a = BuildRecorder(j, "a");
    Ref<Recorder> ref(a);
    Destroy(a.gameObject());
    Destroy(a.gameObject());
    // The object is already waiting for a deferred destroy. Removing it now must leave nothing for
    // the next step to destroy again, which the single OnDestroy confirms.
    DestroyImmediate(a.gameObject());
    EXPECT_FALSE(ref);
    driver.Step();
    EXPECT_EQ(j.Count("a:OnDestroy"), 1u);
}

TEST_F(LifecycleTest, NeverAwokenComponentGetsNoDestroyHook) {
    detail::BeginBuild();
    Recorder& r = MakeRecorder(j, "a");
    r.gameObject().SetActive(false);
    detail::EndBuild();
    DestroyImmediate(r.gameObject());
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        Journal* j = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            // The prefab captures a copy of the pointer rather than this, so it does not depend on
            // the spawner.
            Journal* journal = j;
            Instantiate(Prefab<Recorder>([journal](Transform*) -> Recorder& { return MakeRecorder(*journal, "late"); }));
        }
    };
    auto& s = GameObject::Create("s").AddComponent<Spawner>();
    s.j = &j;
    driver.Step();
    // The exact list shows that the new object gets no Start, Update or LateUpdate in the frame
    // that created it.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    driver.Step();
    EXPECT_EQ(j.Count("late:Start"), 1u);
    EXPECT_EQ(j.Count("late:Update"), 1u);
}

TEST_F(LifecycleTest, ApplicationQuitReachesEveryAwokenComponent) {
    BuildRecorder(j, "a");
    BuildRecorder(j, "b");
    // The hooks run inside Quit itself; no step is needed for them to reach the journal.
    engine.Quit();
    EXPECT_EQ(j.Count("a:OnApplicationQuit"), 1u);
    EXPECT_EQ(j.Count("b:OnApplicationQuit"), 1u);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(LifecycleTest, InstantiateLetsThePrefabSetReferencesBeforeAwake) {
    struct Needy : Behaviour {
        Ref<GameObject> target;
        bool sawTarget = false;
        // Records what Awake saw. Had Awake run inside AddComponent, target would still be null
        // and this would stay false.
        void Awake() override { sawTarget = static_cast<bool>(target); }
    };
    Transform& holder = GameObject::Create("holder").transform();
    Prefab<Needy> prefab = [](Transform* parent) -> Needy& {
        auto& root = GameObject::Create("row", parent);
        auto& target = GameObject::Create("label", &root.transform());
        auto& n = root.AddComponent<Needy>();
        n.target = &target;
        return n;
    };
    Needy& made = Instantiate(prefab, &holder);
    EXPECT_TRUE(made.sawTarget);
    EXPECT_EQ(made.transform().parent(), &holder);
    // One child only: the label hangs under the row, not directly under the holder.
    EXPECT_EQ(holder.childCount(), 1u);
}

TEST_F(LifecycleTest, TagAndNameLookupSeeOnlyLiveActiveObjects) {
    auto& a = GameObject::Create("ball");
    a.SetTag("Ball");
    auto& b = GameObject::Create("keeper");
    b.SetTag("Keeper");
    EXPECT_EQ(GameObject::FindWithTag("Ball"), &a);
    EXPECT_EQ(GameObject::Find("keeper"), &b);
    b.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Keeper"), nullptr);
    // Lookups skip an object as soon as Destroy is called, although it is only removed at the end
    // of a frame; no step is taken before the checks.
    Destroy(a);
    EXPECT_EQ(GameObject::FindWithTag("Ball"), nullptr);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Ball").empty());
}

TEST_F(LifecycleTest, UpdateSurvivesObjectsDestroyingEachOther) {
    struct Killer : Behaviour {
        Ref<GameObject> victim;
        int updates = 0;
        void Update() override {
            ++updates;
            if (victim) DestroyImmediate(*victim);
        }
    };
    auto& k1 = GameObject::Create("k1").AddComponent<Killer>();
    auto& k2 = GameObject::Create("k2").AddComponent<Killer>();
    k1.victim = &k2.gameObject();
    k2.victim = &k1.gameObject();
    // One of k1 and k2 is a dangling reference after the first frame, so from here the survivor is
    // found through the Refs.
    Ref<Killer> r1(k1), r2(k2);
    driver.Step(2);
    // The first to update kills the other, which never updates.
    EXPECT_NE(static_cast<bool>(r1), static_cast<bool>(r2));
    Killer* survivor = r1 ? r1.get() : r2.get();
    // One update in each of the two frames; in the second its victim is already false and nothing
    // more is destroyed.
    EXPECT_EQ(survivor->updates, 2);
}
