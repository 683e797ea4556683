/*
 * Exercises the coroutine tasks that behaviours start: waits for time, frames, conditions, child
 * tasks and other tasks' handles, and the ways a task ends early. StartTask runs a task at once up
 * to its first wait; after that, each driver step is a frame in which due tasks go on. The tests
 * read progress from the frame numbers, counters or log lines that tasks leave in their behaviour,
 * and from the world's count of running tasks. A task is bound to its object, so destroying or
 * deactivating the object ends it.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace mw;

namespace {

struct Runner : Behaviour {
    std::vector<int> marks;
    Task Wait(float seconds) {
        // Marked before and after the wait, so the difference between the two marks is the number
        // of frames waited.
        marks.push_back(Time::frameCount());
        co_await WaitForSeconds{seconds};
        marks.push_back(Time::frameCount());
    }
    Task Frames() {
        co_await NextFrame{};
        marks.push_back(Time::frameCount());
        co_await NextFrame{};
        marks.push_back(Time::frameCount());
    }
    bool flag = false;
    Task Until() {
        co_await WaitUntil{[this] { return flag; }};
        marks.push_back(Time::frameCount());
    }
};

class TaskTest : public ::testing::Test {
protected:
    Engine engine;
    HeadlessDriver driver{engine, 0.1};  // ten frames a second keeps the arithmetic readable
    Runner& runner = GameObject::Create("runner").AddComponent<Runner>();
};

}  // namespace

TEST_F(TaskTest, WaitCountsGameSecondsAndFollowsTheTimeScale) {
    struct Case {
        float scale;
        float seconds;
        int framesUntilResume;
    };
    // At 0.1 s a frame: 1 s takes 10 frames, at double speed 5, at half speed 20.
    for (const Case c : {Case{1.0f, 1.0f, 10}, Case{2.0f, 1.0f, 5}, Case{0.5f, 1.0f, 20}}) {
        Time::SetTimeScale(c.scale);
        runner.marks.clear();
        const int start = Time::frameCount();
        runner.StartTask(runner.Wait(c.seconds));
        // Stops one frame short, where only the starting mark may exist. At double speed four
        // frames make 0.8 game seconds, and the fifth reaches 1.
        driver.Step(c.framesUntilResume - 1);
        EXPECT_EQ(runner.marks.size(), 1u) << "scale " << c.scale;
        driver.Step();
        ASSERT_EQ(runner.marks.size(), 2u) << "scale " << c.scale;
        EXPECT_EQ(runner.marks[1] - start, c.framesUntilResume) << "scale " << c.scale;
    }
}

TEST_F(TaskTest, ZeroWaitAndNextFrameResumeOnLaterFrames) {
    const int start = Time::frameCount();
    runner.StartTask(runner.Wait(0.0f));
    ASSERT_EQ(runner.marks.size(), 1u);  // ran up to its wait at once, and no further
    driver.Step();
    ASSERT_EQ(runner.marks.size(), 2u);
    EXPECT_EQ(runner.marks[1], start + 1);

    runner.marks.clear();
    runner.StartTask(runner.Frames());
    driver.Step(2);
    // One step has passed since start was read, so the next two frames are start + 2 and start +
    // 3.
    EXPECT_EQ(runner.marks, (std::vector<int>{start + 2, start + 3}));
}

TEST_F(TaskTest, WaitUntilChecksEveryFrame) {
    runner.StartTask(runner.Until());
    driver.Step(3);
    EXPECT_TRUE(runner.marks.empty());
    runner.flag = true;
    driver.Step();
    EXPECT_EQ(runner.marks.size(), 1u);
}

TEST_F(TaskTest, TasksEndWithTheirBehaviourOrDeactivation) {
    runner.StartTask(runner.Wait(0.5f));
    runner.gameObject().SetActive(false);
    // The task is gone as soon as the object is deactivated, without a step. Reactivating does not
    // bring it back: the count of 1 further down is the new task alone.
    EXPECT_EQ(engine.world().runningTaskCount(), 0u);
    runner.gameObject().SetActive(true);

    runner.StartTask(runner.Wait(0.5f));
    runner.SetEnabled(false);  // disabling the behaviour alone keeps its tasks
    EXPECT_EQ(engine.world().runningTaskCount(), 1u);
    DestroyImmediate(runner.gameObject());
    EXPECT_EQ(engine.world().runningTaskCount(), 0u);
    driver.Step(10);  // nothing resumes into freed memory
}

TEST_F(TaskTest, TaskMayDestroyItsOwnObject) {
    struct SelfDestroyer : Behaviour {
        Task Run() {
            co_await NextFrame{};
            // The owner goes while its own coroutine is still running, so nothing after this call
            // may touch a member.
            DestroyImmediate(gameObject());
        }
    };
    auto& s = GameObject::Create("s").AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(s);
    s.StartTask(s.Run());
    driver.Step(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.world().runningTaskCount(), 0u);
}

TEST_F(TaskTest, InvokeCallsAfterGameSeconds) {
    int calls = 0;
    // At 0.1 s a frame, 0.3 s is reached on the third step; the five further steps show that it
    // fires only once.
    runner.Invoke([&] { ++calls; }, 0.3f);
    driver.Step(2);
    EXPECT_EQ(calls, 0);
    driver.Step();
    EXPECT_EQ(calls, 1);
    driver.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, HandleStopsOneTaskAndLeavesTheOthers) {
    TaskHandle first = runner.StartTask(runner.Wait(0.5f));
    TaskHandle second = runner.StartTask(runner.Wait(0.5f));
    EXPECT_TRUE(first.running());
    first.Stop();
    EXPECT_FALSE(first.running());
    EXPECT_TRUE(second.running());
    driver.Step(5);
    EXPECT_EQ(runner.marks.size(), 3u);  // both began, only the second finished
    EXPECT_FALSE(second.running());
    second.Stop();  // an ended task's handle does nothing
    EXPECT_FALSE(TaskHandle{}.running());
}

TEST_F(TaskTest, TaskStoppingItselfEndsAtItsNextWait) {
    struct Stopper : Behaviour {
        TaskHandle self;
        int steps = 0;
        Task Run() {
            ++steps;
            // The first stretch runs inside StartTask, before the returned handle has been stored
            // in self. This wait makes sure self is set by the time Stop is called on it.
            co_await NextFrame{};
            ++steps;
            self.Stop();
            ++steps;  // the rest of this stretch still runs
            co_await NextFrame{};
            ++steps;
        }
    };
    auto& s = GameObject::Create("s").AddComponent<Stopper>();
    s.self = s.StartTask(s.Run());
    driver.Step(3);
    // One step counted at the start and two in the first frame; the fourth lies beyond the wait at
    // which the stopped task ends.
    EXPECT_EQ(s.steps, 3);
    EXPECT_FALSE(s.self.running());
}

namespace {
struct Sequencer : Behaviour {
    std::vector<std::string> log;
    // The name is taken by value so that the coroutine keeps its own copy; a reference to a
    // temporary string would dangle once StartTask returns and the task resumes in a later frame.
    Task Part(std::string name, float seconds) {
        log.push_back(name + " begins");
        co_await WaitForSeconds{seconds};
        log.push_back(name + " ends");
    }
    Task Instant() {
        log.push_back("instant");
        // Makes this a coroutine although it never waits, so a parent can await it like any other
        // task.
        co_return;
    }
    Task Whole() {
        co_await Part("run-up", 0.2f);
        co_await Instant();
        log.push_back("between");
        co_await Part("strike", 0.3f);
        log.push_back("done");
    }
    Task WaitFor(TaskHandle other) {
        // Awaiting a handle only watches that task; awaiting a Task directly, as Whole does, makes
        // it a child that is stopped along with its parent.
        co_await other;
        log.push_back("other ended");
    }
};
}  // namespace

TEST_F(TaskTest, AwaitedTasksRunInTurnTopToBottom) {
    auto& s = GameObject::Create("s").AddComponent<Sequencer>();
    TaskHandle whole = s.StartTask(s.Whole());
    EXPECT_EQ(s.log, (std::vector<std::string>{"run-up begins"}));
    driver.Step(2);
    // The 0.2 s run-up ends on the second frame, and everything up to the next wait follows in
    // that same frame: a finished child costs its parent no extra frame.
    EXPECT_EQ(s.log, (std::vector<std::string>{"run-up begins", "run-up ends", "instant", "between", "strike begins"}));
    driver.Step(4);
    EXPECT_EQ(s.log.back(), "done");
    EXPECT_FALSE(whole.running());
    EXPECT_EQ(engine.world().runningTaskCount(), 0u);
}

TEST_F(TaskTest, StoppingATaskStopsTheChildItAwaitsButNotAnotherItWatches) {
    auto& s = GameObject::Create("s").AddComponent<Sequencer>();
    TaskHandle whole = s.StartTask(s.Whole());
    TaskHandle other = s.StartTask(s.Part("other", 0.5f));
    TaskHandle watcher = s.StartTask(s.WaitFor(other));
    EXPECT_EQ(engine.world().runningTaskCount(), 4u);  // whole, its run-up, other, watcher

    whole.Stop();
    // Whole took its run-up with it; other and the watcher remain.
    EXPECT_EQ(engine.world().runningTaskCount(), 2u);
    watcher.Stop();
    EXPECT_TRUE(other.running());
    driver.Step(6);
    // "run-up ends" and "other ended" are missing because whole and the watcher were stopped,
    // while other ran its 0.5 s to the end.
    EXPECT_EQ(s.log, (std::vector<std::string>{"run-up begins", "other begins", "other ends"}));
}

TEST_F(TaskTest, AwaitingAnotherTaskResumesOnceItEnds) {
    auto& s = GameObject::Create("s").AddComponent<Sequencer>();
    TaskHandle other = s.StartTask(s.Part("other", 0.3f));
    s.StartTask(s.WaitFor(other));
    driver.Step(2);
    EXPECT_EQ(s.log.size(), 1u);
    // The wait of 0.3 s ends within these two frames, and the watcher resumes within them as well.
    driver.Step(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"other begins", "other ends", "other ended"}));

    s.log.clear();
    s.StartTask(s.WaitFor(other));  // already ended: goes straight on
    EXPECT_EQ(s.log, (std::vector<std::string>{"other ended"}));
}

TEST_F(TaskTest, ChildThatDestroysTheOwnerEndsTheParentToo) {
    struct Destroyer : Behaviour {
        bool after = false;
        Task Child() {
            DestroyImmediate(gameObject());
            co_return;
        }
        Task Parent() {
            co_await Child();
            after = true;  // would run in a destroyed behaviour
        }
    };
    auto& d = GameObject::Create("d").AddComponent<Destroyer>();
    Ref<Destroyer> ref(d);
    // Neither task waits, so both run inside StartTask and d is already destroyed when it returns.
    // From here only ref, the handle and the engine may be used.
    TaskHandle parent = d.StartTask(d.Parent());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parent.running());
    EXPECT_EQ(engine.world().runningTaskCount(), 0u);
    driver.Step(2);
}
