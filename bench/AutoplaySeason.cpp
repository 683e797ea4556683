// One season of a new career played by the autoplay bot, headless, through the real menus,
// matches and skill scenes: the wall time, the frames, the longest frame and the 99th
// percentile, and the CPU time of a frame (logic and physics; nothing is drawn headless) for
// each scene the frames were spent in. Run: build-rel/bench/bench_AutoplaySeason
// (AUTOPLAY_SKILL=careless|average|careful, AUTOPLAY_SEED=N; AUTOPLAY_SLOW_DISK_MS=N makes every
// file write take N ms more before its rename, as a slow shared disk's sync does). Each frame over 50 ms is named
// with its scene and its CPU time: one long on the wall but short on the CPU was waiting (for
// the disk, or for a core on a busy machine), not working.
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
        frameSeconds.reserve(200000);
        AutoPlayer::Status status;
        const auto began = std::chrono::steady_clock::now();
        {
            mw::Engine engine;
            GameScenes::RegisterAll();
            AutoPlayer& bot = engine.GetSystem<AutoPlayer>();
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
                engine.Frame(1.0 / 60.0);
                const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
                frameSeconds.push_back(took);
                // The match screen stays up over the first frame of a skill scene (it is hidden
                // once the load is done): a frame that swapped scenes counts for the new one.
                const int sceneAfter = mw::SceneManager::activeSceneIndex();
                const MatchMenuController* screen = MatchMenuController::Instance();
                const bool matchUp = sceneAfter == sceneBefore && screen && screen->MatchMenuUi &&
                                     screen->MatchMenuUi->activeInHierarchy();
                const char* sceneName = SceneName(sceneAfter, matchUp);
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
        for (const auto& [name, s] : perScene)
            std::printf("  %-13s %8ld frames  %7.1f us CPU a frame (logic and physics), longest %.1f ms, %ld over 50 ms\n",
                        name.c_str(), s.frames, 1e6 * s.cpu / static_cast<double>(std::max(1L, s.frames)),
                        1e3 * s.longest, s.over50ms);
        std::fflush(stdout);
    }
    mw::Files::detail::SetBeforeRename({});
}

}  // namespace

BENCHMARK(BM_AutoplaySeason)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
