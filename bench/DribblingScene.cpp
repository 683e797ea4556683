// One frame of the dribbling scene with every tackler of its pool on the pitch, chasing the
// ball, while the footballer runs after it and touches it on: the scene's logic and physics,
// no rendering. Reports heap allocations per frame as a counter (aim: 0).
#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/render/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/scenes/SkillScenePractice.h"
#include "game/scenes/dribbling/DripplingLevelManager.h"
#include "game/scenes/dribbling/OpponentPlayerController.h"
#include "game/scenes/dribbling/OpponentPlayerCreator.h"
#include "game/scenes/dribbling/PlayerController.h"
#include "game/scenes/dribbling/PoolSystem.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

using Drippling::OpponentPlayerController;

// Puts the tacklers back on a ring well ahead of the ball, so they keep chasing without
// reaching it during a measured stretch.
void PlaceTacklers(const std::vector<OpponentPlayerController*>& tacklers) {
    const glm::vec3 ball = mw::GameObject::FindWithTag("ball")->transform().position();
    for (size_t i = 0; i < tacklers.size(); ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(tacklers.size());
        tacklers[i]->ResetOpponent();
        tacklers[i]->transform().SetPosition({ball.x + 10.0f * std::cos(a), 0.0f, ball.z + 14.0f + 6.0f * std::sin(a)});
    }
}

void BM_DribblingFrame(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "matchweek-bench-dribbling";
    std::filesystem::create_directories(folder);
    mw::SetPersistentDataPath(folder.string());
    mw::Prefs::Reload();
    {
        mw::Engine engine;
        std::string error;
        if (!GameScenes::LoadContent(MW_CONTENT_DIR, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        GameScenes::RegisterAll();
        GameScenes::BuildPersistentServices();
        SkillScenePractice::PrepareMatch();
        mw::Random::InitState(5);
        mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::Drippling));
        engine.Frame(1.0 / 60.0);
        // The countdown never runs out and no pairs are sent: every tackler of the pool is out.
        DripplingLevelManager::Instance()->randomSecond = std::numeric_limits<int>::max() / 2;
        auto& creator = *Drippling::OpponentPlayerCreator::Instance();
        creator.SetTrueFinish();
        PoolSystem& pool = *creator.poolSystem;
        std::vector<OpponentPlayerController*> tacklers;
        while (OpponentPlayerController* t = pool.opponentPool.Dequeue()) {
            t->gameObject().SetActive(true);
            tacklers.push_back(t);
        }
        PlaceTacklers(tacklers);
        // Without the figures' animation the frame is the scene's own logic and physics.
        const bool animate = state.range(0) != 0;
        if (!animate) {
            mw::GameObject::FindWithTag("player")->GetComponent<mw::Animator>()->SetEnabled(false);
            for (OpponentPlayerController* t : tacklers) t->GetComponent<mw::Animator>()->SetEnabled(false);
        }
        for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60.0);

        int frames = 0;
        long long allocs = 0;
        for (auto _ : state) {
            if (++frames % 60 == 0) {
                state.PauseTiming();
                PlaceTacklers(tacklers);
                state.ResumeTiming();
            }
            const long long before = benchalloc::Allocations();
            engine.Frame(1.0 / 60.0);
            allocs += benchalloc::Allocations() - before;
        }
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
        state.counters["tacklers"] = static_cast<double>(tacklers.size());
        // 1 if a tackler won the ball during the run (the footballer then stops touching it).
        state.counters["lost"] =
            mw::GameObject::FindWithTag("player")->GetComponent<Drippling::PlayerController>()->losedBall ? 1 : 0;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DribblingFrame)->ArgName("animated")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
