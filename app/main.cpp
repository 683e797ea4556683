// The matchweek executable: command line, start-up, and the frame loop (windowed or headless).
#include "engine/audio/Audio.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/system/DataFolder.h"
#include "engine/platform/Window.h"
#include "game/ads/HouseAdverts.h"
#include "game/core/GameScenes.h"
#include "game/data/ContentStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    long frames = 0;  // 0 runs until the game quits
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string screenshot;
    std::string contentDir;
    std::string ads;  // "on" or "off": forces the fill of every advert load; empty leaves it alone
    bool fullscreen = false;
    long scene = -1;  // a skill scene to practise; -1 starts the game
};

void PrintUsage() {
    std::puts(
        "usage: matchweek [--headless] [--frames N] [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
        "                 [--ads on|off] [--fullscreen] [--content DIR] [--scene N]\n"
        "  --headless         no window and no sound (tests, tools)\n"
        "  --frames N         stop after N frames\n"
        "  --seed N           reproducible random draws\n"
        "  --data-dir DIR     where careers and settings are kept\n"
        "  --screenshot FILE  write the last frame as PNG (needs a window)\n"
        "  --ads on|off       every advert load fills, or none does\n"
        "  --fullscreen       start fullscreen (F11 toggles)\n"
        "  --content DIR      authored game data\n"
        "  --scene N          practise skill scene N (3 dribble, 4 pass, 5 shoot, 6 overhead,\n"
        "                     7 header, 9 volley, 10 throw-in drill), opened again after each result");
}

bool ParseNumber(std::string_view text, long& out) {
    char* end = nullptr;
    const std::string s(text);
    const long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        long n = 0;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            auto v = value();
            if (!v || !ParseNumber(*v, n)) return std::nullopt;
            o.frames = n;
        } else if (a == "--seed") {
            auto v = value();
            if (!v || !ParseNumber(*v, n)) return std::nullopt;
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--ads") {
            auto v = value();
            if (!v || (*v != "on" && *v != "off")) {
                std::fprintf(stderr, "matchweek: --ads takes on or off\n");
                return std::nullopt;
            }
            o.ads = *v;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--content") {
            auto v = value();
            if (!v) return std::nullopt;
            o.contentDir = *v;
        } else if (a == "--scene") {
            auto v = value();
            if (!v || !ParseNumber(*v, n)) return std::nullopt;
            o.scene = n;
        } else if (a == "--help" || a == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "matchweek: unknown option %s\n", argv[i]);
            return std::nullopt;
        }
    }
    return o;
}

int RunHeadless(mw::Engine& engine, const Options& o) {
    constexpr double kFrame = 1.0 / 60.0;
    for (long f = 0; (o.frames == 0 || f < o.frames) && !engine.quitRequested(); ++f) engine.Frame(kFrame);
    engine.Quit();
    return 0;
}

bool IsSkillScene(long scene) { return scene <= 1000 && GameScenes::IsSkillScene(static_cast<int>(scene)); }

void SayNotASkillScene(long scene) {
    std::fprintf(stderr, "matchweek: --scene takes a skill scene of this build (3 to 7, 9 or 10); %ld is not one\n", scene);
}

// The first menu, or the practice of one skill scene.
bool OpenFirstScene(long scene) {
    if (scene < 0) {
        mw::SceneManager::LoadSceneNow(0);
        return true;
    }
    if (IsSkillScene(scene) && GameScenes::BeginPractice(static_cast<int>(scene))) return true;
    SayNotASkillScene(scene);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    // Read by the advert service when it is first used.
    if (!options->ads.empty()) setenv("MATCHWEEK_ADS", options->ads.c_str(), 1);
    if (!options->dataDir.empty()) mw::SetPersistentDataPath(options->dataDir);
    mw::Random::InitState(options->seed ? *options->seed
                                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    // The content is read and checked on a thread of its own while the window opens (the
    // slowest part of a start); nothing reads it before the first scene is opened.
    std::string error;
    const std::string contentDir = options->contentDir.empty() ? DefaultContentDir() : options->contentDir;
    std::future<bool> loading = std::async(std::launch::async, [&] { return GameScenes::LoadContent(contentDir, error); });
    std::optional<bool> loaded;
    auto contentLoaded = [&] {
        if (!loaded) {
            loaded = loading.get();
            if (!*loaded) std::fprintf(stderr, "matchweek: cannot start: %s\n", error.c_str());
        }
        return *loaded;
    };
    if (options->headless && !contentLoaded()) return 1;

    // Headless runs never open a sound device; the windowed game opens one with its window (or
    // goes on silently when there is none).
    mw::Audio::SetHeadless(options->headless);

    int result = 0;
    {
        mw::Engine engine;
        GameScenes::RegisterAll();
        if (options->headless) {
            if (!options->screenshot.empty())
                std::fprintf(stderr, "matchweek: --screenshot needs a window; none is written with --headless\n");
            result = OpenFirstScene(options->scene) ? RunHeadless(engine, *options) : 2;
        } else {
            mw::InstallHouseAdCard();  // shown adverts appear as the house card over the game
            HouseAdverts::Install();    // ... with the game's own adverts, in the player's language
            mw::WindowOptions window;
            window.title = "Matchweek";
            window.frames = static_cast<int>(std::min<long>(options->frames, 1L << 30));
            window.screenshot = options->screenshot;
            window.fullscreen = options->fullscreen;
            if (options->scene >= 0 && !IsSkillScene(options->scene)) {
                SayNotASkillScene(options->scene);
                result = 2;
            } else {
                bool started = true;
                window.onOpen = [&, scene = options->scene] {
                    mw::Audio::EnsureDevice();
                    if (!contentLoaded()) {
                        started = false;
                        engine.Quit();
                        return;
                    }
                    OpenFirstScene(scene);
                };
                result = mw::RunWindowed(engine, window);
                // No window (the thread may still be reading): the content is waited for.
                contentLoaded();
                if (!started) result = 1;
            }
        }
    }
    mw::Audio::Shutdown();
    mw::Log::Debug("matchweek: audio shut down");
    return result;
}
