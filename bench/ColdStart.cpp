// Cold start: the game started as a player starts it, windowed, until its first frame is on the
// screen (the first menu, ready for a press). Each run is a new process, so the dynamic loader,
// the window, the GL driver, the content and the first scene are all in the figure: the time
// runs from starting the process to reading the game's debug line for its first drawn frame
// (the log is written unbuffered, as the frame is swapped). Runs
// with a sound device (SDL's file-writing device into /dev/null, paced like a real one) and
// without one (an ALSA configuration with no devices: opening fails). Needs a display (DISPLAY,
// e.g. under Xvfb); without one the bench says so and skips. Run: build/bench/bench_ColdStart
// (COLDSTART_GAME=path times another build of the game, e.g. an older one).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#ifndef MW_GAME_BINARY
#error "MW_GAME_BINARY names the game executable"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path& Scratch() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("mw-coldstart-" + std::to_string(getpid()));
        fs::create_directories(d / "data");
        std::ofstream(d / "no-device.conf") << "# no devices\n";
        return d;
    }();
    return dir;
}

// One start of the game; the milliseconds to its first drawn frame, or a negative number.
double StartOnce(bool soundDevice) {
    const char* other = std::getenv("COLDSTART_GAME");
    const std::string game = other && *other ? other : MW_GAME_BINARY;
    const std::string sound = soundDevice ? "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null"
                                          : "ALSA_CONFIG_PATH='" + (Scratch() / "no-device.conf").string() + "'";
    const std::string command = sound + " MATCHWEEK_LOG=debug '" + game + "' --frames 1 --data-dir '" +
                                (Scratch() / "data").string() + "' 2>&1";
    const auto began = std::chrono::steady_clock::now();
    FILE* out = popen(command.c_str(), "r");
    if (!out) return -1;
    double ms = -1;
    char line[512];
    while (std::fgets(line, sizeof line, out))
        if (ms < 0 && std::strstr(line, "first frame drawn"))
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    pclose(out);
    return ms;
}

void Run(benchmark::State& state, bool soundDevice) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    StartOnce(soundDevice);  // the first start reads the libraries from disk; later ones find them cached
    for (auto _ : state) {
        const double ms = StartOnce(soundDevice);
        if (ms < 0) {
            state.SkipWithError("the game did not draw a frame");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}

void BM_ColdStartWithSoundDevice(benchmark::State& state) { Run(state, true); }
void BM_ColdStartWithoutSoundDevice(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_ColdStartWithSoundDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_ColdStartWithoutSoundDevice)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

}  // namespace
