// The matchweek executable: command line, start-up, and the frame loop (windowed or headless).
#include "engine/audio/Audio.h"
#include "engine/audio/PendingClip.h"
#include "engine/ads/HouseAdCard.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartClock.h"
#include "engine/system/AdService.h"
#include "engine/system/DataFolder.h"
#include "engine/platform/Window.h"
#include "game/ads/HouseAdverts.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/GameIdentity.h"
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
    bool autoplay = false;
    long seasons = 1;
    long weeks = 0;  // autoplay stops after this many matches; 0 plays the seasons out
    AutoplaySkill skill = AutoplaySkill::average;
};

void PrintUsage() {
    std::puts(
        "usage: matchweek [--headless] [--frames N] [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
        "                 [--ads on|off] [--fullscreen] [--content DIR] [--scene N]\n"
        "                 [--autoplay [--seasons N] [--weeks N] [--skill careless|average|careful]]\n"
        "  --headless         no window and no sound (tests, tools)\n"
        "  --frames N         stop after N frames\n"
        "  --seed N           reproducible random draws\n"
        "  --data-dir DIR     where careers and settings are kept\n"
        "  --screenshot FILE  write the last frame as PNG (needs a window)\n"
        "  --ads on|off       every advert load fills, or none does\n"
        "  --fullscreen       start fullscreen (F11 toggles)\n"
        "  --content DIR      authored game data\n"
        "  --scene N          practise skill scene N (3 dribble, 4 pass, 5 shoot, 6 overhead,\n"
        "                     7 header, 9 volley, 10 throw-in drill), opened again after each result\n"
        "  --autoplay         the game plays itself: a new career from the first menu, every screen\n"
        "                     and skill scene played by touch; one line per season, then the time\n"
        "  --seasons N        seasons to play (default 1)\n"
        "  --weeks N          stop after N matches (a short run)\n"
        "  --skill S          careless, average (default) or careful play of the skill scenes");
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
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--seasons") {
            auto v = value();
            if (!v || !ParseNumber(*v, n) || n < 1) return std::nullopt;
            o.seasons = n;
        } else if (a == "--weeks") {
            auto v = value();
            if (!v || !ParseNumber(*v, n) || n < 1) return std::nullopt;
            o.weeks = n;
        } else if (a == "--skill") {
            auto v = value();
            const auto skill = v ? ParseSkill(*v) : std::nullopt;
            if (!skill) {
                std::fprintf(stderr, "matchweek: --skill takes careless, average or careful\n");
                return std::nullopt;
            }
            o.skill = *skill;
        } else if (a == "--help" || a == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "matchweek: unknown option %s\n", argv[i]);
            return std::nullopt;
        }
    }
    if (o.autoplay && o.scene >= 0) {
        std::fprintf(stderr, "matchweek: --autoplay plays careers, not a practice scene\n");
        return std::nullopt;
    }
    return o;
}

int RunHeadless(mw::Engine& engine, const Options& o) {
    constexpr double kFrame = 1.0 / 60.0;
    // Frame for frame the same run for the same seed, however fast the disk answers.
    engine.SetFinishBackgroundWorkEachFrame(true);
    for (long f = 0; (o.frames == 0 || f < o.frames) && !engine.quitRequested(); ++f) engine.Frame(kFrame);
    engine.Quit();
    return 0;
}

// The bot plays from the first menu; it is made before the first frame so it sees every one.
AutoPlayer* StartAutoplay(mw::Engine& engine, const Options& o, uint64_t seed) {
    if (!o.autoplay) return nullptr;
    AutoPlayer& bot = engine.GetSystem<AutoPlayer>();
    AutoPlayer::Options options;
    options.seasons = static_cast<int>(std::min<long>(o.seasons, 100000));
    options.weeks = static_cast<int>(std::min<long>(o.weeks, 1L << 30));
    options.skill = o.skill;
    options.seed = seed;
    bot.Begin(options);
    return &bot;
}

// The run's last line, and its exit code: 0 when every season was played, 3 when the bot got
// stuck (it has said where), 1 when the run ended before it was done (--frames, the window closed).
int FinishAutoplay(const AutoPlayer* bot, std::chrono::steady_clock::time_point began, int frames) {
    if (!bot) return 0;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("autoplay: %d season(s) played in %.1f s wall time, %d frames\n", bot->seasonsPlayed(), wall, frames);
    std::fflush(stdout);
    switch (bot->status()) {
        case AutoPlayer::Status::finished: return 0;
        case AutoPlayer::Status::stuck: return 3;
        default:
            std::fprintf(stderr, "matchweek: autoplay ended before the run was complete\n");
            return 1;
    }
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
    // Before anything logs or looks for the data folder: the level comes from MATCHWEEK_LOG.
    mw::SetAppIdentity(GameIdentity());
    const auto options = Parse(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    if (!options->ads.empty()) mw::AdService::SetFill(options->ads == "on" ? mw::AdFill::On : mw::AdFill::Off);
    if (!options->dataDir.empty()) mw::SetPersistentDataPath(options->dataDir);
    const uint64_t seed =
        options->seed ? *options->seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    mw::Random::InitState(seed);
    const auto began = std::chrono::steady_clock::now();

    // The content is read and checked on a thread of its own while the window opens (the
    // slowest part of a start); nothing reads it before the first scene is opened.
    std::string error;
    const std::string contentDir = options->contentDir.empty() ? DefaultContentDir() : options->contentDir;
    std::future<bool> loading = std::async(std::launch::async, [&] {
        const bool ok = GameScenes::LoadContent(contentDir, error);
        mw::Log::Debug("start-up: content read at {:.1f} ms", mw::MillisecondsSinceStart());
        return ok;
    });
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
        AutoPlayer* bot = StartAutoplay(engine, *options, seed);
        if (options->headless) {
            if (!options->screenshot.empty())
                std::fprintf(stderr, "matchweek: --screenshot needs a window; none is written with --headless\n");
            result = OpenFirstScene(options->scene) ? RunHeadless(engine, *options) : 2;
        } else {
            mw::InstallHouseAdCard();  // shown adverts appear as the house card over the game
            HouseAdverts::Install();    // ... with the game's own adverts, in the player's language
            mw::WindowOptions window;
            window.frames = static_cast<int>(std::min<long>(options->frames, 1L << 30));
            window.screenshot = options->screenshot;
            window.fullscreen = options->fullscreen;
            if (options->scene >= 0 && !IsSkillScene(options->scene)) {
                SayNotASkillScene(options->scene);
                result = 2;
            } else {
                bool started = true;
                // The slow sounds are made once the first menu is on the screen.
                mw::PendingClip::HoldWork();
                window.onFirstFrame = [] { mw::PendingClip::ReleaseWork(); };
                window.onOpen = [&, scene = options->scene] {
                    mw::Audio::EnsureDevice();
                    mw::Log::Debug("start-up: sound device asked for at {:.1f} ms", mw::MillisecondsSinceStart());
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
        if (bot && result == 0) result = FinishAutoplay(bot, began, engine.clock().frameCount);
    }
    mw::Audio::Shutdown();
    mw::Log::Debug("matchweek: audio shut down");
    return result;
}
