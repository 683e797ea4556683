// The matchweek executable: command line, start-up, and the frame loop (windowed or headless).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DataFolder.h"
#include "game/core/GameScenes.h"
#include "game/data/ContentStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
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
};

void PrintUsage() {
    std::puts(
        "usage: matchweek [--headless] [--frames N] [--seed N] [--data-dir DIR] [--screenshot FILE]\n"
        "                 [--content DIR]");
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
        } else if (a == "--content") {
            auto v = value();
            if (!v) return std::nullopt;
            o.contentDir = *v;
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

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    if (!options->dataDir.empty()) mw::SetPersistentDataPath(options->dataDir);
    mw::Random::InitState(options->seed ? *options->seed
                                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));

    std::string error;
    const std::string contentDir = options->contentDir.empty() ? DefaultContentDir() : options->contentDir;
    if (!GameScenes::LoadContent(contentDir, error)) {
        std::fprintf(stderr, "matchweek: cannot start: %s\n", error.c_str());
        return 1;
    }

    mw::Engine engine;
    GameScenes::RegisterAll();
    mw::SceneManager::LoadSceneNow(0);

    if (options->headless) return RunHeadless(engine, *options);
    std::fprintf(stderr, "matchweek: the windowed game is not available in this build; use --headless\n");
    return 1;
}
