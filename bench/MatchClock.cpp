// A whole match on the clock: the match scene with its screen and feed, 90 minutes at 0.22 s,
// both sides' chance checks, and every skill scene replaced by one that ends on its first
// frame (so a chance costs only its waits). Reports CPU time per match and per frame.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageSystem.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/MatchScene.h"
#include "game/match/PositionManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Ends at once, half of the time with a success.
struct InstantScene : mw::Behaviour {
    void Start() override { GameManager::Instance()->EndTheScene(mw::Random::Range(0, 2), 0.0f); }
};

struct MatchWorld {
    mw::Engine engine;
    TeamsScriptable home, away;
    CareerDataScriptable career;
    LanguagesData languages;
    MatchData match{3};

    MatchWorld() {
        mw::Log::SetLevel(mw::LogLevel::Error);
        mw::Random::InitState(7);
        home.teamName = "Home";
        home.firstColorType = ColorsEnum::Red;
        home.logo.initials = "H";
        away.teamName = "Away";
        away.firstColorType = ColorsEnum::Blue;
        away.logo.initials = "A";
        away.attack = 80;
        away.midrange = 76;
        away.defense = 70;
        career.defPower = 75;
        career.midPower = 72;
        career.attackPower = 78;
        career.team = &home;
        match.team1 = &home;
        match.team2 = &away;
        LanguageSystem& en = languages.languages[0];
        for (int m = 0; m < kMessageTypeCount; ++m)
            *en.MessagePool(static_cast<MessageType>(m)) = {"line " + std::to_string(m)};
        en.KickOff = "Kick-off";
        en.matchended = "Full time";

        mw::SceneManager::Register(0, "start", [this] {
            auto& gm = mw::GameObject::Create("GameManager").AddComponent<GameManager>();
            gm.matchData = &match;
            gm.languagesData = &languages;
            gm.currentLanguage = &languages.languages[0];
            gm.careerData = &career;
        });
        RegisterMatchScene();
        for (int index : {3, 4, 5, 6, 7, 9})
            mw::SceneManager::Register(index, "skill", [] {
                mw::GameObject::Create("Skill").AddComponent<InstantScene>();
            });
        mw::SceneManager::LoadSceneNow(0);
        engine.Frame(kFrame);
    }

    // Plays one match from the scene load to the final whistle; returns its frames.
    long PlayMatch() {
        mw::SceneManager::LoadSceneNow(2);
        long frames = 0;
        do {
            engine.Frame(kFrame);
            ++frames;
        } while (!match.endOfMatch);
        return frames;
    }
};

void BM_WholeMatch(benchmark::State& state) {
    MatchWorld world;
    long frames = 0, matches = 0;
    for (auto _ : state) {
        frames += world.PlayMatch();
        ++matches;
    }
    state.counters["frames/match"] = static_cast<double>(frames) / static_cast<double>(matches);
    state.counters["frame"] = benchmark::Counter(static_cast<double>(frames),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond);
