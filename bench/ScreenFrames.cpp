// The game's menus as they run headless on the shipped content: what opening the first menu and
// the hub costs (the frame that builds them), what a frame of each costs when nothing on it
// changes, the UI's share of such a frame, what making the whole UI draw list afresh costs, and
// the UI's share of frames in which a little changes (a text of the hub, the match screen's
// clock). Heap allocations per frame are counted over every timed frame. Headless: no window,
// no sound device.
#include "bench/AllocationCounter.h"
#include "bench/BenchGame.h"
#include "engine/audio/Audio.h"
#include "engine/audio/PendingClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PendingPicture.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/CrestArt.h"
#include "game/art/FaceArt.h"
#include "game/art/FlagArt.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchMenuController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFirstMenu = static_cast<int>(SceneNameEnum::FirstMenu);
constexpr int kStartMenu = static_cast<int>(SceneNameEnum::StartMenu);
constexpr int kHub = static_cast<int>(SceneNameEnum::MainMenu);

// The game's content and scenes once per program, saves in a fresh folder.
void Boot() {
    static bool booted = false;
    if (booted) return;
    booted = true;
    std::string error;
    if (!benchgame::LoadGame("mw-bench-screens", error)) std::fprintf(stderr, "content: %s\n", error.c_str());
}

// A fresh engine with the game's scenes; the first menu open.
struct Game {
    std::unique_ptr<mw::Engine> engine;
    Game() {
        Boot();
        mw::Random::InitState(2024);
        engine = std::make_unique<mw::Engine>();
        GameScenes::RegisterAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kFrame);
    }
    // A new career in an 18-team league, then the hub, as the new-career panel opens it.
    void OpenHub() {
        mw::SceneManager::LoadSceneNow(kStartMenu);
        Frames(2);
        benchgame::StartCareer(3, 4);
        mw::SceneManager::LoadSceneNow(kHub);
    }
};

