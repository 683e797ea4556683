/*
 * Exercises single tweens from start to end: landing, easing, delays, loops, killing, pausing,
 * time scale, callbacks and awaiting. Most tests start a tween on a spawned object or Gauge,
 * advance simulated frames of 1/60 s, and check both the tweened value and the handle that was
 * returned. A tween belongs to its target and ends when that target is destroyed, which several
 * tests confirm through the system's active count. Timing checks rely on exact frame counts, so a
 * duration of 0.5 s ends on frame 30 and not on the one after.
 */
#include "TweenTestSupport.h"

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

using namespace mw;

TEST_F(TweenTest, MoveLandsExactlyOnItsEndAtItsDurationAndEasesMonotonically) {
    GameObject& go = Spawn({1, 2, 3});
    const glm::vec3 to(4, -2, 9);
    TweenHandle h = Tween::Move(go.transform(), to, 1.0f);

    float previousDistance = glm::distance(go.transform().position(), to);
    // Stops one frame short of the end. With OutQuad the distance left is then (1/60)^2 of the
    // whole, tiny but above zero, so each frame must still come closer.
    for (int frame = 1; frame < 60; ++frame) {
        driver.Step();
        const float d = glm::distance(go.transform().position(), to);
        EXPECT_LT(d, previousDistance) << "frame " << frame;
        previousDistance = d;
        ASSERT_TRUE(h.IsActive());
    }
    EXPECT_GT(previousDistance, 0.0f);
    driver.Step();  // frame 60: 1 s
    // Exact equality: the last frame has to give the end value itself, not a sum or a blend with
    // rounding error in it.
    EXPECT_EQ(go.transform().position(), to);
    EXPECT_FALSE(h.IsActive());
    // Further frames must leave the object alone now that the tween is over.
    driver.Step(10);
    EXPECT_EQ(go.transform().position(), to);
}

TEST_F(TweenTest, DefaultEaseIsFasterAtTheStartThanLinear) {
    GameObject& eased = Spawn();
    GameObject& linear = Spawn();
    Tween::MoveBy(eased.transform(), {10, 0, 0}, 1.0f);
    Tween::MoveBy(linear.transform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.25);
    EXPECT_NEAR(linear.transform().position().x, 2.5f, 1e-3f);
    // OutQuad is at 0.4375 after a quarter of the time, so this object is at 4.375 while the
    // linear one is at 2.5.
    EXPECT_NEAR(eased.transform().position().x, 10.0f * ApplyEase(kDefaultEase, 0.25f), 1e-3f);
}

namespace {
// One way of tweening a transform: make starts the tween on the child, and check looks at the
// resulting pose.
struct PoseCase {
    std::string name;
    std::function<TweenHandle(Transform&)> make;
    std::function<void(const Transform&)> check;  // after the tween ended
};
}  // namespace

