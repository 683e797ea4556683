// One frame of a kicked ball in flight, bent by its spin, with the whole kick rig in the scene
// (ball, aim line, arrowhead, the spin stage switched off): game logic and physics, no drawing.
// Reports heap allocations per frame, which should be none.
#include "AllocationCounter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/scenes/kick/KickRig.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"

#include <benchmark/benchmark.h>

namespace {

void BM_KickedBallInFlight(benchmark::State& state) {
    mw::Engine engine;
    mw::HeadlessDriver driver(engine);
    mw::GameObject::Create("LevelManager").AddComponent<PassSceneLevelManager>();
    mw::GameObject& camGo = mw::GameObject::Create("MainCamera");
    mw::Camera& cam = camGo.AddComponent<mw::Camera>();
    camGo.transform().SetPosition({0.0f, 5.0f, -3.5f});
    camGo.transform().SetRotation(mw::EulerDegrees({55.0f, 0.0f, 0.0f}));
    mw::GameObject& ground = mw::GameObject::Create("Ground");
    auto& box = ground.AddComponent<mw::BoxCollider>();
    box.SetSize({400.0f, 1.0f, 400.0f});
    box.SetCenter({0.0f, -0.5f, 0.0f});
    KickRig rig = BuildKickRig(cam);
    driver.Step(2);

    // Pull back and to the side, release, tap the small ball right of its middle.
    const glm::vec3 c = rig.ball->Centre();
    const glm::vec2 from(cam.WorldToScreenPoint(c));
    const glm::vec2 to(cam.WorldToScreenPoint(c - camGo.transform().up() * 0.7f + camGo.transform().right() * 0.2f));
    driver.Drag(from, to, 8);
    driver.Step(10);
    rig.spin->rb->SetGravityScale(0.0f);
    rig.spin->rb->SetVelocity({0.0f, 0.0f});
    driver.Step(2);
    driver.Tap(glm::vec2(rig.spinCamera->WorldToScreenPoint(rig.spin->midOfBallPointer->position())) + glm::vec2(20, 0));
    driver.RunUntil([&] { return rig.ball->isForceApplied; }, 300);
    driver.Step(10);

    const glm::vec3 flightStart = rig.ballObject->transform().position();
    const glm::vec3 flightVelocity = rig.body->velocity();
    long long frames = 0;
    const long long before = benchalloc::Allocations();
    for (auto _ : state) {
        // The flight goes on for as long as the benchmark runs, and stays over the ground.
        rig.ball->afterStopTiming = 0.0f;
        if (glm::distance(rig.ballObject->transform().position(), flightStart) > 100.0f) {
            rig.ballObject->transform().SetPosition(flightStart);
            rig.body->SetVelocity(flightVelocity);
        }
        driver.Step();
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(benchalloc::Allocations() - before) / static_cast<double>(frames));
    state.counters["speed"] = glm::length(rig.body->velocity());
}
BENCHMARK(BM_KickedBallInFlight);

}  // namespace