void ReportAllocations(benchmark::State& state, long long allocations) {
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Opening the first menu: the frame that builds it (services, panels, pictures).
void BM_FirstMenuOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        mw::SceneManager::LoadSceneNow(kFirstMenu);
        game->Frames(1);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstMenuOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// Opening the hub of a new career: the scene load and its first frame.
void BM_HubOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        mw::SceneManager::LoadSceneNow(kFirstMenu);
        game->Frames(2);
        state.ResumeTiming();
        game->OpenHub();
        game->Frames(1);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HubOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// A frame of a screen where nothing changes: no input, its opening tweens long done.
template <bool Hub>
void BM_IdleFrame(benchmark::State& state) {
    Game game;
    mw::SceneManager::LoadSceneNow(kFirstMenu);
    game.Frames(2);
    if (Hub) game.OpenHub();
    game.Frames(600);  // ten seconds: every opening animation has ended
    const long long before = benchalloc::Allocations();
    for (auto _ : state) game.engine->Frame(kFrame);
    ReportAllocations(state, benchalloc::Allocations() - before);
}
BENCHMARK(BM_IdleFrame<false>)->Name("BM_FirstMenuIdleFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrame<true>)->Name("BM_HubIdleFrame")->Unit(benchmark::kMicrosecond);

// The UI's share of such a frame: the canvas system's layout pass and its draw list, as the
// frame runs them.
template <bool Hub>
void BM_IdleUi(benchmark::State& state) {
    Game game;
    mw::SceneManager::LoadSceneNow(kFirstMenu);
    game.Frames(2);
    if (Hub) game.OpenHub();
    game.Frames(600);
    auto& canvases = game.engine->GetSystem<mw::ui::CanvasSystem>();
    const long long before = benchalloc::Allocations();
    for (auto _ : state) {
        canvases.LateFrame();
        canvases.EndOfFrame();
    }
    ReportAllocations(state, benchalloc::Allocations() - before);
    state.counters["vertices"] = static_cast<double>(canvases.drawList().vertices().size());
}
BENCHMARK(BM_IdleUi<false>)->Name("BM_FirstMenuIdleUi")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleUi<true>)->Name("BM_HubIdleUi")->Unit(benchmark::kMicrosecond);

// Making the hub's whole draw list afresh, every graphic drawn again (what a frame with a change
// would pay if nothing drawn were kept).
void BM_HubUiRebuild(benchmark::State& state) {
    Game game;
    mw::SceneManager::LoadSceneNow(kFirstMenu);
    game.Frames(2);
    game.OpenHub();
    game.Frames(600);
    auto& canvases = game.engine->GetSystem<mw::ui::CanvasSystem>();
    for (int warm = 0; warm < 2; ++warm) canvases.Rebuild();  // both lists the walks take turns with
    const long long before = benchalloc::Allocations();
    for (auto _ : state) canvases.Rebuild();
    ReportAllocations(state, benchalloc::Allocations() - before);
}
BENCHMARK(BM_HubUiRebuild)->Unit(benchmark::kMicrosecond);

// The first text drawn on the topmost canvas that shows one: a label of the hub.
mw::ui::Text* ShownText(mw::ui::CanvasSystem& canvases) {
    const auto& all = canvases.canvases();
    for (auto c = all.rbegin(); c != all.rend(); ++c)
        for (mw::ui::Text* t : (*c)->gameObject().GetComponentsInChildren<mw::ui::Text>())
            if (!t->text().empty() && t->rectTransform().laidOutRect().w > 0) return t;
    return nullptr;
}

// The hub's UI in a frame in which one of its texts changes, as a clock's would: the layout
// pass and the draw list, as the frame runs them. Arg 0: the new string has as many letters as
// the old one (12:34 to 12:35); 1: a letter more or fewer (9:59 to 10:00).
void BM_HubTextChangeUi(benchmark::State& state) {
    Game game;
    mw::SceneManager::LoadSceneNow(kFirstMenu);
    game.Frames(2);
    game.OpenHub();
    game.Frames(600);
    auto& canvases = game.engine->GetSystem<mw::ui::CanvasSystem>();
    mw::ui::Text* text = ShownText(canvases);
    if (!text) {
        state.SkipWithError("no text on the hub");
        return;
    }
    state.SetLabel(text->gameObject().name());
    const char* const strings[2][2] = {{"12:34", "12:35"}, {"9:59", "10:00"}};
    const auto& pair = strings[state.range(0)];
    int i = 0;
    auto change = [&] {
        text->SetText(pair[++i & 1]);
        canvases.LateFrame();
        canvases.EndOfFrame();
    };
    // A few changes first, so the storage they use (the text's layout, the two lists the
    // canvas system's walks take turns with) has settled: what a steady run of changes costs.
    for (int warm = 0; warm < 4; ++warm) change();
    const long long before = benchalloc::Allocations();
    for (auto _ : state) change();
    ReportAllocations(state, benchalloc::Allocations() - before);
}
BENCHMARK(BM_HubTextChangeUi)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The match screen's UI in a frame in which its clock ticks: the attack slider moves and the
// minute text counts on (two-figure minutes, as most of a match has), as the match's minute
// does it; then the layout pass and the draw list.
void BM_MatchClockTickUi(benchmark::State& state) {
    Game game;
    mw::SceneManager::LoadSceneNow(kFirstMenu);
    game.Frames(2);
    game.OpenHub();
    game.Frames(5);
    mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::MatchMenu));
    game.Frames(30);
    MatchMenuController* screen = MatchMenuController::Instance();
    if (!screen) {
        state.SkipWithError("no match screen");
        return;
    }
    auto& canvases = game.engine->GetSystem<mw::ui::CanvasSystem>();
    int minute = 10;
    auto tick = [&] {
        screen->UpdateSlider(40.0f + static_cast<float>(minute % 7), 45.0f);
        screen->IncreaseMinute(minute);
        minute = minute == 88 ? 10 : minute + 1;
        canvases.LateFrame();
        canvases.EndOfFrame();
    };
    for (int warm = 0; warm < 4; ++warm) tick();
    const long long before = benchalloc::Allocations();
    for (auto _ : state) tick();
    ReportAllocations(state, benchalloc::Allocations() - before);
    state.counters["vertices"] = static_cast<double>(canvases.drawList().vertices().size());
}
BENCHMARK(BM_MatchClockTickUi)->Unit(benchmark::kMicrosecond);

