// Every benchmark program starts as the game does: with the game's identity set first, so the
// MATCHWEEK_* variables are read exactly as the game reads them.
#include "engine/core/AppIdentity.h"
#include "game/core/GameIdentity.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    mw::SetAppIdentity(GameIdentity());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
