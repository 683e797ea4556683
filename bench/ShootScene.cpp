// One frame of the shoot scene with its fullest layout of opponents, the struck ball bending
// towards the goal: the scene's logic and physics, no drawing, with heap allocations per frame
// (aim: 0). The same for the finishing scenes (overhead, header, volley) with the delivered
// ball struck. Under a display (xvfb-run) also the draw calls of a frame of each.
#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Window.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/scenes/SkillScenePractice.h"
#include "game/scenes/finish/OverHeadBallController.h"
#include "game/scenes/finish/OverheadBallController.h"
#include "game/scenes/kick/NPCController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/PassSceneCreator.h"
#include "game/scenes/kick/ShootSceneCreator.h"
#include "game/scenes/kick/SpinController.h"

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The seed whose shoot scene has the most opponents of the first 3000 (BM_ShootSceneLayouts):
// 7. The 28 the builder can try for never stand together, since each keeps 7 units from the
// rest: the down players' spots (5 by 10 units) hold 2 at most, so 17 is the ceiling, and the far
// ones fill only what lies between the ball and the camera's side limit.
constexpr uint64_t kFullShootSeed = 17;
// The layout's own ceiling (2 lane, 13 far and 13 down attempts), reached by topping the fullest
// layout up by hand: what the scene costs if every attempt stood.
constexpr int kMostOpponents = 28;
constexpr int kResetFrames = 10;        // the flight replayed from the same start this often

float GoalLineZ() {
    mw::GameObject* goal = mw::GameObject::Find("Goal");
    return goal ? goal->transform().position().z : 0.0f;
}

int Opponents() {
    int n = 0;
    if (mw::GameObject* players = mw::GameObject::Find("Players"))
        for (NPCController* npc : players->GetComponentsInChildren<NPCController>())
            if (npc->type == NPCTYPE::opponent) ++n;
    return n;
}

// The game's services, the practice match and a scene opened by build index, as the game runs it.
struct SceneRun {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "matchweek-bench-shoot";
    std::unique_ptr<mw::GLWindow> window;
    std::unique_ptr<mw::Engine> engine;
    std::unique_ptr<mw::HeadlessDriver> driver;
    int ends = 0;

    bool Open(benchmark::State& state, SceneNameEnum scene, uint64_t seed, bool draw) {
        std::filesystem::create_directories(folder);
        mw::SetPersistentDataPath(folder.string());
        mw::Prefs::Reload();
        if (draw) {
            if (!mw::DisplayAvailable()) {
                state.SkipWithError("no display (run under xvfb-run)");
                return false;
            }
            std::string error;
            window = mw::GLWindow::Create(540, 1170, false, "bench", &error);
            if (!window) {
                state.SkipWithError(error.c_str());
                return false;
            }
            mw::Screen::SetSize(540, 1170);
        }
        engine = std::make_unique<mw::Engine>();
        driver = std::make_unique<mw::HeadlessDriver>(*engine, kFrame);
        std::string error;
        if (!GameScenes::LoadContent(MW_CONTENT_DIR, error)) {
            state.SkipWithError(error.c_str());
            return false;
        }
        GameScenes::RegisterAll();
        GameScenes::BuildPersistentServices();
        SkillScenePractice::PrepareMatch();
        GameManager::Instance()->onSceneEnded.AddListener([this](int, float) { ++ends; });
        mw::Random::InitState(seed);
        mw::SceneManager::LoadSceneNow(static_cast<int>(scene));
        driver->Step();
        return true;
    }
    ~SceneRun() {
        driver.reset();
        engine.reset();
        window.reset();
        std::filesystem::remove_all(folder);
    }

    PassBall& Ball() { return *NpcManager::Instance()->ballTransform->gameObject().GetComponent<PassBall>(); }
    OverheadBallController* Hanging() {
        return NpcManager::Instance()->ballTransform->gameObject().GetComponent<OverheadBallController>();
    }
    mw::Camera& Cam() { return *mw::GameObject::FindWithTag("MainCamera")->GetComponent<mw::Camera>(); }
    glm::vec3 Centre() { return Hanging() ? Hanging()->Centre() : Ball().Centre(); }
    float MaxPull() { return Hanging() ? Hanging()->maximumForceVectorMag : Ball().maxVectorMag; }
    SpinController& Spin() { return Hanging() ? *Hanging()->spinController : *Ball().spinController; }
    OverHeadBallController* Delivered() {
        return NpcManager::Instance()->ballTransform->gameObject().GetComponent<OverHeadBallController>();
    }
    bool Delivering() {
        if (Hanging()) return Hanging()->delivering();
        return Delivered() && Delivered()->delivering();
    }
    // The finishing scenes switch gravity on at the strike; the shoot scene's ball says so.
    bool Struck() { return Hanging() || Delivered() ? Body().useGravity() : Ball().isForceApplied; }
    mw::Rigidbody& Body() { return *NpcManager::Instance()->ballTransform->gameObject().GetComponent<mw::Rigidbody>(); }
    // The ball's own timeout (a ball that has stopped ends the scene) starts again.
    void RestartTimeout() {
        if (Hanging()) Hanging()->afterStopTiming = 0.0f;
        else Ball().afterStopTiming = 0.0f;
    }
    glm::vec2 Screen(const glm::vec3& w) { return glm::vec2(Cam().WorldToScreenPoint(w)); }

