/*
 * Times two pieces of career work on the league with the most teams: simulating a season's matches
 * and generating its fixtures. Both benchmarks share one content store, loaded on first use, and
 * write their league into its career record before building a generator on it. The season run
 * needs the fixtures generated first, since they give each team's opponent by week.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "game/data/CareerSceneManager.h"
#include "game/data/ContentStore.h"

namespace {

ContentStore& Store() {
    static ContentStore store;
    // The static initialiser runs once, so a failed load is printed once and the store is still
    // returned; callers detect trouble only by a null league.
    static const bool loaded = [] {
        std::string error;
        const bool ok = store.Load(DefaultContentDir(), error);
        if (!ok) std::fprintf(stderr, "content: %s\n", error.c_str());
        return ok;
    }();
    (void)loaded;
    return store;
}

// Null when there are no leagues; on a tie the strict comparison keeps the earlier one.
LeagueScriptable* LargestLeague(ContentStore& store) {
    LeagueScriptable* largest = nullptr;
    for (auto& league : store.AllLeagues().leagues)
        if (largest == nullptr || league->teams.size() > largest->teams.size()) largest = league.get();
    return largest;
}

// One season of the largest league: every week, every pairing that does not involve the
// career team (list position 0) is simulated, as the weekly round does.
void BM_SimulateSeason(benchmark::State& state) {
    ContentStore& store = Store();
    LeagueScriptable* league = LargestLeague(store);
    if (league == nullptr) {
        state.SkipWithError("content did not load");
        return;
    }
    CareerDataScriptable& career = store.CareerData();
    career.league = league;
    CareerSceneManager generator(career, store.AllLeagues());
    generator.RoundRobinFixture();

    TeamList& teams = league->teams;
    // Read after the fixtures are made; every team's list is indexed up to this length unchecked.
    const size_t weeks = teams[0]->fixtureTeamsId.size();
    mw::Random::InitState(2026);
    int64_t matches = 0;
    for (auto _ : state) {
        for (auto& team : teams) team->ResetTeamStats();
        for (size_t week = 0; week < weeks; ++week) {
            for (size_t i = 1; i < teams.size(); ++i) {
                const size_t opponent = static_cast<size_t>(teams[i]->fixtureTeamsId[week]);
                // With i = 2 and opponent 5 the match is played here, then skipped at i = 5, where
                // the opponent is 2.
                if (opponent <= i) continue;  // each pairing once; 0 is the career team
                benchmark::DoNotOptimize(teams[i]->PlayMatch(*teams[opponent]));
                ++matches;
            }
        }
        benchmark::ClobberMemory();
    }
    state.counters["teams"] = static_cast<double>(teams.size());
    // The count spans all iterations; kIsRate divides it by the measured time.
    state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulateSeason);

// Fixture generation for the largest league, run when a career starts.
void BM_RoundRobinFixture(benchmark::State& state) {
    ContentStore& store = Store();
    LeagueScriptable* league = LargestLeague(store);
    if (league == nullptr) {
        state.SkipWithError("content did not load");
        return;
    }
    store.CareerData().league = league;
    CareerSceneManager generator(store.CareerData(), store.AllLeagues());
    for (auto _ : state) {
        generator.RoundRobinFixture();
        benchmark::DoNotOptimize(league->teams[0]->fixtureTeamsId.data());
    }
}
BENCHMARK(BM_RoundRobinFixture);

}  // namespace