// Painting one picture of each kind the menus show: a transfer player's face, a language's
// flag, a club's crest (roundel and shield), at the sizes the screens ask for.
void BM_PaintFace(benchmark::State& state) {
    uint32_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(FaceArt::Draw(FaceRecipe{seed++}, 192));
}
BENCHMARK(BM_PaintFace)->Unit(benchmark::kMillisecond);

void BM_PaintFlags(benchmark::State& state) {
    for (auto _ : state)
        for (const char* flag : {"gb", "it", "br", "tr", "de", "es", "fr"})
            benchmark::DoNotOptimize(FlagArt::Draw(flag, 192, 128));
}
BENCHMARK(BM_PaintFlags)->Unit(benchmark::kMillisecond);

void BM_PaintCrest(benchmark::State& state) {
    Boot();
    CrestRecipe crest;
    crest.shape = state.range(0) ? CrestShape::roundel : CrestShape::shield;
    crest.initials = "BU";
    crest.primary = mw::Color::Hex(0xf2c230);
    crest.secondary = mw::Color::Hex(0x1b2a4a);
    for (auto _ : state) benchmark::DoNotOptimize(CrestArt::Draw(crest, 256));
}
BENCHMARK(BM_PaintCrest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Ends at once, half of the time with a success, so a chance costs only its waits.
struct InstantScene : mw::Behaviour {
    void Start() override { GameManager::Instance()->EndTheScene(mw::Random::Range(0, 2), 0.0f); }
};

// A whole match of the new career on the match screen, its feed and events included; every
// skill scene ends on its first frame. Allocations are counted per frame and reported for the
// frames of the match screen away from any scene change (the frames that swap scenes, and the
// ones either side of them, build or free a scene and are left out), with the most in one.
void BM_MatchScreen(benchmark::State& state) {
    Game game;
    mw::SceneManager::LoadSceneNow(kFirstMenu);
    game.Frames(2);
    game.OpenHub();
    game.Frames(5);
    // The pictures of the pass and shot scenes are painted on workers while the player is on the
    // hub (from its second frame), and the game's sounds are made on workers from the start; a
    // player spends the seconds that takes on the menus before a match.
    mw::PendingPicture::WaitForAll();
    mw::PendingClip::WaitForAll();
    for (int index : {3, 4, 5, 6, 7, 9, 10})
        mw::SceneManager::Register(index, "skill", [] { mw::GameObject::Create("Skill").AddComponent<InstantScene>(); });
    struct FrameAllocs {
        long long allocations;
        int scene;
    };
    std::vector<FrameAllocs> frames;
    frames.reserve(200000);
    long long steady = 0, steadyFrames = 0, most = 0;
    for (auto _ : state) {
        frames.clear();
        mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::MatchMenu));
        game.Frames(1);
        do {
            const long long before = benchalloc::Allocations();
            game.engine->Frame(kFrame);
            frames.push_back({benchalloc::Allocations() - before, game.engine->activeSceneIndex()});
        } while (!MatchRecord().endOfMatch && frames.size() < frames.capacity());
        for (size_t i = 1; i + 1 < frames.size(); ++i) {
            const int scene = frames[i].scene;
            if (scene != static_cast<int>(SceneNameEnum::MatchMenu) || frames[i - 1].scene != scene ||
                frames[i + 1].scene != scene || (i >= 2 && frames[i - 2].scene != scene))
                continue;
            steady += frames[i].allocations;
            ++steadyFrames;
            most = std::max(most, frames[i].allocations);
        }
    }
    state.counters["steady_frames"] = static_cast<double>(steadyFrames) / static_cast<double>(state.iterations());
    state.counters["allocs/steady_frame"] = steadyFrames ? static_cast<double>(steady) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["most_allocs_in_a_frame"] = static_cast<double>(most);
}
BENCHMARK(BM_MatchScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
