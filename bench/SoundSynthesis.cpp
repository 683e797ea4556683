// Start-up cost of the game's sounds: synthesising all thirteen clips, which the first scene
// does once per run before the menu music starts.
#include "game/core/SoundClips.h"

#include <benchmark/benchmark.h>

static void BM_SynthesiseAllSounds(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        auto clips = SoundClips::Synthesise();
        samples = 0;
        for (const auto& c : clips) samples += c.clip->samples().size();
        benchmark::DoNotOptimize(clips);
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);
