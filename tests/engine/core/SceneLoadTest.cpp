/*
 * Checks that a scene change takes effect within a later step and not at the call, what survives
 * it, and what a failed request leaves behind. Each test starts in scene 0, already stepped once,
 * with an empty journal, then asks for a scene and steps the driver. The builders run when their
 * scene loads, and their recorders write the order of teardown and setup into the journal.
 */
#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace mw;

namespace {

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register(0, "first", [this] { MakeRecorder(j, "old"); });
        SceneManager::Register(1, "second", [this] {
            MakeRecorder(j, "new1");
            MakeRecorder(j, "new2");
        });
        // Loads without waiting for a frame; the step after it gets Start over with, and clearing
        // the journal leaves the tests only what they cause themselves.
        SceneManager::LoadSceneNow(0);
        driver.Step();
        j.Clear();
    }
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    HeadlessDriver driver{engine};
};

}  // namespace

TEST_F(SceneLoadTest, AsyncLoadCompletesOnALaterFrameWithHooksInOrder) {
    struct Requester : Behaviour {
        std::shared_ptr<AsyncOperation> op;
        void Update() override {
            if (!op) op = SceneManager::LoadSceneAsync(1);
        }
    };
    auto& req = GameObject::Create("requester");
    // The requester has to outlive scene 0, because r is still read after the load.
    DontDestroyOnLoad(req);
    auto& r = req.AddComponent<Requester>();
    driver.Step();  // asks during this frame's Update
    ASSERT_TRUE(r.op);
    EXPECT_FALSE(r.op->isDone());
    EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
    j.Clear();
    driver.Step();
    EXPECT_TRUE(r.op->isDone());
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);

    // The old scene runs its last frame, is torn down, then every new object is awake and
    // enabled before any of them starts; they all start before the frame ends, so the new
    // scene's first picture is made after its Starts.
    const std::vector<std::string> tail(j.lines.begin() + j.IndexOf("old:OnDisable"), j.lines.end());
    const std::vector<std::string> expected{"old:OnDisable", "old:OnDestroy", "new1:Awake", "new1:OnEnable",
                                            "new2:Awake",    "new2:OnEnable", "new1:Start", "new2:Start"};
    EXPECT_EQ(tail, expected);
    driver.Step();
    EXPECT_LT(j.IndexOf("new2:Start"), j.IndexOf("new1:Update"));
}

TEST_F(SceneLoadTest, PersistentObjectsSurviveAndScenesDoNot) {
    auto& keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    // Made after DontDestroyOnLoad was called on the keeper, and still kept, because it hangs
    // under a persistent object.
    auto& child = GameObject::Create("child", &keeper.transform());
    auto& local = GameObject::Create("local");
    Ref<GameObject> keeperRef(keeper), childRef(child), localRef(local);
    SceneManager::LoadScene(1);
    driver.Step();
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(childRef);
    EXPECT_FALSE(localRef);
    EXPECT_EQ(keeper.sceneId(), GameObject::kPersistentScene);
}

TEST_F(SceneLoadTest, TaskAwaitsTheLoadAndResumesAfterIt) {
    struct Loader : Behaviour {
        bool resumed = false;
        int sceneAtResume = -1;
        Task Run() {
            co_await SceneManager::LoadSceneAsync(1);
            resumed = true;
            sceneAtResume = SceneManager::activeSceneIndex();
        }
    };
    auto& go = GameObject::Create("loader");
    // Tasks end with their behaviour, so without this the unload of scene 0 would end Run before
    // it could resume.
    DontDestroyOnLoad(go);
    auto& l = go.AddComponent<Loader>();
    l.StartTask(l.Run());
    driver.Step();
    EXPECT_FALSE(l.resumed);
    driver.Step(2);
    EXPECT_TRUE(l.resumed);
    EXPECT_EQ(l.sceneAtResume, 1);
}

TEST_F(SceneLoadTest, UnregisteredSceneIsLoggedAndChangesNothing) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    auto op = SceneManager::LoadSceneAsync(42);
    driver.Step(3);
    // The sink refers to the local errors, so it is removed before that goes out of scope.
    Log::SetSink({});
    // A failed operation never turns done, so code that waits for isDone alone would not notice
    // the failure.
    EXPECT_TRUE(op->failed());
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
    // Three frames but one message: the failure is reported once, not on every frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("42"), std::string::npos);
}
