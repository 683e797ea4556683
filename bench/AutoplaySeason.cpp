// One season of a new career played by the autoplay bot, headless, through the real menus,
// matches and skill scenes: the wall time, the frames, the longest frame and the 99th
// percentile, and the CPU time of a frame (logic and physics; nothing is drawn headless) for
// each scene the frames were spent in. Run: build-rel/bench/bench_AutoplaySeason
// (AUTOPLAY_SKILL=careless|average|careful, AUTOPLAY_SEED=N; AUTOPLAY_SLOW_DISK_MS=N makes every
// file write take N ms more before its rename, as a slow shared disk's sync does). Each frame over 50 ms is named
// with its scene and its CPU time: one long on the wall but short on the CPU was waiting (for
// the disk, or for a core on a busy machine), not working.
// Heap allocations are counted over every frame of the season, the bot's own (its look at the
// screen and its plan, made before the pointer is routed) taken out: per scene, over its frames
// away from a scene change (the frame that swaps scenes and the ones either side of it build or
// free a scene), with the most in one such frame. Every press, panel, feed line and outcome of
// the season is in them.
#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GameScenes.h"
#include "game/data/ContentStore.h"
#include "game/match/MatchMenuController.h"

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The bot's share of the count: the allocations made between the two marks that stand either
// side of its turn in the frame (it runs at order -500, before the pointer is routed).
long long botAllocations = 0;
long long botMark = 0;
struct BeforeBot final : mw::EngineSystem {
    void PreUpdate() override { botMark = benchalloc::Allocations(); }
    int order() const override { return -501; }
};
struct AfterBot final : mw::EngineSystem {
    void PreUpdate() override { botAllocations += benchalloc::Allocations() - botMark; }
    int order() const override { return -499; }
};

const char* SceneName(int index, bool matchScreenUp) {
    if (matchScreenUp) return "match screen";
    switch (index) {
        case 0: return "first menu";
        case 1: return "career scene";
        case 2: return "match screen";
        case 3: return "dribble";
        case 4: return "pass";
        case 5: return "shot";
        case 6: return "overhead";
        case 7: return "header";
        case 8: return "hub";
        case 9: return "volley";
        default: return "other";
    }
}

