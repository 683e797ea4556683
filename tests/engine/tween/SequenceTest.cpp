/*
 * Exercises sequences, which place tweens, pauses and callbacks on one shared timeline. Append
 * adds at the end, Join starts together with the step appended last, and Insert uses an absolute
 * time. The tests build a sequence, advance simulated time by Seconds or by single frames of 1/60
 * s, and compare the scene with values worked out from the curves. Steps have to be added before
 * the sequence first advances, and from then on their fate is tied to it: pausing, killing or
 * finishing the sequence does the same to them.
 */
#include "TweenTestSupport.h"

#include <string>
#include <vector>

using namespace mw;

using SequenceTest = TweenTest;

TEST_F(SequenceTest, AppendedStepsRunOneAfterAnother) {
    GameObject& go = Spawn();
    // Linear easing keeps the expected values simple: a quarter second into a half-second step is
    // half of its distance.
    TweenHandle a = Tween::MoveBy(go.transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    TweenHandle b = Tween::MoveBy(go.transform(), {0, 2, 0}, 0.5f).SetEase(Ease::Linear);
    SequenceHandle s = Tween::Sequence().Append(a).Append(b);
    EXPECT_FLOAT_EQ(s.duration(), 1.0f);

    Seconds(0.25);
    ExpectVecNear(go.transform().position(), {0.5f, 0, 0});
    Seconds(0.25);
    ExpectVecNear(go.transform().position(), {1, 0, 0});
    Seconds(0.25);
    ExpectVecNear(go.transform().position(), {1, 1, 0});
    EXPECT_TRUE(s.IsActive());
    Seconds(0.25);
    ExpectVecNear(go.transform().position(), {1, 2, 0});
    EXPECT_FALSE(s.IsActive());
    // The handle of a step goes inactive along with the sequence that owns it.
    EXPECT_FALSE(b.IsActive());
}

TEST_F(SequenceTest, JoinedStepsRunTogetherLikeABallPush) {
    GameObject& ball = Spawn();
    // Read once before the roll starts, because the object's own right axis is what a rotation may
    // change. Multiplied by 350 it gives the Euler degrees of the roll.
    const glm::vec3 right = ball.transform().right();
    TweenHandle move = Tween::MoveBy(ball.transform(), {0, 0, 3}, 0.8f);
    TweenHandle roll = Tween::RotateBy(ball.transform(), right * 350.0f, 0.8f);
    SequenceHandle s = Tween::Sequence().Append(move).Join(roll);
    // Joined steps overlap, so the length is that of the longer one and not the sum of 1.6 s.
    EXPECT_FLOAT_EQ(s.duration(), 0.8f);
    Seconds(0.4);
    EXPECT_GT(ball.transform().position().z, 1.5f);  // default ease is ahead of linear at half time
    // OutQuad is at 0.75 by half time, so the ball has turned 262.5 degrees. AngleBetween measures
    // the short way, which makes that 97.5.
    EXPECT_GT(AngleBetween(ball.transform().rotation(), glm::quat(1, 0, 0, 0)), 90.0f);
    Seconds(0.4);
    EXPECT_FALSE(s.IsActive());
    ExpectVecNear(ball.transform().position(), {0, 0, 3});
    // A full 350 degree turn ends 10 degrees short of where it began.
    EXPECT_NEAR(AngleBetween(ball.transform().rotation(), glm::quat(1, 0, 0, 0)), 10.0f, 0.1f);
}

TEST_F(SequenceTest, TwoStepMarkSwellsThenShrinksWhileTurning) {
    GameObject& mark = Spawn();
    mark.transform().SetLocalScale(glm::vec3(0.1f));
    const float duration = 0.4f;
    // Each Join pairs with the Append just before it, giving two stages of 0.4 s. The second stage
    // starts from the scale and angle that the first one left behind.
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::Scale(mark.transform(), 0.65f, duration))
                           .Join(Tween::Rotate(mark.transform(), glm::vec3(0, 0, -15), duration))
                           .Append(Tween::Scale(mark.transform(), 0.45f, duration))
                           .Join(Tween::Rotate(mark.transform(), glm::vec3(0, 0, -30), duration));
    EXPECT_FLOAT_EQ(s.duration(), 0.8f);
    Seconds(0.4);
    EXPECT_NEAR(mark.transform().localScale().x, 0.65f, 1e-4f);
    EXPECT_LT(AngleBetween(mark.transform().rotation(), EulerDegrees({0, 0, -15})), 0.01f);
    Seconds(0.2);
    // Halfway through the second stage the ease is at 0.75, so the scale is about 0.65 - 0.2 *
    // 0.75 = 0.5, strictly between the two ends.
    EXPECT_LT(mark.transform().localScale().x, 0.65f);
    EXPECT_GT(mark.transform().localScale().x, 0.45f);
    Seconds(0.2);
    EXPECT_NEAR(mark.transform().localScale().x, 0.45f, 1e-5f);
    EXPECT_LT(AngleBetween(mark.transform().rotation(), EulerDegrees({0, 0, -30})), 0.01f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, IntervalsInsertsAndCallbacksHappenAtTheirTimes) {
    Gauge& g = Spawn().AddComponent<Gauge>();
    g.fill = 0.0f;
    std::vector<std::string> log;
    // Builds a callback that logs a label. The pointer is copied, which is fine for string
    // literals, while the log is taken by reference and has to outlive the sequence.
    auto at = [&](const char* what) { return [&log, what] { log.push_back(what); }; };
    // The resulting timeline: "start" at 0, "quarter" at 0.25, the fill from 0.5 to 1.0, "end" at
    // 1.0, nothing until 1.5, then the scale until 2.0. The inserted step lies past the appended
    // ones and so stretches the duration from 1 to 2 seconds.
    SequenceHandle s = Tween::Sequence()
                           .AppendCallback(at("start"))
                           .AppendInterval(0.5f)
                           .Append(FillTo(g, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete(at("filled")))
                           .AppendCallback(at("end"))
                           .InsertCallback(0.25f, at("quarter"))
                           .Insert(1.5f, Tween::Scale(g.transform(), 3.0f, 0.5f))
                           .OnComplete(at("done"));
    EXPECT_FLOAT_EQ(s.duration(), 2.0f);
    // A single frame is enough to fire a callback placed at time zero.
    driver.Step();
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    driver.Step(23);  // 0.4 s
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter"}));
    EXPECT_EQ(g.fill, 0.0f);  // still in the interval
    driver.Step(21);  // 0.75 s
    EXPECT_NEAR(g.fill, 0.5f, 1e-3f);
    driver.Step(15);  // 1.0 s
    EXPECT_EQ(g.fill, 1.0f);
    // "filled" and "end" fall on the same instant. The completion of the step comes first, then
    // the callback appended after it.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "filled", "end"}));
    driver.Step(29);  // 1.4833 s: the inserted step starts at 1.5 s
    EXPECT_EQ(g.transform().localScale().x, 1.0f);
    driver.Step(16);  // 1.75 s
    EXPECT_GT(g.transform().localScale().x, 1.0f);
    EXPECT_TRUE(s.IsActive());
    driver.Step(15);  // 2.0 s
    EXPECT_EQ(g.transform().localScale().x, 3.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "quarter", "filled", "end", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndRerunCallbacks) {
    GameObject& go = Spawn();
    int starts = 0, completions = 0;
    SequenceHandle s = Tween::Sequence()
                           .AppendCallback([&] { ++starts; })
                           .Append(Tween::Move(go.transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
                           .Append(Tween::Move(go.transform(), {1, 1, 0}, 0.5f).SetEase(Ease::Linear))
                           .SetLoops(3, LoopType::Restart)
                           .OnComplete([&] { ++completions; });
    // One pass lasts 1 s. Finding x at 0.5 with y back at 0 shows that the second pass starts
    // again from the origin and not from (1, 1, 0), where the first one ended.
    Seconds(1.25);  // a quarter into the second pass
    EXPECT_EQ(starts, 2);
    ExpectVecNear(go.transform().position(), {0.5f, 0, 0}, 1e-3f);
    Seconds(1.75);
    EXPECT_EQ(starts, 3);
    // Completion belongs to the sequence as a whole, so three passes report it once, while the
    // callback inside runs on each pass.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsActive());
    ExpectVecNear(go.transform().position(), {1, 1, 0});
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsAndReturnToTheStart) {
    GameObject& go = Spawn();
    std::vector<std::string> log;
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::Move(go.transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
                           .AppendCallback([&] { log.push_back("middle"); })
                           .Append(Tween::MoveBy(go.transform(), {0, 1, 0}, 0.5f).SetEase(Ease::Linear))
                           .SetLoops(2, LoopType::Yoyo);
    // The turning point. The second pass plays the steps in reverse order, so y goes back to 0
    // before x does.
    Seconds(1.0);
    ExpectVecNear(go.transform().position(), {1, 1, 0});
    Seconds(0.25);  // going back through the second step
    ExpectVecNear(go.transform().position(), {1, 0.5f, 0}, 1e-3f);
    Seconds(0.5);  // back through the first step
    ExpectVecNear(go.transform().position(), {0.5f, 0, 0}, 1e-3f);
    Seconds(0.25);
    ExpectVecNear(go.transform().position(), {0, 0, 0});
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "middle"}));  // crossed once each way
}

TEST_F(SequenceTest, EndlessSequenceKeepsLooping) {
    GameObject& go = Spawn();
    int passes = 0;
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::MoveBy(go.transform(), {1, 0, 0}, 0.25f))
                           .AppendCallback([&] { ++passes; })
                           .SetLoops(-1, LoopType::Restart);
    // A pass is 0.25 s, or 15 frames, so 600 frames make exactly 40 passes, and the callback at
    // the very end of the last one must have run too.
    Seconds(10.0);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(passes, 40);
    // Six frames are 0.4 of the step, where OutQuad gives 0.64. If the relative moves piled up
    // over the passes, x would be near 40.64.
    driver.Step(6);
    // 0.1 s into pass 41: relative steps restart from the start too.
    EXPECT_NEAR(go.transform().position().x, ApplyEase(kDefaultEase, 0.4f), 1e-3f);
    s.Kill();
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillPauseAndCompleteControlTheWholeSequence) {
    struct Case {
        std::string how;
        glm::vec3 expected;
        int completions;
    };
    // The action comes when the first step is over and the second has yet to move anything. The
    // expected position and count are those found one second later.
    const std::vector<Case> cases = {
        {"kill", {1, 0, 0}, 0},
        {"complete", {1, 1, 0}, 1},
        {"pause", {1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject& go = Spawn();
        int completions = 0;
        TweenHandle second = Tween::MoveBy(go.transform(), {0, 1, 0}, 0.5f);
        SequenceHandle s = Tween::Sequence()
                               .Append(Tween::MoveBy(go.transform(), {1, 0, 0}, 0.5f))
                               .Append(second)
                               .OnComplete([&] { ++completions; });
        Seconds(0.5);
        if (c.how == "pause") s.Pause();
        else s.Kill(c.how == "complete");
        Seconds(1.0);
        ExpectVecNear(go.transform().position(), c.expected);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(s.IsActive(), c.how == "pause");
        // The step that has not had its turn shares the sequence's state: alive while paused, gone
        // after a kill or a completion.
        EXPECT_EQ(second.IsActive(), c.how == "pause");
        if (c.how == "pause") {
            EXPECT_FALSE(s.IsPlaying());
            s.Resume();
            // Half a second finishes the second step, which shows that the second spent paused did
            // not count.
            Seconds(0.5);
            ExpectVecNear(go.transform().position(), {1, 1, 0});
            EXPECT_FALSE(s.IsActive());
        }
        // Clears the object away before the next case, so nothing remains that refers to this
        // iteration's locals.
        DestroyImmediate(go);
    }
}

TEST_F(SequenceTest, AStepWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
    GameObject& doomed = Spawn();
    GameObject& survivor = Spawn();
    bool completed = false;
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::MoveBy(doomed.transform(), {1, 0, 0}, 1.0f))
                           .Join(Tween::MoveBy(survivor.transform(), {1, 0, 0}, 1.0f))
                           .OnComplete([&] { completed = true; });
    Seconds(0.5);
    // Takes effect at the end of the next frame. The lost step neither stops the sequence nor
    // holds up its completion at 1 s.
    Destroy(doomed);
    Seconds(0.5);
    EXPECT_TRUE(completed);
    ExpectVecNear(survivor.transform().position(), {1, 0, 0});
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ASequenceWithATargetDiesWithIt) {
    GameObject& owner = Spawn();
    GameObject& other = Spawn();
    bool called = false;
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::MoveBy(other.transform(), {1, 0, 0}, 1.0f))
                           .AppendCallback([&] { called = true; })
                           .SetTarget(owner);
    Seconds(0.5);
    // No step moves the owner; only SetTarget links the two. Its death ends the sequence along
    // with the step acting on the other object, and no callback runs.
    DestroyImmediate(owner);
    Seconds(1.0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(called);
    EXPECT_LT(other.transform().position().x, 1.0f);  // stopped where it was
    EXPECT_EQ(engine.GetSystem<TweenSystem>().ActiveCount(), 0);
}

TEST_F(SequenceTest, KillAllReachesTweensInsideSequences) {
    GameObject& a = Spawn();
    GameObject& b = Spawn();
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::MoveBy(a.transform(), {1, 0, 0}, 1.0f))
                           .Join(Tween::MoveBy(b.transform(), {1, 0, 0}, 1.0f));
    Seconds(0.5);
    const float aHeld = a.transform().position().x;
    // The count is 1 because a single step acts on this object. The sequence goes on for the other
    // step and ends on time.
    EXPECT_EQ(Tween::KillAll(a), 1);
    Seconds(0.5);
    EXPECT_EQ(a.transform().position().x, aHeld);
    EXPECT_EQ(b.transform().position().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, StepsCannotBeAddedOnceItPlaysOrTakenTwice) {
    GameObject& go = Spawn();
    TweenHandle step = Tween::MoveBy(go.transform(), {1, 0, 0}, 0.5f);
    SequenceHandle first = Tween::Sequence().Append(step);
    SequenceHandle second = Tween::Sequence().Append(step);  // refused: already in `first`
    EXPECT_FLOAT_EQ(second.duration(), 0.0f);
    // One frame is enough to count as playing, which closes the sequence to new steps.
    driver.Step();
    // Refused: already playing. The tween made for it is dropped rather than left to play alone.
    TweenHandle late = Tween::MoveBy(go.transform(), {0, 1, 0}, 0.5f);
    first.Append(late);
    EXPECT_FLOAT_EQ(first.duration(), 0.5f);
    EXPECT_FALSE(late.IsActive());
    Seconds(1.0);
    // Had the refused tween been left running by itself, y would have reached 1 by now.
    EXPECT_NEAR(go.transform().position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-5f);
}
