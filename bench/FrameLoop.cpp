// One frame of the engine loop with 1,000 objects carrying behaviours and a few hundred
// running tasks. Reports heap allocations per frame as a counter: steady state should be 0.
#include "bench/AllocationCounter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>



namespace {

struct Spinner : mw::Behaviour {
    float angle = 0;
    void Update() override {
        angle += 90.0f * mw::Time::deltaTime();
        transform().SetLocalEulerAngles({0, angle, 0});
    }
};

// Does almost nothing, so the frame time is the engine's own overhead.
struct Counter : mw::Behaviour {
    int frames = 0;
    void Update() override { ++frames; }
};

struct Pulser : mw::Behaviour {
    int beats = 0;
    mw::Task Beat() {
        for (;;) {
            co_await mw::WaitForSeconds{0.25f};
            ++beats;
        }
    }
    void Start() override { StartTask(Beat()); }
};

template <class Work>
void BM_Frame(benchmark::State& state) {
    mw::Engine engine;
    const int objects = static_cast<int>(state.range(0));
    const int tasks = static_cast<int>(state.range(1));
    auto& root = mw::GameObject::Create("root");
    for (int i = 0; i < objects; ++i) {
        auto& go = mw::GameObject::Create("o", &root.transform());
        go.AddComponent<Work>();
        if (i < tasks) go.AddComponent<Pulser>();
    }
    for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60.0);  // settle: starts, first waits

    const long long before = benchalloc::Allocations();
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    const long long allocs = benchalloc::Allocations() - before;
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
    state.counters["tasks"] = static_cast<double>(engine.world().runningTaskCount());
}

}  // namespace

// Engine overhead: 1,000 behaviours with trivial updates and 300 tasks waking four times a second.
BENCHMARK(BM_Frame<Counter>)->Args({1000, 300})->Unit(benchmark::kMicrosecond);
// The same with every object turning its transform each frame (transform maths included).
BENCHMARK(BM_Frame<Spinner>)->Args({1000, 300})->Unit(benchmark::kMicrosecond);
