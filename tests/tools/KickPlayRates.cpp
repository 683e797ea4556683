// Not a test: a scripted player for the pass and shoot scenes. It plays many seeded scenes of
// each, headless, with a careless, an average and a careful aim, and prints how many succeed
// (the pass reaches a team-mate, the shot is a goal). Run: build/tests/kick_play_rates
// [--gtest_filter=...]; set KICK_PLAYS for the number of scenes per scene and aim (default 100).
#include "../game/scenes/KickSceneFixture.h"
#include "game/scenes/kick/ShootScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace kickscenetest {
namespace {

// KICK_TRACE set: one line per shot, how it was laid out and how it ended.
bool Trace() { return std::getenv("KICK_TRACE") != nullptr; }

struct Style {
    const char* name;
    float aimSpread;  // units of error around the chosen point
    float powerMin, powerMax;
    float tapSpread;  // pixels of error of the spin tap
    float tapDelay;   // seconds on the spin stage before the tap
    bool pickCorner;  // reads the scene (open corner, chip, the small ball's motion), or just hits it
};

constexpr Style kStyles[] = {{"careless", 3.0f, 0.3f, 1.0f, 30.0f, 1.2f, false},
                             {"average", 1.5f, 0.6f, 1.0f, 15.0f, 0.8f, true},
                             {"careful", 0.5f, 0.8f, 0.95f, 6.0f, 0.5f, true}};

class KickPlayRates : public KickSceneFixture {
protected:
    // Pull, wait on the spin stage, tap the moving small ball at `offset` from its middle plus
    // the style's error. False when the kick never reached the spin stage or no touch hit.
    bool Play(const glm::vec3& target, float power, glm::vec2 offset, const Style& style, std::mt19937& rng) {
        std::normal_distribution<float> tapErr(0.0f, style.tapSpread);
        Pull(PullFor(target, power));
        driver.Step(3);
        if (State() != PassSceneStates::spinStage) return false;
        driver.RunFor(style.tapDelay);
        // A touch that misses the small ball is tried again a moment later, as a player would.
        for (int tries = 0; tries < 8 && !Spin().touched; ++tries) {
            if (tries > 0) driver.RunFor(0.25);
            TapMoving(offset, style, tapErr, rng);
        }
        return Spin().touched;
    }