    // The slingshot pull towards `target` (on the ground) with `power` of the longest aim, then
    // a tap right of the small ball's middle; true once the ball is struck.
    bool Kick(const glm::vec3& target, float power, float spinOffset) {
        if (!driver->RunUntil([&] { return !Delivering(); }, 400)) return false;
        const mw::Transform& t = Cam().transform();
        const glm::vec3 right = t.right(), up = t.up();
        const glm::vec2 want = glm::normalize(glm::vec2(target.x, target.z) - glm::vec2(Centre().x, Centre().z));
        const glm::vec2 r{right.x, right.z}, u{up.x, up.z};
        const float det = r.x * u.y - r.y * u.x;
        glm::vec3 aim = right * ((want.x * u.y - want.y * u.x) / det) + up * ((r.x * want.y - r.y * want.x) / det);
        aim *= power * MaxPull() / glm::length(aim);
        driver->Drag(Screen(Centre()), Screen(Centre() - aim), 8);
        driver->Step(5);
        if (PassSceneLevelManager::Instance()->state != PassSceneStates::spinStage) return false;
        Spin().rb->SetGravityScale(0.0f);
        Spin().rb->SetVelocity({0.0f, 0.0f});
        driver->Step(2);
        driver->Tap(glm::vec2(Spin().spinCamera->WorldToScreenPoint(Spin().midOfBallPointer->position())) +
                    glm::vec2(spinOffset, 0.0f));
        if (!driver->RunUntil([&] { return Struck(); }, 300)) return false;
        driver->Step(3);
        return true;
    }
};

// Measures frames of the struck ball's flight, replaying its first frames from the same start
// (outside the timing) so the scene never reaches an outcome.
void MeasureFlight(benchmark::State& state, SceneRun& run, bool draw) {
    mw::Rigidbody& body = run.Body();
    mw::Transform& ball = body.transform();
    const glm::vec3 start = ball.position(), velocity = body.velocity(), spin = body.angularVelocity();
    // Warm up scratch capacity, and for drawing the uploads and glyphs of the first frames.
    for (int i = 0; i < kResetFrames - 1; ++i) {
        run.driver->Step();
        if (draw) run.engine->Render();
    }
    ball.SetPosition(start);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
    run.RestartTimeout();
    const int endsBefore = run.ends;
    long long allocs = 0, renderAllocs = 0;
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kResetFrames == 0) {
            state.PauseTiming();
            ball.SetPosition(start);
            body.SetVelocity(velocity);
            body.SetAngularVelocity(spin);
            run.RestartTimeout();
            state.ResumeTiming();
        }
        const long long before = benchalloc::Allocations();
        run.driver->Step();
        const long long stepped = benchalloc::Allocations();
        if (draw) run.engine->Render();
        allocs += benchalloc::Allocations() - before;
        renderAllocs += benchalloc::Allocations() - stepped;
        if (draw) glFinish();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
    state.counters["opponents"] = Opponents();
    // Both 0 when the flight stayed undecided throughout.
    state.counters["outcomes_before"] = endsBefore;
    state.counters["outcomes"] = run.ends - endsBefore;
    state.counters["state"] = static_cast<int>(PassSceneLevelManager::Instance()->state);
    if (draw) {
        state.counters["render_allocs/frame"] =
            benchmark::Counter(static_cast<double>(renderAllocs) / static_cast<double>(state.iterations()));
        state.counters["draw_calls"] = mw::Renderer::Get().stats().drawCalls;
        state.counters["triangles"] = mw::Renderer::Get().stats().triangles;
    }
}

