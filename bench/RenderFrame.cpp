// One match frame: 30 footballers built of simple shapes (own shirt colours), a striped pitch,
// a goal with a see-through net, blob shadows, an aim line and 60 UI quads. Needs a display
// (run under xvfb-run); reports draw calls and heap allocations made while rendering.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> g_allocations{0};
}

// Counting replacements of the global allocator; GCC cannot see that they pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace mw;

void Part(Transform& parent, const char* name, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat,
          glm::vec3 pos, glm::vec3 scale) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(pos);
    go.transform().SetLocalScale(scale);
    go.AddComponent<MeshRenderer>(mesh, mat);
}

void BuildScene(DrawList2D& ui) {
    GameObject& camGo = GameObject::Create("Camera");
    camGo.SetTag("MainCamera");
    camGo.AddComponent<Camera>();
    camGo.transform().SetPosition({0, 12, -30});
    camGo.transform().LookAt({0, 0, 0});

    auto grass = Material::Create("Grass");
    Image stripes(64, 64, Color::Hex(0x2E8B3A));
    for (int i = 0; i < 64; i += 16) stripes.FillRect(0, i, 64, 8, Color::Hex(0x3A9C45));
    grass->SetMainTexture(Texture::Create(std::move(stripes), TextureFilter::Mipmapped, TextureWrap::Repeat));
    GameObject& pitch = GameObject::Create("Pitch");
    pitch.AddComponent<MeshRenderer>(Mesh::Plane(), grass);
    pitch.transform().SetLocalScale({7, 1, 10});

    auto white = Material::Create("Lines");
    for (int i = 0; i < 5; ++i) Part(pitch.transform(), "Line", Mesh::Box(), white, {0, 0.01f, -4 + i * 2.0f}, {0.9f, 0.002f, 0.01f});

    GameObject& goal = GameObject::Create("Goal");
    goal.transform().SetPosition({0, 0, 20});
    Part(goal.transform(), "Post", Mesh::Cylinder(), white, {-3.6f, 1.2f, 0}, {0.12f, 1.2f, 0.12f});
    Part(goal.transform(), "Post", Mesh::Cylinder(), white, {3.6f, 1.2f, 0}, {0.12f, 1.2f, 0.12f});
    Part(goal.transform(), "Bar", Mesh::Box(), white, {0, 2.4f, 0}, {7.3f, 0.12f, 0.12f});
    auto net = Material::Create("Net", RenderMode::Transparent);
    net->SetColor(Color(1, 1, 1, 0.35f));
    net->doubleSided = true;
    Part(goal.transform(), "Net", Mesh::Quad(), net, {0, 1.2f, 1.5f}, {7.2f, 2.4f, 1});

    auto skin = Material::Create("Skin");
    skin->SetColor(Color::Hex(0xE0B090));
    auto shorts = Material::Create("Shorts");
    shorts->SetColor(Color::White());
    auto shirt = Material::Create("Shirt");
    for (int i = 0; i < 30; ++i) {
        GameObject& p = GameObject::Create("Footballer");
        p.transform().SetPosition({-12 + (i % 6) * 5.0f, 0, -15 + (i / 6) * 7.0f});
        Transform& t = p.transform();
        Part(t, "Torso", Mesh::Box(), shirt, {0, 1.25f, 0}, {0.5f, 0.6f, 0.3f});
        Part(t, "Head", Mesh::Sphere(), skin, {0, 1.8f, 0}, {0.3f, 0.3f, 0.3f});
        Part(t, "ArmL", Mesh::Capsule(), shirt, {-0.33f, 1.25f, 0}, {0.14f, 0.28f, 0.14f});
        Part(t, "ArmR", Mesh::Capsule(), shirt, {0.33f, 1.25f, 0}, {0.14f, 0.28f, 0.14f});
        Part(t, "Shorts", Mesh::Box(), shorts, {0, 0.85f, 0}, {0.5f, 0.25f, 0.3f});
        Part(t, "LegL", Mesh::Capsule(), skin, {-0.13f, 0.4f, 0}, {0.16f, 0.3f, 0.16f});
        Part(t, "LegR", Mesh::Capsule(), skin, {0.13f, 0.4f, 0}, {0.16f, 0.3f, 0.16f});
        // Each team's shirt is its own colour: instances on the shirt parts.
        for (MeshRenderer* r : p.GetComponentsInChildren<MeshRenderer>())
            if (r->sharedMaterial() == shirt) r->material().SetColor(i < 15 ? Color::Red() : Color::Blue());
        p.AddComponent<BlobShadow>();
    }
    GameObject& lineGo = GameObject::Create("Aim");
    LineRenderer& line = lineGo.AddComponent<LineRenderer>();
    line.SetPosition(0, {0, 0.1f, -10});
    line.SetPosition(1, {3, 0.1f, 0});

    // 60 UI quads: panels, rows and a few text runs on the glyph atlas.
    for (int i = 0; i < 50; ++i) ui.AddQuad({10.0f + (i % 5) * 100, 10.0f + (i / 5) * 40, 90, 30}, Color::Hex(0x10204A));
    TextStyle style;
    style.size = 20;
    Font::Get(FontStyle::Bold).Layout("Galatasaray", {20, 500, 400, 40}, style).AppendTo(ui);
    Renderer::Get().AddOverlay(ui);
}

void BM_RenderFrame(benchmark::State& state) {
    if (!DisplayAvailable()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    std::string error;
    auto window = GLWindow::Create(540, 1170, false, "bench", &error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    Screen::SetSize(540, 1170);
    Engine engine;
    HeadlessDriver driver(engine);
    DrawList2D ui;
    BuildScene(ui);
    driver.Step(1);
    for (int i = 0; i < 3; ++i) engine.Render();  // warm up: uploads and scratch capacity
    glFinish();
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        engine.Render();
        allocations += g_allocations.load() - before;
        glFinish();
    }
    const auto& s = Renderer::Get().stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["mesh_renderers"] = static_cast<double>(Renderer::Get().meshRenderers().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Renderer::Get().RemoveOverlay(ui);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
