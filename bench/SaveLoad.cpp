#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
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

// The hub's save after a match, as the frame that books the week pays for it: copy the table
// into the record, write its text and hand it to the background writer. A text still waiting
// there is replaced by the next one, so the disk does not hold the loop back.
void BM_SaveLeague(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        if (!TheCareer().data->SaveLeague()) state.SkipWithError("save failed");
    }
    mw::Engine::Get().FinishBackgroundWork();
    state.counters["bytes"] = static_cast<double>(fs::file_size(JsonData::SlotPath(0)));
}
BENCHMARK(BM_SaveLeague)->Unit(benchmark::kMicrosecond);

// The same save waited for until it is on the disk (temporary file, sync, rename): what the
// worker thread spends on each one.
void BM_SaveLeagueToDisk(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state) {
        if (!TheCareer().data->SaveLeague()) state.SkipWithError("save failed");
        mw::Engine::Get().FinishBackgroundWork();
    }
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

// The same two without the disk: writing the text, and parsing and checking it.
void BM_SerializeRecord(benchmark::State& state) {
    if (!Ready(state)) return;
    const JsonWrapper wrapper{TheCareer().data->record()};
    for (auto _ : state) benchmark::DoNotOptimize(savefile::Serialize(wrapper));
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
