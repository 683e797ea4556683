// Not a test: a scripted player for the overhead, header and volley scenes. It plays many
// seeded scenes of each, headless, with a careless, an average and a careful aim, and prints
// how many end in a goal. Run: build/tests/finish_play_rates [--gtest_filter=...]; set
// FINISH_PLAYS for the number of scenes per scene and aim (default 100).
#include "../game/scenes/OverheadSceneFixture.h"

#include "engine/core/Random.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace finishtest {
namespace {

struct Style {
    const char* name;
    float aimSpread;    // units of error around the chosen point at the goal line
    float powerMin, powerMax;
    float tapSpread;    // pixels of error of the spin tap
    float tapDelay;     // seconds before the tap
    bool pickCorner;    // aims away from the keeper, or just at the goal
};

class FinishPlayRates : public FinishSceneFixture {
protected:
    // One scene: returns 1 for a goal, 0 for anything else.
    int PlayOne(SceneNameEnum s, uint64_t seed, const Style& style) {
        ends.clear();
        Open(s, seed);
        std::mt19937 rng(static_cast<uint32_t>(seed * 7919u + 17u));
        std::normal_distribution<float> aimErr(0.0f, style.aimSpread), tapErr(0.0f, style.tapSpread);
        std::uniform_real_distribution<float> power(style.powerMin, style.powerMax);
        if (!WaitForDelivery()) return 0;
        const float keeperX = Keeper().transform().position().x;
        // A careful player picks the corner the keeper is not at; a careless one aims anywhere.
        const float corner = style.pickCorner ? (keeperX > 0 ? -3.1f : 3.1f) : 0.0f;
        const glm::vec3 target{corner + aimErr(rng), 0.0f, 0.0f};
        Pull(PullFor(target, power(rng)));
        driver.Step(3);
        if (State() != PassSceneStates::spinStage) return 0;
        driver.RunFor(style.tapDelay);
        // Tapping the moving small ball: the finger lands near its middle.
        const glm::vec2 mid = glm::vec2(Spin().spinCamera->WorldToScreenPoint(Spin().midOfBallPointer->position()));
        driver.Tap(mid + glm::vec2(tapErr(rng), tapErr(rng)));
        if (!RunUntilResult(6.0)) return 0;
        return ends.size() == 1 && ends[0].result == 1 ? 1 : 0;
    }
};

TEST_F(FinishPlayRates, Rates) {
    const char* env = std::getenv("FINISH_PLAYS");
    const int plays = env ? std::atoi(env) : 100;
    const Style styles[] = {{"careless", 3.0f, 0.3f, 1.0f, 30.0f, 1.2f, false},
                            {"average", 1.5f, 0.6f, 1.0f, 15.0f, 0.8f, true},
                            {"careful", 0.5f, 0.8f, 0.95f, 6.0f, 0.5f, true}};
    for (SceneNameEnum s : {SceneNameEnum::Overhead, SceneNameEnum::Head, SceneNameEnum::Vole}) {
        for (const Style& style : styles) {
            int goals = 0;
            for (int i = 0; i < plays; ++i) goals += PlayOne(s, 1000u + static_cast<uint64_t>(i), style);
            std::printf("scene %d %-8s %3d goals of %d (%.0f%%)\n", static_cast<int>(s), style.name, goals, plays,
                        100.0 * goals / plays);
            std::fflush(stdout);
        }
    }
}

}  // namespace
}  // namespace finishtest