void ShootFlight(benchmark::State& state, bool draw) {
    SceneRun run;
    if (!run.Open(state, SceneNameEnum::Shoot, static_cast<uint64_t>(state.range(0)), draw)) return;
    // At the right half of the goal, bent on towards the far post.
    if (!run.Kick({1.5f, 0.0f, GoalLineZ()}, 1.0f, -10.0f)) {
        state.SkipWithError("the kick did not happen");
        return;
    }
    MeasureFlight(state, run, draw);
}

// The fullest layout topped up with opponents in rows across the far side of the pitch, 7 units
// apart and clear of the shot, dressed and woken as the builder's own.
void TopUpOpponents(int total) {
    ShootSceneCreator* creator = mw::GameObject::Find("ShootSceneCreator")->GetComponent<ShootSceneCreator>();
    const glm::vec3 ball = creator->ballTransform->position();
    for (int i = 0, n = Opponents(); n < total; ++i) {
        const glm::vec3 at{(i % 2 == 0 ? 1.0f : -1.0f) * (8.0f + 7.0f * static_cast<float>((i / 2) % 4)), 0.0f,
                           ball.z - 14.0f + 7.0f * static_cast<float>(i / 8)};
        if (!PassSceneCreator::FarFromAll(creator->parentPlayer.get(), at, ShootSceneCreator::kSpacing)) continue;
        NPCController& rival = mw::Instantiate(creator->opponentTemplate, creator->parentPlayer.get());
        rival.transform().SetPosition(at);
        rival.AdjustJersey(nullptr, false);
        ++n;
    }
}

void ShootFlightFull(benchmark::State& state, bool draw) {
    SceneRun run;
    if (!run.Open(state, SceneNameEnum::Shoot, kFullShootSeed, draw)) return;
    TopUpOpponents(kMostOpponents);
    run.driver->Step();
    if (!run.Kick({1.5f, 0.0f, GoalLineZ()}, 1.0f, -10.0f)) {
        state.SkipWithError("the kick did not happen");
        return;
    }
    MeasureFlight(state, run, draw);
}

void BM_ShootSceneFrame(benchmark::State& state) { ShootFlight(state, false); }
void BM_ShootSceneFrameFull(benchmark::State& state) { ShootFlightFull(state, false); }
void BM_ShootSceneRenderFull(benchmark::State& state) { ShootFlightFull(state, true); }
void BM_ShootSceneRender(benchmark::State& state) { ShootFlight(state, true); }

void FinishFlight(benchmark::State& state, bool draw) {
    SceneRun run;
    if (!run.Open(state, static_cast<SceneNameEnum>(state.range(0)), 1, draw)) return;
    if (!run.Kick({1.5f, 0.0f, 0.0f}, 0.9f, -10.0f)) {
        state.SkipWithError("the kick did not happen");
        return;
    }
    MeasureFlight(state, run, draw);
}

void BM_FinishSceneFrame(benchmark::State& state) { FinishFlight(state, false); }
void BM_FinishSceneRender(benchmark::State& state) { FinishFlight(state, true); }

// Prints the seeds with the most opponents in the shoot scene (not timed).
void BM_ShootSceneLayouts(benchmark::State& state) {
    SceneRun run;
    if (!run.Open(state, SceneNameEnum::Shoot, 1, false)) return;
    int most = 0;
    uint64_t best = 1;
    for (auto _ : state) {
        for (uint64_t seed = 1; seed <= static_cast<uint64_t>(state.range(0)); ++seed) {
            mw::Random::InitState(seed);
            mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::Shoot));
            run.driver->Step();
            const int n = Opponents();
            if (n > most) most = n, best = seed;
        }
    }
    state.counters["most_opponents"] = most;
    state.counters["seed"] = static_cast<double>(best);
}

}  // namespace

BENCHMARK(BM_ShootSceneLayouts)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShootSceneFrame)->ArgName("seed")->Arg(kFullShootSeed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShootSceneFrameFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishSceneFrame)
    ->ArgName("scene")
    ->Arg(static_cast<int>(SceneNameEnum::Overhead))
    ->Arg(static_cast<int>(SceneNameEnum::Head))
    ->Arg(static_cast<int>(SceneNameEnum::Vole))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShootSceneRender)->ArgName("seed")->Arg(kFullShootSeed)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShootSceneRenderFull)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FinishSceneRender)
    ->ArgName("scene")
    ->Arg(static_cast<int>(SceneNameEnum::Overhead))
    ->Arg(static_cast<int>(SceneNameEnum::Head))
    ->Arg(static_cast<int>(SceneNameEnum::Vole))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
