/*
 * Checks the game clock, the Ref handles and the random draws against values worked out by hand.
 * The clock tests build an Engine first, attach a StepCounter and advance frames, so the count of
 * FixedUpdate calls shows how frame time turns into fixed steps. The random tests need no Engine;
 * they seed the generator and look at what it returns.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <set>

using namespace mw;

namespace {
struct StepCounter : Behaviour {
    int steps = 0;
    float stepDelta = 0;
    void FixedUpdate() override {
        ++steps;
        stepDelta = Time::deltaTime();
    }
};
}  // namespace

TEST(TimeTest, FixedStepIsTwoHundredthsOfGameTimeAndFollowsTheScale) {
    Engine engine;
    HeadlessDriver driver(engine, 0.01);
    auto& c = GameObject::Create("c").AddComponent<StepCounter>();
    driver.Step(100);  // one second
    EXPECT_EQ(c.steps, 50);
    EXPECT_FLOAT_EQ(c.stepDelta, 0.02f);
    // From here a frame of 0.01 s adds 0.013 s of game time: 100 frames give 1.3 s, or 65 steps of
    // 0.02 s, while unscaled time still gains 1 s.
    Time::SetTimeScale(1.3f);
    c.steps = 0;
    driver.Step(100);
    EXPECT_EQ(c.steps, 65);
    EXPECT_NEAR(Time::time(), 2.3, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-9);
}

TEST(TimeTest, ASlowFrameIsCapped) {
    Engine engine;
    auto& c = GameObject::Create("c").AddComponent<StepCounter>();
    engine.Frame(5.0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
    EXPECT_EQ(c.steps, 5);  // 0.1 s of game time, not 5 s of catching up
}

TEST(RefTest, ReadsEmptyAfterDestructionOfObjectOrComponent) {
    Engine engine;
    auto& go = GameObject::Create("a");
    auto& b = go.AddComponent<StepCounter>();
    Ref<GameObject> goRef(go);
    Ref<StepCounter> bRef(b);
    Ref<Behaviour> baseRef = bRef;
    EXPECT_EQ(baseRef.get(), &b);
    // Takes away the component alone, so both handles to it go empty while the one to its object
    // still holds.
    DestroyImmediate(b);
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(goRef);
    EXPECT_EQ(go.GetComponent<StepCounter>(), nullptr);
    DestroyImmediate(go);
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(goRef == nullptr);
}

TEST(RandomTest, IntegerDrawsExcludeTheUpperBoundFloatDrawsIncludeBothEnds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen.insert(v);
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives back its lower bound, and a range one wide has a single possible
    // result.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(-2, -1), -2);
}

TEST(RandomTest, SameSeedSameDraws) {
    // Reseeds whenever it is called, so equal seeds start from the same state.
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    EXPECT_EQ(draw(11), draw(11));
    EXPECT_NE(draw(11), draw(12));
}
