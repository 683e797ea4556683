// Cost of running tweens each frame. Every tween loops for ever, so the set stays the same
// size and the numbers show the steady state; "allocs/frame" counts heap allocations made
// while frames run (it should be 0).
#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

#include <benchmark/benchmark.h>


#include <vector>

namespace {

using namespace mw;

struct Dial : Component {
    float value = 0;
};

// A mix like a busy screen: moves, scales, turns and value fades.
void MakeTweens(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& go = GameObject::Create("t");
        go.transform().SetPosition({static_cast<float>(i), 0, 0});
        switch (i % 4) {
            case 0: Tween::Move(go.transform(), {static_cast<float>(i), 5, 0}, 1.0f).SetLoops(-1, LoopType::Yoyo); break;
            case 1: Tween::ScaleBy(go.transform(), 0.1f, 0.7f).SetLoops(-1, LoopType::Yoyo); break;
            case 2: Tween::RotateBy(go.transform(), {0, 90, 0}, 0.9f).SetLoops(-1).SetEase(Ease::Linear); break;
            default: {
                Dial& d = go.AddComponent<Dial>();
                Tween::Float(d, [&d] { return d.value; }, [&d](float v) { d.value = v; }, 1.0f, 0.5f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetEase(Ease::InOutSine);
            }
        }
    }
}

void MakeSequences(int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& go = GameObject::Create("s");
        Tween::Sequence()
            .Append(Tween::Scale(go.transform(), 0.65f, 0.4f))
            .Join(Tween::Rotate(go.transform(), glm::vec3(0, 0, -15), 0.4f))
            .Append(Tween::Scale(go.transform(), 0.45f, 0.4f))
            .AppendCallback([] {})
            .SetLoops(-1, LoopType::Yoyo);
    }
}

template <void (*Make)(int)>
void TweenSystemOnly(benchmark::State& state) {
    Engine engine;
    HeadlessDriver driver(engine);
    Make(static_cast<int>(state.range(0)));
    driver.Step(2);  // started, pool settled; the clock holds a 1/60 s frame
    TweenSystem& tweens = engine.GetSystem<TweenSystem>();
    const long long before = benchalloc::Allocations();
    for (auto _ : state) tweens.LateFrame();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(benchalloc::Allocations() - before) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = tweens.ActiveCount();
}

// The whole engine frame with the same tweens, for scale against an empty frame.
void WholeFrame(benchmark::State& state) {
    Engine engine;
    HeadlessDriver driver(engine);
    MakeTweens(static_cast<int>(state.range(0)));
    driver.Step(2);
    for (auto _ : state) driver.Step();
}

}  // namespace

// Time per iteration is time per frame.
BENCHMARK(TweenSystemOnly<MakeTweens>)->Name("TweenLateFrame")->Arg(100)->Arg(300)->Arg(1000);
BENCHMARK(TweenSystemOnly<MakeSequences>)->Name("SequenceLateFrame")->Arg(100)->Arg(300);
BENCHMARK(WholeFrame)->Name("EngineFrameWithTweens")->Arg(0)->Arg(300);
