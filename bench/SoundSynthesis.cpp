// The game's sounds at start-up. Start-up cost: what the first scene waits for when it asks for
// the thirteen clips (the quick ones made, the workers for the rest started). Menu music ready
// and until ready: from that request until the menu tune, and until every clip, is made. All on
// one thread: the whole work, as it was when the start-up made every clip itself.
#include "game/core/SoundClips.h"

#include <benchmark/benchmark.h>

namespace {

size_t SampleCount(const std::array<SoundClips::ClipSetup, SoundClips::kCount>& clips) {
    size_t samples = 0;
    for (const auto& c : clips) samples += c.clip->Wait()->samples().size();
    return samples;
}

void BM_SoundStartUp(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        auto clips = SoundClips::Start();
        benchmark::DoNotOptimize(clips);
        state.PauseTiming();
        samples = SampleCount(clips);  // the workers finish outside the measured time
        clips = {};
        mw::PendingClip::WaitForAll();
        state.ResumeTiming();
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SoundStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoundsUntilReady(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        auto clips = SoundClips::Start();
        SoundClips::WaitUntilReady(clips);
        benchmark::DoNotOptimize(clips);
        state.PauseTiming();
        samples = SampleCount(clips);
        clips = {};
        mw::PendingClip::WaitForAll();
        state.ResumeTiming();
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SoundsUntilReady)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the request until the menu tune, heard as soon as the game starts, is made.
void BM_MenuMusicReady(benchmark::State& state) {
    for (auto _ : state) {
        auto clips = SoundClips::Start();
        benchmark::DoNotOptimize(clips[0].clip->Wait());
        state.PauseTiming();
        clips = {};
        mw::PendingClip::WaitForAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuMusicReady)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SynthesiseAllSoundsOnOneThread(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        auto clips = SoundClips::Synthesise();
        benchmark::DoNotOptimize(clips);
        samples = SampleCount(clips);
    }
    state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesiseAllSoundsOnOneThread)->Unit(benchmark::kMillisecond);

}  // namespace