void BM_AutoplaySeason(benchmark::State& state) {
    static bool loaded = false;
    if (!loaded) {
        std::string error;
        if (!GameScenes::LoadContent(DefaultContentDir(), error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        loaded = true;
    }
    mw::Audio::SetHeadless(true);
    const char* skillName = std::getenv("AUTOPLAY_SKILL");
    const char* seedText = std::getenv("AUTOPLAY_SEED");
    const uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : 2026;
    const char* slowDiskText = std::getenv("AUTOPLAY_SLOW_DISK_MS");
    const long slowDiskMs = slowDiskText ? std::strtol(slowDiskText, nullptr, 10) : 0;
    if (slowDiskMs > 0)
        mw::Files::detail::SetBeforeRename([slowDiskMs] { std::this_thread::sleep_for(std::chrono::milliseconds(slowDiskMs)); });
    for (auto _ : state) {
        const auto folder =
            std::filesystem::temp_directory_path() / ("mw-bench-autoplay-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        mw::SetPersistentDataPath(folder.string());
        mw::Prefs::Reload();
        mw::Random::InitState(seed);

        struct Spent {
            double cpu = 0;
            long frames = 0;
            double longest = 0;  // wall seconds of its longest frame
            long over50ms = 0;
        };
        std::map<std::string, Spent> perScene;
        std::vector<double> frameSeconds;
        frameSeconds.reserve(400000);
        struct FrameAllocs {
            long long allocations;  // the game's, the bot's taken out
            const char* scene;
        };
        std::vector<FrameAllocs> frameAllocs;
        frameAllocs.reserve(400000);
        botAllocations = 0;
        AutoPlayer::Status status;
        double quittingFrame = 0;
        const auto began = std::chrono::steady_clock::now();
        {
            mw::Engine engine;
            GameScenes::RegisterAll();
            AutoPlayer& bot = engine.GetSystem<AutoPlayer>();
            engine.GetSystem<BeforeBot>();
            engine.GetSystem<AfterBot>();
            bot.print = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
            AutoPlayer::Options options;
            options.seed = seed;
            if (skillName)
                if (auto skill = ParseSkill(skillName)) options.skill = *skill;
            bot.Begin(options);
            mw::SceneManager::LoadSceneNow(0);
            while (!engine.quitRequested()) {
                const int sceneBefore = mw::SceneManager::activeSceneIndex();
                const double cpu = ThreadCpuSeconds();
                const auto wall = std::chrono::steady_clock::now();
                const long long allocsBefore = benchalloc::Allocations(), botBefore = botAllocations;
                engine.Frame(1.0 / 60.0);
                const long long allocs = benchalloc::Allocations() - allocsBefore - (botAllocations - botBefore);
                const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
                // The frame that quits waits for the last save to reach the disk, on purpose: it
                // is told apart, not counted as a frame of play.
                if (engine.quitRequested()) {
                    quittingFrame = took;
                    break;
                }
                frameSeconds.push_back(took);
                // The match screen stays up over the first frame of a skill scene (it is hidden
                // once the load is done): a frame that swapped scenes counts for the new one.
                const int sceneAfter = mw::SceneManager::activeSceneIndex();
                const MatchMenuController* screen = MatchMenuController::Instance();
                const bool matchUp = sceneAfter == sceneBefore && screen && screen->MatchMenuUi &&
                                     screen->MatchMenuUi->activeInHierarchy();
                const char* sceneName = SceneName(sceneAfter, matchUp);
                frameAllocs.push_back({allocs, sceneName});
                Spent& s = perScene[sceneName];
                s.cpu += ThreadCpuSeconds() - cpu;
                ++s.frames;
                s.longest = std::max(s.longest, took);
                if (took > 0.05) {
                    ++s.over50ms;
                    std::printf("  frame %zu on the %s took %.1f ms (%.1f ms of it on the CPU)%s\n", frameSeconds.size(),
                                sceneName, 1e3 * took, 1e3 * (ThreadCpuSeconds() - cpu),
                                sceneAfter != sceneBefore ? ", its first" : "");
                }
            }
            status = bot.status();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::filesystem::remove_all(folder);
        mw::SetPersistentDataPath({});
        if (status != AutoPlayer::Status::finished) {
            state.SkipWithError("the season did not play to its end");
            return;
        }
        std::vector<double> sorted = frameSeconds;
        std::sort(sorted.begin(), sorted.end());
        const double longest = sorted.empty() ? 0 : sorted.back();
        const double p99 = sorted.empty() ? 0 : sorted[static_cast<size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
        state.counters["wall_s"] = wall;
        state.counters["frames"] = static_cast<double>(frameSeconds.size());
        state.counters["longest_frame_ms"] = 1e3 * longest;
        state.counters["p99_frame_ms"] = 1e3 * p99;
        std::printf("one season headless: %.1f s wall, %zu frames, longest frame %.2f ms, 99th percentile %.3f ms\n",
                    wall, frameSeconds.size(), 1e3 * longest, 1e3 * p99);
        std::printf("  the frame that quits (it waits for the last save) took %.1f ms\n", 1e3 * quittingFrame);
        for (const auto& [name, s] : perScene)
            std::printf("  %-13s %8ld frames  %7.1f us CPU a frame (logic and physics), longest %.1f ms, %ld over 50 ms\n",
                        name.c_str(), s.frames, 1e6 * s.cpu / static_cast<double>(std::max(1L, s.frames)),
                        1e3 * s.longest, s.over50ms);
        struct Steady {
            long long frames = 0, allocations = 0, most = 0;
        };
        std::map<std::string, Steady> steady;
        for (size_t i = 2; i + 1 < frameAllocs.size(); ++i) {
            const char* scene = frameAllocs[i].scene;
            if (frameAllocs[i - 2].scene != scene || frameAllocs[i - 1].scene != scene || frameAllocs[i + 1].scene != scene)
                continue;
            Steady& s = steady[scene];
            ++s.frames;
            s.allocations += frameAllocs[i].allocations;
            s.most = std::max(s.most, frameAllocs[i].allocations);
        }
        std::printf("heap allocations away from scene changes (the bot's own, %lld, left out):\n", botAllocations);
        long long steadyAllocations = 0;
        for (const auto& [name, s] : steady) {
            steadyAllocations += s.allocations;
            std::printf("  %-13s %8lld frames  %6lld allocations  %.4f a frame, at most %lld in one\n", name.c_str(),
                        s.frames, s.allocations, static_cast<double>(s.allocations) / static_cast<double>(s.frames),
                        s.most);
        }
        state.counters["steady_allocs"] = static_cast<double>(steadyAllocations);
        std::fflush(stdout);
    }
    mw::Files::detail::SetBeforeRename({});
}

}  // namespace

BENCHMARK(BM_AutoplaySeason)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