    void TapMoving(glm::vec2 offset, const Style& style, std::normal_distribution<float>& tapErr, std::mt19937& rng) {
        // The touch lands a frame after the eye sees the small ball: a player who reads it taps
        // where it is going, one who does not taps behind it.
        const glm::vec2 v = Spin().rb->velocity();
        const glm::vec3 lead = style.pickCorner ? glm::vec3(v, 0.0f) * static_cast<float>(kFrame) : glm::vec3(0.0f);
        const glm::vec2 mid =
            glm::vec2(Spin().spinCamera->WorldToScreenPoint(Spin().midOfBallPointer->position() + lead));
        driver.Tap(mid + offset + glm::vec2(tapErr(rng), tapErr(rng)));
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

    // Where a shot towards `target` passes the nearest opponent standing between ball and goal:
    // the smallest distance of any of them from the straight line, in units along the ground.
    float Clearance(const glm::vec3& from, const glm::vec3& target) {
        const glm::vec2 a{from.x, from.z}, b{target.x, target.z};
        float clear = 1e9f;
        for (NPCController* npc : Footballers(NPCTYPE::opponent)) {
            const glm::vec3 p3 = npc->transform().position();
            const glm::vec2 p{p3.x, p3.z};
            const float t = glm::dot(p - a, b - a) / glm::dot(b - a, b - a);
            if (t < 0.05f || t > 1.0f) continue;
            clear = std::min(clear, glm::distance(p, a + t * (b - a)));
        }
        return clear;
    }

    int PlayShoot(uint64_t seed, const Style& style) {
        ends.clear();
        OpenScene(SceneNameEnum::Shoot, seed);
        std::mt19937 rng(static_cast<uint32_t>(seed * 7919u + 17u));
        std::normal_distribution<float> aimErr(0.0f, style.aimSpread);
        std::uniform_real_distribution<float> power(style.powerMin, style.powerMax);
        GoalKeeperController* keeper = Keeper();
        if (!keeper) return 0;
        const ShootSceneTuning tuning;
        const float goalZ = tuning.goal.lineZ;
        const glm::vec3 from = Ball().transform().position();
        const float keeperX = keeper->transform().position().x;
        // A careless player just hits it at the goal. A thinking one looks at both corners (a
        // little inside the posts), takes the one whose lane is clearer, the far one from the
        // keeper when both are open, and chips it (a touch below the small ball's middle) when
        // someone still stands near the line; the touch is a few pixels towards the goal's middle,
        // so whatever bend the touch gives curls the ball inside the post rather than out past it.
        glm::vec3 at{0.0f, 0.0f, goalZ};
        glm::vec2 tap{0.0f, 0.0f};
        if (style.pickCorner) {
            const float inside = tuning.goal.halfWidth - 0.5f;
            const glm::vec3 left{-inside, 0.0f, goalZ}, right{inside, 0.0f, goalZ};
            const float cl = Clearance(from, left), cr = Clearance(from, right);
            const bool farRight = keeperX < 0.0f;
            bool goRight = farRight;
            if (std::min(cl, cr) < 1.6f && std::max(cl, cr) >= 1.6f) goRight = cr > cl;
            at = goRight ? right : left;
            const float clear = goRight ? cr : cl;
            const float side = goRight ? 1.0f : -1.0f;  // a touch right of the middle bends towards -x
            tap = {side * 4.0f, clear < 1.6f ? 27.0f : 0.0f};
        }
        at.x += aimErr(rng);
        if (!Play(at, power(rng), tap, style, rng)) return 0;
        const glm::vec3 start = from;
        std::vector<glm::vec3> rivals;
        for (NPCController* npc : Footballers(NPCTYPE::opponent)) rivals.push_back(npc->transform().position());
        glm::vec3 atLine{0.0f, -1.0f, 0.0f};
        float v0 = 0.0f, flight = 0.0f, topY = 0.0f;
        glm::vec3 prev = Ball().Centre();
        const bool reported = driver.RunUntil(
            [&] {
                const glm::vec3 b = Ball().Centre();
                if (Ball().isForceApplied) {
                    if (v0 == 0.0f) v0 = glm::length(Ball().rb->velocity());
                    if (atLine.y < 0.0f) flight += static_cast<float>(kFrame);
                    topY = std::max(topY, b.y);
                }
                if (atLine.y < 0.0f && (b.z >= keeper->transformZ || keeper->cathed)) atLine = keeper->cathed ? prev : b;
                prev = b;
                return !ends.empty();
            },
            static_cast<int>(8.0 / kFrame));
        const int won = reported && ends.size() == 1 && ends[0].result == 1 ? 1 : 0;
        if (Trace()) {
            const char* how = won ? "GOAL" : keeper->cathed ? "caught" : "other";
            glm::vec3 taker{0.0f};
            for (NPCController* npc : Footballers(NPCTYPE::opponent))
                if (npc->hasTakedBallMyself) how = "blocked", taker = npc->transform().position();
            const glm::vec3 end = Ball().Centre();
            std::printf("seed %llu %s ball(%.1f,%.1f) keeper %.2f aim %.2f rivals %zu | %s taker(%.1f,%.1f) line(%.2f,%.2f) end(%.1f,%.1f,%.1f) kx %.2f v0 %.1f t %.2f top %.2f\n",
                        static_cast<unsigned long long>(seed), style.name, start.x, start.z, keeperX, at.x, rivals.size(), how,
                        taker.x, taker.z, atLine.x, atLine.y, end.x, end.y, end.z, keeper->transform().position().x, v0, flight, topY);
        }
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
