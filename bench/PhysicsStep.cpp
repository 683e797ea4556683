// Cost of one physics step (0.02 s of game time) in a scene as busy as the shoot scene: a
// ball in flight (continuous, so swept along its path while it is fast), 28 opponents and a
// keeper as capsule bodies (half of them walked by code each step, half standing under
// physics), a trigger on every footballer and the goal, net and boundary zones: 30 bodies and
// 40 triggers in all. Each step is followed by the end of a frame, where the bodies' drawn
// poses between steps are set. The 2D bench is the spin stage: one ball bouncing between four
// walls. Heap allocations per step are counted: steady state should be 0.
#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace mw;

struct ShootScene {
    std::vector<Transform*> walkers;
    Rigidbody* ball = nullptr;
    int bodies = 0, triggers = 0;

    void Zone(const char* name, glm::vec3 at, glm::vec3 size) {
        GameObject& g = GameObject::Create(name);
        g.transform().SetPosition(at);
        BoxCollider& box = g.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(true);
        ++triggers;
    }

    void Footballer(int i, bool walked) {
        GameObject& g = GameObject::Create("footballer" + std::to_string(i));
        g.transform().SetPosition({static_cast<float>(i % 7) * 2.0f - 6.0f, 0.0f, 4.0f + static_cast<float>(i / 7) * 3.0f});
        CapsuleCollider& body = g.AddComponent<CapsuleCollider>();
        body.SetRadius(0.3f);
        body.SetHeight(1.8f);
        body.SetCenter({0, 0.9f, 0});
        Rigidbody& rb = g.AddComponent<Rigidbody>();
        rb.SetFreezeRotation(true);
        rb.SetIsKinematic(walked);
        GameObject& feet = GameObject::Create("feet", &g.transform());
        feet.transform().SetLocalPosition({0, 0.3f, 0.3f});
        SphereCollider& reach = feet.AddComponent<SphereCollider>();
        reach.SetRadius(0.45f);
        reach.SetIsTrigger(true);
        if (walked) walkers.push_back(&g.transform());
        ++bodies;
        ++triggers;
    }

    void Build() {
        GameObject& ground = GameObject::Create("ground");
        ground.transform().SetPosition({0, -0.5f, 10});
        ground.AddComponent<BoxCollider>().SetSize({40, 1, 60});
        for (int i = 0; i < 29; ++i) Footballer(i, i % 2 == 0);  // 28 opponents and the keeper
        Zone("goal", {0, 1.2f, 22}, {7.3f, 2.4f, 0.5f});
        Zone("net", {0, 1.2f, 23}, {7.5f, 2.6f, 1.5f});
        Zone("left", {-12, 1, 10}, {1, 4, 40});
        Zone("right", {12, 1, 10}, {1, 4, 40});
        Zone("back", {0, 1, -5}, {25, 4, 1});
        Zone("over", {0, 8, 10}, {25, 1, 40});
        for (int i = 0; i < 5; ++i)
            Zone("lane", {static_cast<float>(i) * 3.0f - 6.0f, 0.5f, 15}, {1.5f, 1, 1.5f});
        GameObject& g = GameObject::Create("ball");
        g.AddComponent<SphereCollider>().SetRadius(0.15f);
        ball = &g.AddComponent<Rigidbody>();
        ball->SetMass(0.45f);
        ball->SetCollisionDetection(CollisionDetection::Continuous);  // swept while it flies fast
        ++bodies;
        Kick();
    }

    void Kick() {
        ball->transform().SetPosition({0, 0.15f, 0});
        ball->SetVelocity({0, 0, 0});
        ball->AddForce({40, 150, 700});
    }

    void Walk(int step) {
        const float t = static_cast<float>(step) * 0.02f;
        for (size_t i = 0; i < walkers.size(); ++i) {
            glm::vec3 p = walkers[i]->position();
            p.x += 0.03f * std::sin(t + static_cast<float>(i));
            walkers[i]->SetPosition(p);
        }
    }
};

void BM_PhysicsStep3D(benchmark::State& state) {
    Engine engine;
    HeadlessDriver driver(engine, 0.02);
    ShootScene scene;
    scene.Build();
    driver.Step(5);
    PhysicsWorld& world = engine.GetSystem<PhysicsWorld>();
    int step = 0;
    const long long before = benchalloc::Allocations();
    for (auto _ : state) {
        if (++step % 100 == 0) scene.Kick();  // back for another shot before the ball settles
        scene.Walk(step);
        world.FixedStep();
        world.EndOfFrame();  // the poses the frame is drawn with
    }
    const long long allocs = benchalloc::Allocations() - before;
    state.counters["allocs/step"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.counters["bodies"] = scene.bodies;
    state.counters["triggers"] = scene.triggers;
}
BENCHMARK(BM_PhysicsStep3D);

void BM_PhysicsStep2D(benchmark::State& state) {
    Engine engine;
    HeadlessDriver driver(engine, 0.02);
    const glm::vec2 walls[4][2] = {{{-3, -2}, {3, -2}}, {{3, -2}, {3, 2}}, {{3, 2}, {-3, 2}}, {{-3, 2}, {-3, -2}}};
    for (const auto& w : walls) {
        GameObject& g = GameObject::Create("wall");
        g.AddComponent<EdgeCollider2D>().SetPoints({w[0], w[1]});
    }
    GameObject& g = GameObject::Create("spinBall");
    CircleCollider2D& circle = g.AddComponent<CircleCollider2D>();
    circle.SetRadius(0.3f);
    circle.SetBounciness(0.9f);
    Rigidbody2D& rb = g.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0.1f);
    rb.SetVelocity({6, 1});
    driver.Step(5);
    PhysicsWorld2D& world = engine.GetSystem<PhysicsWorld2D>();
    int step = 0;
    const long long before = benchalloc::Allocations();
    for (auto _ : state) {
        if (++step % 500 == 0) rb.SetVelocity({6, 1});
        world.FixedStep();
    }
    const long long allocs = benchalloc::Allocations() - before;
    state.counters["allocs/step"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep2D);

}  // namespace