// Start pose of every case: parent at (10,0,0); child at local (1,2,3), scale (2,2,2),
// turned 90 degrees about y.
TEST_F(TweenTest, AbsoluteAndRelativeTransformTweensEndWhereTheySay) {
    const glm::quat startRot = EulerDegrees({0, 90, 0});
    // Expected values follow from the start pose. The child begins at world (11, 2, 3), so moving
    // it by (5, 5, 5) gives (16, 7, 8). ScaleBy adds to each axis, 2 + 0.1 = 2.1, and does not
    // multiply. RotateBy adds 90 degrees to the 90 already there.
    const std::vector<PoseCase> cases = {
        {"Move", [](Transform& t) { return Tween::Move(t, {5, 5, 5}, 0.5f); },
         [](const Transform& t) { ExpectVecNear(t.position(), {5, 5, 5}); }},
        {"MoveBy", [](Transform& t) { return Tween::MoveBy(t, {5, 5, 5}, 0.5f); },
         [](const Transform& t) { ExpectVecNear(t.position(), {16, 7, 8}); }},
        {"MoveLocal", [](Transform& t) { return Tween::MoveLocal(t, {0, 1, 0}, 0.5f); },
         [](const Transform& t) {
             ExpectVecNear(t.localPosition(), {0, 1, 0});
             // The parent is only shifted, neither turned nor scaled, so the world position is the
             // local one plus (10, 0, 0).
             ExpectVecNear(t.position(), {10, 1, 0});
         }},
        {"MoveLocalBy", [](Transform& t) { return Tween::MoveLocalBy(t, {0, 1, 0}, 0.5f); },
         [](const Transform& t) { ExpectVecNear(t.localPosition(), {1, 3, 3}); }},
        {"ScaleUniform", [](Transform& t) { return Tween::Scale(t, 1.0f, 0.5f); },
         [](const Transform& t) { ExpectVecNear(t.localScale(), {1, 1, 1}); }},
        {"ScaleVector", [](Transform& t) { return Tween::Scale(t, glm::vec3(1, 2, 3), 0.5f); },
         [](const Transform& t) { ExpectVecNear(t.localScale(), {1, 2, 3}); }},
        {"ScaleBy", [](Transform& t) { return Tween::ScaleBy(t, 0.1f, 0.5f); },
         [](const Transform& t) { ExpectVecNear(t.localScale(), {2.1f, 2.1f, 2.1f}); }},
        {"RotateEuler", [](Transform& t) { return Tween::Rotate(t, glm::vec3(0, 0, -30), 0.5f); },
         [](const Transform& t) { EXPECT_LT(AngleBetween(t.rotation(), EulerDegrees({0, 0, -30})), 0.01f); }},
        {"RotateLocalQuat",
         [](Transform& t) { return Tween::RotateLocal(t, glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)), 0.5f); },
         [](const Transform& t) {
             EXPECT_LT(AngleBetween(t.localRotation(), glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0))), 0.01f);
         }},
        {"RotateBy", [](Transform& t) { return Tween::RotateBy(t, {0, 90, 0}, 0.5f); },
         [](const Transform& t) { EXPECT_LT(AngleBetween(t.rotation(), EulerDegrees({0, 180, 0})), 0.05f); }},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Spawn({10, 0, 0}, "parent");
        GameObject& child = GameObject::Create("child", &parent.transform());
        child.transform().SetLocalPosition({1, 2, 3});
        child.transform().SetLocalScale(glm::vec3(2.0f));
        child.transform().SetLocalRotation(startRot);
        TweenHandle h = c.make(child.transform());
        // Half a second is 30 frames. The tween has to be alive after 29 and over after one more,
        // which catches an end that is a frame early or late.
        driver.Step(29);
        EXPECT_TRUE(h.IsActive());
        driver.Step();
        EXPECT_FALSE(h.IsActive());
        c.check(child.transform());
        DestroyImmediate(parent);
    }
}

TEST_F(TweenTest, RotateByTurnsTheWholeAngleNotTheShortWayBack) {
    GameObject& ball = Spawn();
    Tween::RotateBy(ball.transform(), {350, 0, 0}, 0.8f).SetEase(Ease::Linear);
    Seconds(0.4);
    // Half of a 350 degree roll is 175 degrees, not 5 degrees the other way.
    EXPECT_NEAR(AngleBetween(ball.transform().rotation(), glm::quat(1, 0, 0, 0)), 175.0f, 0.5f);
    Seconds(0.4);
    // The full turn of 350 degrees measures as 10, because AngleBetween takes the short way round.
    // The halfway check above is what tells the two directions apart.
    EXPECT_NEAR(AngleBetween(ball.transform().rotation(), glm::quat(1, 0, 0, 0)), 10.0f, 0.1f);
}

TEST_F(TweenTest, OverlappingRelativeMovesAddUp) {
    GameObject& ball = Spawn({0, 0, 0});
    Tween::MoveBy(ball.transform(), {4, 0, 0}, 0.8f);
    Seconds(0.4);
    // Starts while the first move is halfway, so the two overlap for 0.4 s and the second ends at
    // 1.2 s. Both must contribute their full distance, so neither may overwrite what the other has
    // added.
    Tween::MoveBy(ball.transform(), {0, 0, 2}, 0.8f);
    Seconds(0.8);
    ExpectVecNear(ball.transform().position(), {4, 0, 2});
}

