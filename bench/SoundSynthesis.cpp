// The game's sounds at start-up. Start-up cost: what the first scene waits for when it asks for
// the thirteen clips (the quick ones made, the workers for the rest started). Menu music ready
// and until ready: from that request until the menu tune, and until every clip, is made. All on
// one thread: the whole work, as it was when the start-up made every clip itself. Mixing: one
// device buffer (1024 stereo frames, what the audio thread fills every 23 ms) with the given
// number of looped voices at part volume.
#include "engine/audio/Mixer.h"
#include "game/core/SoundClips.h"

#include <benchmark/benchmark.h>

#include <vector>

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

void BM_MixDeviceBuffer(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    std::vector<std::vector<int16_t>> sounds;
    for (int v = 0; v < voices; ++v) {
        std::vector<int16_t> pcm(2 * (3000 + 97 * static_cast<size_t>(v)));
        for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>((i * 7919 + v * 31) % 20000) - 10000;
        sounds.push_back(std::move(pcm));
    }
    mw::Mixer mixer(2);
    for (const auto& pcm : sounds) mixer.SetVolume(mixer.Play(pcm.data(), pcm.size() / 2, true), 90);
    mixer.SetMasterVolume(100);
    std::vector<int16_t> out(1024 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixDeviceBuffer)->Arg(1)->Arg(4)->Arg(13)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
