// One match frame: 30 animated footballers in two kits, a striped pitch,
// a goal with a see-through net, blob shadows, an aim line and 60 UI widgets on a canvas
// (buttons, texts, images, sliders). Needs a display (run under xvfb-run); reports draw calls
// and heap allocations per frame, for the renderer alone and for the whole frame.
#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/platform/Window.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiFactory.h"
#include "game/art/FootballerArt.h"

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace {

using namespace mw;

void Part(Transform& parent, const char* name, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat,
          glm::vec3 pos, glm::vec3 scale) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(pos);
    go.transform().SetLocalScale(scale);
    go.AddComponent<MeshRenderer>(mesh, mat);
}

void BuildScene() {
    GameObject& camGo = GameObject::Create("Camera");
    camGo.SetTag("MainCamera");
    camGo.AddComponent<Camera>();
    camGo.transform().SetPosition({0, 12, -30});
    camGo.transform().LookAt({0, 0, 0});

    auto grass = Material::Create("Grass");
    PixelBuffer stripes(64, 64, Color::Hex(0x2E8B3A));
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

    // Two teams of fifteen in their kits, every part of every player drawn from shared meshes.
    static const KitRecipe home{KitPattern::stripes, Color::Red(), Color::White()};
    static const KitRecipe away{KitPattern::hoops, Color::Blue(), Color::White()};
    for (int i = 0; i < 30; ++i) {
        FootballerLook look;
        look.kit = i < 15 ? &home : &away;
        GameObject& p = FootballerArt::Create("Footballer", nullptr, look);
        p.transform().SetPosition({-12 + (i % 6) * 5.0f, 0, -15 + (i / 6) * 7.0f});
        p.GetComponent<Animator>()->SetBool("run", i % 2 == 0);
    }
    GameObject& lineGo = GameObject::Create("Aim");
    LineRenderer& line = lineGo.AddComponent<LineRenderer>();
    line.SetPosition(0, {0, 0.1f, -10});
    line.SetPosition(1, {3, 0.1f, 0});

    // 60 UI widgets over the view, as a match screen has them: 20 buttons with labels, 20
    // texts, 14 images and 6 sliders on a navy panel.
    using namespace mw::ui;
    Canvas& canvas = CreateCanvas("HUD");
    Panel& panel = CreatePanel(&canvas.transform(), "Feed");
    panel.rectTransform().Stretch(40, 1500, 40, 40);
    for (int i = 0; i < 20; ++i) {
        Button& b = CreateButton(&canvas.transform(), i % 2 ? "Galatasaray" : "Fenerbahçe");
        static_cast<RectTransform&>(b.transform()).Place({0, 0}, {40.0f + (i % 4) * 255.0f, 40.0f + (i / 4) * 120.0f}, {240, 100});
    }
    for (int i = 0; i < 20; ++i) {
        Text& t = CreateText(&panel.rectTransform(), "Tor! Müller " + std::to_string(i) + "'", 36.0f);
        t.rectTransform().Place({0, 0}, {20.0f + (i % 2) * 500.0f, 20.0f + (i / 2) * 60.0f}, {480, 56});
    }
    for (int i = 0; i < 14; ++i) {
        ui::Image& img = CreateImage(&canvas.transform(), "Crest");
        img.rectTransform().Place({1, 0}, {-40.0f - (i % 2) * 110.0f, 700.0f + (i / 2) * 110.0f}, {100, 100});
        img.SetColor(i % 2 ? Color::Red() : Color::Yellow());
        img.SetCornerRadius(50);
    }
    for (int i = 0; i < 6; ++i) {
        Slider& sl = CreateSlider(&canvas.transform());
        static_cast<RectTransform&>(sl.transform()).Place({0, 0}, {40.0f, 700.0f + i * 90.0f}, {600, 40});
        sl.SetValue(0.15f * static_cast<float>(i + 1));
    }
}

// Opens the hidden window and builds the scene; false (with the benchmark skipped) without a display.
struct Fixture {
    std::unique_ptr<GLWindow> window;
    std::unique_ptr<Engine> engine;
    bool Open(benchmark::State& state) {
        if (!DisplayAvailable()) {
            state.SkipWithError("no display (run under xvfb-run)");
            return false;
        }
        std::string error;
        window = GLWindow::Create(540, 1170, false, "bench", &error);
        if (!window) {
            state.SkipWithError(error.c_str());
            return false;
        }
        Screen::SetSize(540, 1170);
        engine = std::make_unique<Engine>();
        BuildScene();
        for (int i = 0; i < 3; ++i) {  // warm up: uploads, glyphs and scratch capacity
            engine->Frame(1.0 / 60.0);
            engine->Render();
        }
        glFinish();
        return true;
    }
    ~Fixture() {
        engine.reset();
        window.reset();
    }
};

void Report(benchmark::State& state, long long allocations) {
    const auto& s = Renderer::Get().stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = s.triangles;
    state.counters["mesh_renderers"] = static_cast<double>(Renderer::Get().meshRenderers().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// The renderer's share: culling, sorting, batching and GL submission, up to the finished image.
void BM_RenderFrame(benchmark::State& state) {
    Fixture f;
    if (!f.Open(state)) return;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = benchalloc::Allocations();
        f.engine->Render();
        allocations += benchalloc::Allocations() - before;
        glFinish();
    }
    Report(state, allocations);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole frame as the window loop runs it: the engine's frame (UI layout and draw list
// included) and the render.
void BM_WholeFrame(benchmark::State& state) {
    Fixture f;
    if (!f.Open(state)) return;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = benchalloc::Allocations();
        f.engine->Frame(1.0 / 60.0);
        f.engine->Render();
        allocations += benchalloc::Allocations() - before;
        glFinish();
    }
    Report(state, allocations);
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole frame in which one text changes, as the match clock's minute does: what goes to the
// GPU of the overlay list (only the edited vertices) against the list's whole size.
void BM_ClockTickFrame(benchmark::State& state) {
    Fixture f;
    if (!f.Open(state)) return;
    ui::Text& clock = ui::CreateText(&GameObject::Find("HUD")->transform(), "10'", 36.0f);
    clock.rectTransform().Place({0, 0}, {900, 40}, {120, 56});
    f.engine->Frame(1.0 / 60.0);
    f.engine->Render();
    long long allocations = 0;
    size_t uploaded = 0;
    int minute = 0;
    std::string shown;
    for (auto _ : state) {
        const long long before = benchalloc::Allocations();
        shown.clear();
        shown += static_cast<char>('1' + minute / 10 % 8);  // always two digits: the counts stay
        shown += static_cast<char>('0' + minute % 10);
        shown += '\'';
        ++minute;
        clock.SetText(shown);
        f.engine->Frame(1.0 / 60.0);
        f.engine->Render();
        allocations += benchalloc::Allocations() - before;
        uploaded += Renderer::Get().stats().uiBytesUploaded;
        glFinish();
    }
    Report(state, allocations);
    const DrawList2D& list = Engine::Get().GetSystem<ui::CanvasSystem>().drawList();
    state.counters["ui_bytes_sent/frame"] = static_cast<double>(uploaded) / static_cast<double>(state.iterations());
    state.counters["ui_list_bytes"] =
        static_cast<double>(list.vertices().size() * sizeof(Vertex2D) + list.indices().size() * sizeof(uint32_t));
}
BENCHMARK(BM_ClockTickFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