TEST_F(TweenTest, AbsoluteTweenStartsFromWhereTheTargetIsWhenItsDelayEnds) {
    GameObject& go = Spawn({0, 0, 0});
    TweenHandle h = Tween::Move(go.transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Seconds(0.25);
    EXPECT_EQ(go.transform().position(), glm::vec3(0, 0, 0));
    go.transform().SetPosition({4, 0, 0});  // moved by someone else during the delay
    Seconds(0.25);
    // The delay has just ended. The start value is taken now, so the object goes on from 4 and
    // does not jump back to the 0 it had when the tween was made.
    EXPECT_NEAR(go.transform().position().x, 4.0f, 1e-3f);
    EXPECT_TRUE(h.IsPlaying());
    Seconds(0.25);
    // Half of the way from 4 to 10. A start value of 0 would give 5 here.
    EXPECT_NEAR(go.transform().position().x, 7.0f, 1e-3f);
    Seconds(0.25);
    EXPECT_EQ(go.transform().position().x, 10.0f);
}

namespace {
// A loop setting together with where the value should be after each pass; afterPass has one entry
// per pass.
struct LoopCase {
    int loops;
    LoopType type;
    // Expected linear progress after each whole pass (1 = at the end value).
    std::vector<float> afterPass;
};
}  // namespace

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndEndOnTheRightSide) {
    // A yoyo with an even number of passes ends at its start, and one with an odd number at its
    // end value.
    const std::vector<LoopCase> cases = {
        {2, LoopType::Yoyo, {1, 0}},
        {3, LoopType::Yoyo, {1, 0, 1}},
        {4, LoopType::Yoyo, {1, 0, 1, 0}},
        {3, LoopType::Restart, {0, 0, 1}},  // a restart jumps back at the start of the next pass
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        GameObject& go = Spawn({0, 0, 0});
        TweenHandle h = Tween::MoveBy(go.transform(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        for (size_t pass = 0; pass < c.afterPass.size(); ++pass) {
            Seconds(0.25);
            // The midpoint is the same in both directions, so this checks only the timing; the
            // check after the pass reveals the direction.
            EXPECT_NEAR(go.transform().position().x, 0.5f, 1e-3f) << "middle of pass " << pass;
            Seconds(0.25);
            // At a boundary between passes a restart already shows the start of the next one,
            // hence 0. Only the last pass stays at 1.
            EXPECT_NEAR(go.transform().position().x, c.afterPass[pass], 1e-4f) << "after pass " << pass;
        }
        EXPECT_FALSE(h.IsActive());
        DestroyImmediate(go);
    }
}

TEST_F(TweenTest, ColourFlashBackAndForthEndsInItsOwnColour) {
    Gauge& g = Spawn().AddComponent<Gauge>();
    const Color start(0.2f, 0.4f, 0.6f, 1.0f);
    g.color = start;
    int completions = 0;
    // Only the alpha differs between start and end. Four passes of 0.3 s take 1.2 s in total and,
    // being an even number, lead back to the start.
    TweenHandle h = Tween::ColorTo(
                        g, [&] { return g.color; }, [&](const Color& c) { g.color = c; }, start.WithAlpha(0.65f), 0.3f)
                        .SetLoops(4, LoopType::Yoyo)
                        .OnComplete([&] { ++completions; });
    Seconds(0.3);
    EXPECT_NEAR(g.color.a, 0.65f, 1e-5f);
    EXPECT_FLOAT_EQ(g.color.r, 0.2f);
    Seconds(0.3);
    EXPECT_NEAR(g.color.a, 1.0f, 1e-5f);
    Seconds(0.6);
    EXPECT_FALSE(h.IsActive());
    // Compared exactly, so the passes must not let rounding errors build up in the colour.
    EXPECT_EQ(g.color, start);
    // Completion is reported once after the last pass, not after each of the four.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, InfiniteLoopsKeepGoingUntilKilled) {
    GameObject& go = Spawn();
    TweenHandle h = Tween::ScaleBy(go.transform(), 0.1f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    // Starting values outside the expected range, so the first frame replaces both.
    float low = 10, high = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        driver.Step();
        low = std::min(low, go.transform().localScale().x);
        high = std::max(high, go.transform().localScale().x);
    }
    EXPECT_TRUE(h.IsPlaying());
    // The extremes over all passes show that the swing stays between 1.0 and 1.1. Relative changes
    // that piled up would widen it.
    EXPECT_NEAR(low, 1.0f, 1e-3f);
    EXPECT_NEAR(high, 1.1f, 1e-3f);
    // 20 whole passes: back at the start.
    EXPECT_NEAR(go.transform().localScale().x, 1.0f, 1e-3f);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillFreezesTheValueAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expectedFill;
        int expectedCompletions;
    };
    // Both cases start from a full gauge and act at half time. A plain kill leaves 0.5 and stays
    // silent, while completing writes the end value 0 and runs the callback once.
    for (const Case c : {Case{false, 0.5f, 0}, Case{true, 0.0f, 1}}) {
        SCOPED_TRACE(c.complete ? "complete" : "plain");
        Gauge& g = Spawn().AddComponent<Gauge>();
        int completions = 0;
        TweenHandle h = FillTo(g, 0.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Seconds(0.5);
        EXPECT_NEAR(g.fill, 0.5f, 1e-3f);
        h.Kill(c.complete);
        EXPECT_FALSE(h.IsActive());
        EXPECT_NEAR(g.fill, c.expectedFill, 1e-3f);
        Seconds(1.0);
        // Checked again a second later, past the time the tween would have ended, to show that
        // nothing writes to the gauge any more.
        EXPECT_NEAR(g.fill, c.expectedFill, 1e-3f);
        EXPECT_EQ(completions, c.expectedCompletions);
        h.Kill(true);  // a second kill of a dead handle does nothing
        EXPECT_EQ(completions, c.expectedCompletions);
        DestroyImmediate(g.gameObject());
    }
}

TEST_F(TweenTest, KillWithCompleteOfAnEndlessTweenFinishesThePassItIsIn) {
    GameObject& go = Spawn();
    TweenHandle h = Tween::MoveBy(go.transform(), {1, 0, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo);
    Seconds(1.5);  // half way back in the second pass
    // An endless tween has no final pass, so completing it uses the end of the current one. The
    // second yoyo pass runs from 1 back to 0, which makes 0 the end.
    h.Kill(true);
    EXPECT_NEAR(go.transform().position().x, 0.0f, 1e-5f);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTargetObject) {
    // Destroyed at the end of the frame, at once between frames, and a component target.
    const std::vector<std::string> ways = {"Destroy", "DestroyImmediate", "DestroyComponent"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        GameObject& go = Spawn();
        Gauge& g = go.AddComponent<Gauge>();
        int completions = 0;
        TweenHandle move = Tween::Move(go.transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
        // The two tweens have different targets, the transform and the component, so the third way
        // ends only this one.
        TweenHandle fill = FillTo(g, 0.0f, 1.0f).OnComplete([&] { ++completions; });
        Seconds(0.5);
        ASSERT_TRUE(move.IsActive());
        // Destroy waits for the end of the frame, while DestroyImmediate acts before the next step
        // runs.
        if (way == "Destroy") Destroy(go);
        else if (way == "DestroyImmediate") DestroyImmediate(go);
        else DestroyImmediate(g);
        Seconds(1.0);
        EXPECT_FALSE(fill.IsActive());
        EXPECT_FALSE(move.IsActive());
        if (way == "DestroyComponent") {
            // The object lives on, so its move finishes; only the value tween died.
            EXPECT_EQ(completions, 1);
            EXPECT_EQ(go.transform().position(), glm::vec3(5, 0, 0));
            DestroyImmediate(go);
        } else {
            EXPECT_EQ(completions, 0);
        }
    }
    // Counted after all three ways, so a tween left over from any of them would show up here.
    EXPECT_EQ(engine.GetSystem<TweenSystem>().ActiveCount(), 0);
}

TEST_F(TweenTest, AValueTweenNeverWritesToADestroyedTarget) {
    // The setter writes through a pointer to the component: after the component is gone it
    // must not be called at all (it would write to freed memory).
    GameObject& go = Spawn();
    Gauge& g = go.AddComponent<Gauge>();
    int setterCalls = 0;
    // A plain pointer gives the setter no means of noticing that the component is gone. The tween
    // system alone has to stop calling it.
    Gauge* raw = &g;
    Tween::Float(
        g, [raw] { return raw->fill; },
        [raw, &setterCalls](float v) {
            ++setterCalls;
            raw->fill = v;
        },
        0.0f, 1.0f);
    Seconds(0.5);
    const int before = setterCalls;
    // Makes sure that the setter was in use at all, so the count compared later means something.
    EXPECT_GT(before, 0);
    Destroy(go);  // mid-frame style: still alive until the end of this frame
    driver.Step();
    Seconds(1.0);
    // Once more in the frame the destruction was queued in (the object still lives then), never after.
    EXPECT_EQ(setterCalls, before + 1);
    EXPECT_EQ(engine.GetSystem<TweenSystem>().ActiveCount(), 0);
}

TEST_F(TweenTest, TweensFollowTheTimeScaleUnlessUnscaled) {
    GameObject& scaled = Spawn();
    GameObject& real = Spawn();
    TweenHandle a = Tween::MoveBy(scaled.transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    TweenHandle b = Tween::MoveBy(real.transform(), {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    // Set after both tweens were made, so the scale has to be applied frame by frame and not once
    // at creation.
    Time::SetTimeScale(0.5f);
    Seconds(1.0);
    // One real second at half speed is half a second for this tween, while the unscaled one has
    // finished.
    EXPECT_NEAR(scaled.transform().position().x, 0.5f, 1e-3f);
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(real.transform().position().x, 1.0f);
    Time::SetTimeScale(0.0f);
    Seconds(1.0);
    EXPECT_NEAR(scaled.transform().position().x, 0.5f, 1e-3f);
    // A time scale of zero holds the value but does not count as a pause.
    EXPECT_TRUE(a.IsPlaying());
    Time::SetTimeScale(1.0f);
    // The remaining half of the tween needs exactly this long at normal speed.
    Seconds(0.5);
    EXPECT_EQ(scaled.transform().position().x, 1.0f);
    EXPECT_FALSE(a.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheTweenAndResumeContinuesWhereItWas) {
    Gauge& g = Spawn().AddComponent<Gauge>();
    TweenHandle h = FillTo(g, 0.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    const float held = g.fill;
    Seconds(2.0);
    EXPECT_EQ(g.fill, held);
    h.Resume();
    EXPECT_TRUE(h.IsPlaying());
    Seconds(0.25);
    // The fill went from 1 to 0.5 before the pause. A quarter second more brings it to 0.25, so
    // the two paused seconds did not count.
    EXPECT_NEAR(g.fill, 0.25f, 1e-3f);
    Seconds(0.25);
    EXPECT_EQ(g.fill, 0.0f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, PauseAllAndKillAllReachOnlyTheirTarget) {
    Gauge& timer = Spawn().AddComponent<Gauge>();
    Gauge& other = Spawn().AddComponent<Gauge>();
    TweenHandle t1 = FillTo(timer, 0.0f, 2.0f);
    // A second tween on the same component but for another property, so the calls below have to
    // reach both and report 2.
    TweenHandle t2 = Tween::ColorTo(
        timer, [&] { return timer.color; }, [&](const Color& c) { timer.color = c; }, Color::Red(), 2.0f);
    TweenHandle o = FillTo(other, 0.0f, 2.0f);
    Seconds(0.5);
    EXPECT_EQ(Tween::PauseAll(timer), 2);
    EXPECT_FALSE(t1.IsPlaying());
    EXPECT_FALSE(t2.IsPlaying());
    EXPECT_TRUE(o.IsPlaying());
    // A paused tween still counts as tweening; only ending it changes the answer.
    EXPECT_TRUE(Tween::IsTweening(timer));
    EXPECT_EQ(Tween::ResumeAll(timer), 2);
    EXPECT_EQ(Tween::KillAll(timer), 2);
    EXPECT_FALSE(t1.IsActive());
    EXPECT_FALSE(t2.IsActive());
    EXPECT_FALSE(Tween::IsTweening(timer));
    EXPECT_TRUE(o.IsActive());
}

TEST_F(TweenTest, HandlesOfFinishedOrForeignTweensReadInactiveAndDoNothing) {
    // A handle that never belonged to a tween has to accept calls just like one whose tween is
    // over.
    TweenHandle none;
    EXPECT_FALSE(none.IsActive());
    none.Kill(true);
    none.Pause();

    Gauge& g = Spawn().AddComponent<Gauge>();
    TweenHandle done = FillTo(g, 0.0f, 0.1f);
    Seconds(0.2);
    EXPECT_FALSE(done.IsActive());
    // Its slot is reused by a new tween; the old handle must not reach it.
    TweenHandle fresh = FillTo(g, 1.0f, 1.0f);
    // If the handle were matched by its slot alone, these two calls would stop the new tween.
    done.Kill();
    done.Pause();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(done.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenAndChainNewOnes) {
    GameObject& go = Spawn();
    std::vector<std::string> log;
    // Declared ahead of the callback, which fills it in through a reference once the first tween
    // has ended.
    TweenHandle second;
    TweenHandle first = Tween::MoveBy(go.transform(), {1, 0, 0}, 0.25f);
    // The callback is attached in a separate statement because it needs a copy of the tween's own
    // handle.
    first.OnComplete([&, first] {
        log.push_back("first");
        first.Kill(true);  // already completing: must not run again
        second = Tween::MoveBy(go.transform(), {0, 1, 0}, 0.25f).OnComplete([&] { log.push_back("second"); });
    });
    Seconds(0.25);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    // Already active when the first tween's last frame is over, so a tween may be created while
    // the system is running completions.
    EXPECT_TRUE(second.IsActive());
    Seconds(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    ExpectVecNear(go.transform().position(), {1, 1, 0});
}

namespace {
// Starts a tween from its Update, as game code does.
struct Pusher : Behaviour {
    bool pushed = false;
    void Update() override {
        if (pushed) return;
        pushed = true;
        // Lasts exactly two frames, so with linear easing each frame accounts for half of the
        // distance.
        Tween::MoveBy(transform(), {1, 0, 0}, 2.0f / 60.0f).SetEase(Ease::Linear);
    }
};
}  // namespace

TEST_F(TweenTest, ATweenMadeDuringUpdateAdvancesInThatSameFrame) {
    engine.GetSystem<TweenSystem>();  // the system exists, as it does once any tween ran
    GameObject& go = Spawn();
    go.AddComponent<Pusher>();
    driver.Step();
    // Half of the distance after one frame shows that the tween advanced in the frame that created
    // it. Starting a frame later would give 0 here.
    EXPECT_NEAR(go.transform().position().x, 0.5f, 1e-4f);
    driver.Step();
    EXPECT_NEAR(go.transform().position().x, 1.0f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationSetsTheEndOnTheNextFrame) {
    Gauge& g = Spawn().AddComponent<Gauge>();
    bool completed = false;
    // With no time to interpolate over, one frame has to both write the end value and report
    // completion, so callers may pass a duration of zero.
    FillTo(g, 0.25f, 0.0f).OnComplete([&] { completed = true; });
    driver.Step();
    EXPECT_EQ(g.fill, 0.25f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, TaskAwaitsATweenOrASequenceToTheEnd) {
    struct Fader : mw::Behaviour {
        Gauge* gauge = nullptr;
        std::vector<float> fillsSeen;
        // Records the gauge after each of three waits: for a tween, for a sequence and for a tween
        // already killed. The number of entries tells the test how far the task has come.
        mw::Task Run() {
            co_await TweenTest::FillTo(*gauge, 0.0f, 0.5f);
            fillsSeen.push_back(gauge->fill);
            mw::SequenceHandle seq = mw::Tween::Sequence();
            // The trailing interval keeps the sequence going for 0.25 s after the gauge is full,
            // so the wait covers the whole timeline of 0.5 s and not just the fill.
            seq.Append(TweenTest::FillTo(*gauge, 1.0f, 0.25f)).AppendInterval(0.25f);
            co_await seq;
            fillsSeen.push_back(gauge->fill);
            // Killed before any frame could move it, so the gauge stays at 1. Its 10 s length
            // would keep the third entry from appearing if the wait were not skipped.
            mw::TweenHandle killed = TweenTest::FillTo(*gauge, 0.5f, 10.0f);
            killed.Kill();
            co_await killed;  // already over: no wait
            fillsSeen.push_back(gauge->fill);
        }
    };
    mw::GameObject& go = Spawn();
    Gauge& gauge = go.AddComponent<Gauge>();
    Fader& fader = go.AddComponent<Fader>();
    // Has to be set before the task is started, because Run uses the pointer straight away.
    fader.gauge = &gauge;
    mw::TaskHandle run = fader.StartTask(fader.Run());
    Seconds(0.45);
    EXPECT_TRUE(fader.fillsSeen.empty());
    Seconds(0.1);
    ASSERT_EQ(fader.fillsSeen.size(), 1u);
    EXPECT_FLOAT_EQ(fader.fillsSeen[0], 0.0f);
    // Brings the total to about 1.15 s, past the 0.5 s fill and the 0.5 s sequence, with some
    // frames to spare for resuming the task.
    Seconds(0.6);
    ASSERT_EQ(fader.fillsSeen.size(), 3u);
    EXPECT_FLOAT_EQ(fader.fillsSeen[1], 1.0f);
    EXPECT_FLOAT_EQ(fader.fillsSeen[2], 1.0f);
    EXPECT_FALSE(run.running());
}
