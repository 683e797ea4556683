// Not a test: a scripted player for the pass and shoot scenes. It plays many seeded scenes of
// each, headless, with a careless, an average and a careful aim, and prints how many succeed
// (the pass reaches a team-mate, the shot is a goal). Run: build/tests/kick_play_rates
// [--gtest_filter=...]; set KICK_PLAYS for the number of scenes per scene and aim (default 100).
#include "../game/scenes/KickSceneFixture.h"

#include <cstdio>
#include <cstdlib>
#include <random>

namespace kickscenetest {
namespace {

struct Style {
    const char* name;
    float aimSpread;  // units of error around the chosen point
    float powerMin, powerMax;
    float tapSpread;  // pixels of error of the spin tap
    float tapDelay;   // seconds on the spin stage before the tap
    bool pickCorner;  // shoots at the corner away from the keeper with bend, or just at the goal
};

constexpr Style kStyles[] = {{"careless", 3.0f, 0.3f, 1.0f, 30.0f, 1.2f, false},
                             {"average", 1.5f, 0.6f, 1.0f, 15.0f, 0.8f, true},
                             {"careful", 0.5f, 0.8f, 0.95f, 6.0f, 0.5f, true}};

class KickPlayRates : public KickSceneFixture {
protected:
    // Pull, wait on the spin stage, tap the moving small ball at `offset` from its middle plus
    // the style's error. False when the kick never reached the spin stage.
    bool Play(const glm::vec3& target, float power, glm::vec2 offset, const Style& style, std::mt19937& rng) {
        std::normal_distribution<float> tapErr(0.0f, style.tapSpread);
        Pull(PullFor(target, power));
        driver.Step(3);
        if (State() != PassSceneStates::spinStage) return false;
        driver.RunFor(style.tapDelay);
        const glm::vec2 mid = glm::vec2(Spin().spinCamera->WorldToScreenPoint(Spin().midOfBallPointer->position()));
        driver.Tap(mid + offset + glm::vec2(tapErr(rng), tapErr(rng)));
        return true;
    }

    int Won() { return RunUntilResult(8.0) && ends.size() == 1 && ends[0].result == 1 ? 1 : 0; }

    int PlayPass(uint64_t seed, const Style& style) {
        ends.clear();
        OpenScene(SceneNameEnum::Pass, seed);
        std::mt19937 rng(static_cast<uint32_t>(seed * 7919u + 17u));
        std::normal_distribution<float> aimErr(0.0f, style.aimSpread);
        std::uniform_real_distribution<float> power(style.powerMin, style.powerMax);
        // The nearest team-mate wearing the halo.
        NPCController* mate = nullptr;
        float best = 1e9f;
        for (NPCController* npc : Footballers(NPCTYPE::teammate)) {
            if (!npc->haloParent || !npc->haloParent->activeSelf()) continue;
            const float d = glm::distance(npc->transform().position(), Ball().transform().position());
            if (d < best) best = d, mate = npc;
        }
        if (!mate) return 0;
        const glm::vec3 at = mate->transform().position() + glm::vec3(aimErr(rng), 0.0f, aimErr(rng));
        if (!Play(at, power(rng), {0.0f, 0.0f}, style, rng)) return 0;
        return Won();
    }

    int PlayShoot(uint64_t seed, const Style& style) {
        ends.clear();
        OpenScene(SceneNameEnum::Shoot, seed);
        std::mt19937 rng(static_cast<uint32_t>(seed * 7919u + 17u));
        std::normal_distribution<float> aimErr(0.0f, style.aimSpread);
        std::uniform_real_distribution<float> power(style.powerMin, style.powerMax);
        GoalKeeperController* keeper = Keeper();
        if (!keeper) return 0;
        // A touch right of the small ball's middle bends the shot towards -x, left of it towards +x:
        // struck inside the far side of the keeper, it curls on towards that corner.
        const float side = style.pickCorner ? (keeper->transform().position().x > 0 ? -1.0f : 1.0f) : 0.0f;
        const glm::vec3 at{side * 1.5f + aimErr(rng), 0.0f, 0.0f};
        if (!Play(at, power(rng), {-side * 10.0f, 0.0f}, style, rng)) return 0;
        const int won = Won();
        if (!won && keeper->cathed) ++saved;
        if (!won && !keeper->cathed) {
            bool blocked = false;
            for (NPCController* npc : Footballers(NPCTYPE::opponent)) blocked |= npc->hasTakedBallMyself;
            if (blocked) ++blockedCount;
            else if (!ends.empty()) ++missed;
        }
        return won;
    }
    // How the shots that were not goals ended: caught, taken by an opponent, or anything else
    // (wide, over, out of view, stopped).
    int saved = 0, blockedCount = 0, missed = 0;
};

int Plays() {
    const char* env = std::getenv("KICK_PLAYS");
    return env ? std::atoi(env) : 100;
}

TEST_F(KickPlayRates, Pass) {
    const int plays = Plays();
    for (const Style& style : kStyles) {
        int won = 0;
        for (int i = 0; i < plays; ++i) won += PlayPass(1000u + static_cast<uint64_t>(i), style);
        std::printf("scene 4 %-8s %3d passes arrived of %d (%.0f%%)\n", style.name, won, plays, 100.0 * won / plays);
        std::fflush(stdout);
    }
}

TEST_F(KickPlayRates, Shoot) {
    const int plays = Plays();
    for (const Style& style : kStyles) {
        int won = 0;
        saved = blockedCount = missed = 0;
        for (int i = 0; i < plays; ++i) won += PlayShoot(1000u + static_cast<uint64_t>(i), style);
        std::printf("scene 5 %-8s %3d goals of %d (%.0f%%), %d caught by the keeper, %d blocked, %d missed\n", style.name, won, plays,
                    100.0 * won / plays, saved, blockedCount, missed);
        std::fflush(stdout);
    }
}

}  // namespace
}  // namespace kickscenetest
