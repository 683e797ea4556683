// The game's own memory on its screens, in a hidden window (run under xvfb-run): the heap in
// use (malloc's own count, so the GL driver's mappings are left out) and the bytes of pictures
// the textures hold on the CPU and on the GPU, after the first menu and after the hub of a new
// career have been drawn, and how long the frame that opens the hub takes (its pictures painted
// and uploaded), with its parts; then after the hubs of careers in every league (each with its
// transfer list, table and tactics opened) have been visited and left for the first menu, with
// how many pictures the art cache holds then. The timed part is a drawn frame of the hub.
#include "bench/BenchGame.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/platform/Window.h"
#include "game/art/ArtCache.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/match/MatchData.h"
#include "game/menus/MainMenuUiController.h"

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;

double HeapMegabytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

void Frames(mw::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) {
        engine.Frame(kFrame);
        engine.Render();
    }
    glFinish();
}

// A new career in the league and team given, as the new-career panel starts it.
MainMenuUiController* HubPanels() {
    mw::GameObject* canvas = mw::GameObject::Find("MainMenuCanvas");
    return canvas ? canvas->GetComponentInChildren<MainMenuUiController>(true) : nullptr;
}

void Counters(benchmark::State& state, const std::string& at, double heapAtStart) {
    state.counters[at + "_heap_MB"] = HeapMegabytes() - heapAtStart;
    state.counters[at + "_tex_cpu_MB"] = static_cast<double>(mw::Texture::cpuBytes()) / (1024.0 * 1024.0);
    state.counters[at + "_tex_gpu_MB"] = static_cast<double>(mw::Texture::gpuBytes()) / (1024.0 * 1024.0);
}

void BM_HubMemory(benchmark::State& state) {
    if (!mw::DisplayAvailable()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const double heapAtStart = HeapMegabytes();
    std::string error;
    if (!benchgame::LoadGame("mw-bench-memory", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto window = mw::GLWindow::Create(540, 1170, false, "bench", &error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    mw::Screen::SetSize(540, 1170);
    mw::Random::InitState(2024);
    auto engine = std::make_unique<mw::Engine>();
    engine->GetSystem<mw::Renderer>();  // as the window loop makes it: the UI is drawn through it
    GameScenes::RegisterAll();
    mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::FirstMenu));
    Frames(*engine, 3);
    Counters(state, "menu", heapAtStart);

    mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::StartMenu));
    Frames(*engine, 2);
    benchgame::StartCareer(3, 4);
    // The longest frame of a start: the one that opens the hub and draws it first (its
    // pictures painted and uploaded).
    // Its parts: building the scene, the frame's logic, and drawing it (pictures painted and
    // uploaded, and the GPU's work waited for).
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    const auto opening = Clock::now();
    mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::MainMenu));
    const auto built = Clock::now();
    engine->Frame(kFrame);
    const auto ran = Clock::now();
    engine->Render();
    glFinish();
    const auto drawn = Clock::now();
    state.counters["hub_first_frame_ms"] = ms(opening, drawn);
    state.counters["hub_first_build_ms"] = ms(opening, built);
    state.counters["hub_first_logic_ms"] = ms(built, ran);
    state.counters["hub_first_draw_ms"] = ms(ran, drawn);
    Frames(*engine, 2);

    for (auto _ : state) Frames(*engine, 1);
    Counters(state, "hub", heapAtStart);
    state.counters["hub_art_textures"] = static_cast<double>(ArtCache::count());

    // What a player sees over seasons: careers in every league, each hub with its transfer
    // list (faces), table (crests) and tactics opened and closed again; then the first menu.
    const size_t leagues = Content().AllLeagues().leagues.size();
    for (size_t k = 0; k < leagues; ++k) {
        benchgame::StartCareer(static_cast<int>(k), 1);
        mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::MainMenu));
        Frames(*engine, 2);
        if (MainMenuUiController* ui = HubPanels()) {
            for (auto open : {&MainMenuUiController::OpenTransferMenu, &MainMenuUiController::OpenLeaguePanel,
                              &MainMenuUiController::OpenTacticsMenu, &MainMenuUiController::OpenNormalMenu}) {
                (ui->*open)();
                Frames(*engine, 2);
            }
        }
    }
    state.counters["tour_leagues"] = static_cast<double>(leagues);
    mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::FirstMenu));
    Frames(*engine, 3);
    Counters(state, "left", heapAtStart);
    state.counters["left_art_textures"] = static_cast<double>(ArtCache::count());
    engine.reset();
    window.reset();
}
BENCHMARK(BM_HubMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
