#include "bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/BackgroundWriter.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "game/core/GameManager.h"
#include "game/data/CareerSceneManager.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"

namespace {

namespace fs = std::filesystem;

// A career in the largest shipped league, half a season in, saved in slot 1 of a scratch
// data folder.
struct Career {
    ContentStore store;
    std::unique_ptr<mw::Engine> engine;
    std::unique_ptr<CareerSceneManager> generator;
    JsonData* data = nullptr;
    fs::path dir;
    std::string error;

    Career() {
        if (!store.Load(DefaultContentDir(), error)) return;
        dir = fs::temp_directory_path() / ("mw-bench-saves-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        mw::SetPersistentDataPath(dir);
        mw::Log::SetLevel(mw::LogLevel::Warn);
        engine = std::make_unique<mw::Engine>();

        LeagueScriptable* largest = nullptr;
        for (auto& league : store.AllLeagues().leagues)
            if (largest == nullptr || league->teams.size() > largest->teams.size()) largest = league.get();
        CareerDataScriptable& career = store.CareerData();
        career.careerNumber = 0;
        career.league = largest;
        career.leagueId = largest->id;
        career.team = largest->teams[0].get();
        career.teamId = 0;
        career.playerName = "Bench";

        GameManager& manager = mw::GameObject::Create("GameManager").AddComponent<GameManager>();
        manager.careerData = &career;
        manager.allLeagues = &store.AllLeagues();
        generator = std::make_unique<CareerSceneManager>(career, store.AllLeagues());
        data = &mw::GameObject::Create("JsonData").AddComponent<JsonData>();
        data->careerSceneManager = generator.get();
        if (!data->InitLeague()) {
            error = "the new career was not saved";
            return;
        }
        // Half a season of results, so the counters are not all zero.
        mw::Random::InitState(11);
        TeamList& teams = largest->teams;
        const size_t weeks = teams.size() - 1;
        for (size_t week = 0; week < weeks; ++week) {
            for (size_t i = 0; i < teams.size(); ++i) {
                const size_t j = static_cast<size_t>(teams[i]->fixtureTeamsId[week]);
                if (j > i) teams[i]->PlayMatch(*teams[j]);
            }
            career.week += 1;
        }
        if (!data->SaveLeague()) error = "the career was not saved";
    }
    ~Career() {
        engine.reset();
        mw::SetPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Career& TheCareer() {
    static Career career;
    return career;
}

bool Ready(benchmark::State& state) {
    if (!TheCareer().error.empty()) {
        state.SkipWithError(TheCareer().error.c_str());
        return false;
    }
    return true;
}

// The heap allocations of the main thread per iteration, counted after a few warm-up rounds
// (the first saves size the kept buffers), as "allocs_per_save".
class MainThreadAllocations {
public:
    explicit MainThreadAllocations(benchmark::State& state) : state_(state), before_(benchalloc::ThreadAllocations()) {}
    ~MainThreadAllocations() {
        const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(1, state_.iterations()));
        state_.counters["allocs_per_save"] = static_cast<double>(benchalloc::ThreadAllocations() - before_) / iterations;
    }

private:
    benchmark::State& state_;
    long long before_;
};

// The hub's saves, as the frame that asks for one pays for it: copy what it is for into the
// record, write its text and hand it to the background writer. A text still waiting there is
// replaced by the next one, so the disk does not hold the loop back. A week's save after a
// match, then a tactic choice (the hub's most frequent save).
void BM_SaveLeague(benchmark::State& state) {
    if (!Ready(state)) return;
    for (int i = 0; i < 3; ++i) TheCareer().data->SaveLeague();
    {
        MainThreadAllocations count(state);
        for (auto _ : state) {
            if (!TheCareer().data->SaveLeague()) state.SkipWithError("save failed");
            mw::Engine::Get().GetSystem<mw::BackgroundWriter>().Deliver();  // as the next frame does
        }
    }
    mw::Engine::Get().FinishBackgroundWork();
    state.counters["bytes"] = static_cast<double>(fs::file_size(JsonData::SlotPath(0)));
}
BENCHMARK(BM_SaveLeague)->Unit(benchmark::kMicrosecond);

void BM_SaveTactic(benchmark::State& state) {
    if (!Ready(state)) return;
    std::vector<int>& tactics = TheCareer().store.CareerData().tacticNumbers;
    const auto told = [](bool) {};  // as the tactic button listens
    for (int i = 0; i < 3; ++i) TheCareer().data->SaveTactic(told);
    {
        MainThreadAllocations count(state);
        for (auto _ : state) {
            if (!tactics.empty()) tactics[0] = 1 - tactics[0];
            if (!TheCareer().data->SaveTactic(told)) state.SkipWithError("save failed");
            mw::Engine::Get().GetSystem<mw::BackgroundWriter>().Deliver();  // as the next frame does
        }
    }
    mw::Engine::Get().FinishBackgroundWork();
}
BENCHMARK(BM_SaveTactic)->Unit(benchmark::kMicrosecond);

// The same save waited for until it is on the disk (temporary file, sync, rename): what the
// worker thread spends on each one.
// Its allocations count the main thread's only (the wait included); "worker_allocs_per_save" the
// rest, the worker's write.
void BM_SaveLeagueToDisk(benchmark::State& state) {
    if (!Ready(state)) return;
    for (int i = 0; i < 3; ++i) {
        TheCareer().data->SaveLeague();
        mw::Engine::Get().FinishBackgroundWork();
    }
    const long long allBefore = benchalloc::Allocations();
    const long long mainBefore = benchalloc::ThreadAllocations();
    {
        MainThreadAllocations count(state);
        for (auto _ : state) {
            if (!TheCareer().data->SaveLeague()) state.SkipWithError("save failed");
            mw::Engine::Get().FinishBackgroundWork();
        }
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["worker_allocs_per_save"] =
        static_cast<double>((benchalloc::Allocations() - allBefore) - (benchalloc::ThreadAllocations() - mainBefore)) /
        iterations;
}
BENCHMARK(BM_SaveLeagueToDisk)->Unit(benchmark::kMicrosecond);

// The slot screen's load: read, parse, check against the league, put into the live records.
void BM_LoadLeague(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        if (!TheCareer().data->LoadLeague()) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadLeague)->Unit(benchmark::kMicrosecond);

// The same two without the disk: writing the text (into a string kept from the last one, as a
// save does), and parsing and checking it.
void BM_SerializeRecord(benchmark::State& state) {
    if (!Ready(state)) return;
    const GameData& record = TheCareer().data->record();
    std::string text;
    savefile::WriteText(record, text);
    MainThreadAllocations count(state);
    for (auto _ : state) {
        savefile::WriteText(record, text);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SerializeRecord)->Unit(benchmark::kMicrosecond);

void BM_ParseAndCheckRecord(benchmark::State& state) {
    if (!Ready(state)) return;
    const std::string text = savefile::Serialize({TheCareer().data->record()});
    const size_t n = TheCareer().store.CareerData().league->teams.size();
    const SaveShape shape{n, 2 * n - 2, TheCareer().store.CareerData().tacticNumbers.size()};
    for (auto _ : state) {
        JsonWrapper parsed;
        std::string error;
        const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!savefile::FromJson(document, shape, parsed, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseAndCheckRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
