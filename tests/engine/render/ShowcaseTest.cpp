// A whole screen through the real canvas and widgets over a lit 3D scene, at the default window
// size: the seven languages' texts, a button, a slider, a field, a list and a joystick over a
// pitch with shapes, shadows, a line, a sprite and a burst. The PNG is kept for a look.
#include "support/LookWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mw {
namespace {

using namespace mw::ui;

// Builds a 3D world and a canvas of widgets, runs some frames, then samples pixels of the drawn
// picture to check what reached the screen. BuildWorld leaves its objects in the scene and returns
// nothing, while BuildUi hands back pointers to the widgets whose rects tell the test where to
// look. The first picture shows world and widgets together; the second is taken with the canvas
// switched off. Camera::main() ties the world to the picture by turning world points into pixel
// positions.
constexpr int kW = 540, kH = 1170;

// BuildUi and Ui::lines both count on seven entries, so a new language means changing those counts
// and the panel's room too. Each line but the English one has letters outside ASCII.
const char* const kLines[] = {
    "English: Kick-off! Goal!",
    "Italiano: Perché è città",
    "Português: Ação, três gols",
    "Türkçe: Şükrü, Ilgaz, İğdır, çağ",
    "Deutsch: Größe, Straße, Tor",
    "Español: Niño, señor, ¡gol!",
    "Français: Été, très, garçon",
};

class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // A skip here keeps the test body from running, but googletest still calls TearDown, so
        // Close also follows an Open that failed.
        if (!look_.Open(kW, kH, "showcase", why)) GTEST_SKIP() << why;
    }
    void TearDown() override { look_.Close(); }

    // The driver holds on to this engine, so the engine must be declared first: members are built
    // in this order and destroyed in reverse.
    Engine engine_;
    HeadlessDriver driver_{engine_};
    testsupport::LookWindow look_;
};

void BuildWorld() {
    GameObject& camGo = GameObject::Create("Camera");
    camGo.SetTag("MainCamera");
    Camera& cam = camGo.AddComponent<Camera>();
    cam.backgroundColor = Color::Hex(0x7EB6E8);
    camGo.transform().SetPosition({0, 5, -9});
    camGo.transform().LookAt({0, 0.5f, 2});

    GameObject& sunGo = GameObject::Create("Sun");
    sunGo.AddComponent<Light>();
    sunGo.transform().SetRotation(EulerDegrees({50, -30, 0}));

    mw::PixelBuffer stripes(64, 64, Color::Hex(0x2E8B3A));
    // Four bands, at rows 0, 16, 32 and 48, each 8 rows high, leave equal bands of the darker
    // green between them, so the picture repeats without a seam.
    for (int i = 0; i < 64; i += 16) stripes.FillRect(0, i, 64, 8, Color::Hex(0x3A9C45));
    auto grass = Material::Create("Grass");
    grass->SetMainTexture(Texture::Create(std::move(stripes), TextureFilter::Mipmapped, TextureWrap::Repeat));
    GameObject& pitch = GameObject::Create("Pitch");
    pitch.AddComponent<MeshRenderer>(Mesh::Plane(), grass);
    pitch.transform().SetLocalScale({2, 1, 3});

    struct Shape {
        const std::shared_ptr<Mesh>& mesh;
        glm::vec3 position;
        Color color;
    };
    const Shape shapes[] = {{Mesh::Box(), {-3, 0.5f, 2}, Color::Red()},
                            {Mesh::Sphere(), {-1.5f, 0.5f, 2}, Color::White()},
                            {Mesh::Capsule(), {0, 1, 2}, Color::Hex(0x1E4FD8)},
                            {Mesh::Cylinder(), {1.5f, 1, 2}, Color::Yellow()},
                            {Mesh::Cone(), {3, 0, 2}, Color::Hex(0xFF7A00)}};
    for (const Shape& s : shapes) {
        GameObject& go = GameObject::Create("Shape");
        // Each shape gets a material of its own, so setting the colour of one leaves the others as
        // they are.
        go.AddComponent<MeshRenderer>(s.mesh, Material::Create("Shape")).material().SetColor(s.color);
        go.transform().SetPosition(s.position);
        BlobShadow& shadow = go.AddComponent<BlobShadow>();
        shadow.radius = 0.7f;
    }

    // The goal's net: see-through, both sides.
    auto net = Material::Create("Net", RenderMode::Transparent);
    net->SetColor(Color(1, 1, 1, 0.35f));
    net->doubleSided = true;
    GameObject& netGo = GameObject::Create("Net");
    netGo.AddComponent<MeshRenderer>(Mesh::Quad(), net);
    netGo.transform().SetPosition({0, 1.2f, 6});
    netGo.transform().SetLocalScale({7, 2.4f, 1});

    GameObject& lineGo = GameObject::Create("Aim");
    LineRenderer& line = lineGo.AddComponent<LineRenderer>();
    // Both ends lie 0.05 above the ground at y 0, so the line does not fight the grass for the
    // same depth.
    line.SetPosition(0, {0, 0.05f, -3});
    line.SetPosition(1, {2, 0.05f, 4});
    line.startWidth = 0.25f;
    line.endWidth = 0.05f;
    line.startColor = Color::Yellow();
    line.endColor = Color::Yellow().WithAlpha(0.2f);

    mw::PixelBuffer dot(32, 32);
    dot.FillCircle(16, 16, 15, Color::White());
    // Painted second, over the white disc, which leaves a white ring around a black core.
    dot.FillCircle(16, 16, 7, Color::Black());
    GameObject& spriteGo = GameObject::Create("Sprite");
    spriteGo.AddComponent<SpriteRenderer>().sprite = Sprite::Create(Texture::Create(std::move(dot)), 32);
    spriteGo.transform().SetPosition({-2.5f, 2.5f, 3});

    GameObject& burstGo = GameObject::Create("Burst");
    burstGo.transform().SetPosition({2.5f, 2.0f, 3});
    ParticleSystem& burst = burstGo.AddComponent<ParticleSystem>();
    burst.randomHue = true;
    burst.palette = {Color::Red(), Color::Yellow(), Color::White()};
    burst.gravityModifier = 0.2f;
    // Play comes last, so the burst starts with the palette and gravity set above.
    burst.Play();
}

// Borrowed pointers to what the test checks: the widgets belong to the scene, so use them only
// while their objects live.
struct Ui {
    Canvas* canvas;
    Button* button;
    Slider* slider;
    Text* lines[7];
};

Ui BuildUi() {
    Ui ui{};
    Canvas& canvas = CreateCanvas();
    ui.canvas = &canvas;
    Panel& panel = CreatePanel(&canvas.transform(), "Languages");
    panel.rectTransform().Stretch(40, 40, 40, 1540);
    for (int i = 0; i < 7; ++i) {
        Text& t = CreateText(&panel.rectTransform(), kLines[i], 50.0f);
        t.rectTransform().SetAnchors({0, 0}, {1, 0});
        t.rectTransform().SetPivot({0.5f, 0});
        t.rectTransform().SetOffsetMin({30, 30.0f + i * 100.0f});
        t.rectTransform().SetOffsetMax({-30, 30.0f + i * 100.0f + 90});
        t.SetAlignment(TextAlign::Left);
        t.SetBold(i % 2 == 0);
        ui.lines[i] = &t;
    }
    ui.button = &CreateButton(&canvas.transform(), "Yeni Kariyer · Neue Karriere · Nouvelle carrière");
    // Places and sizes are in canvas units, not pixels: this button is 900 wide on a frame of 540
    // pixels. The long label has to shrink to fit it.
    static_cast<RectTransform&>(ui.button->transform()).Place({0.5f, 0}, {0, 860}, {900, 160});
    ui.slider = &CreateSlider(&canvas.transform());
    static_cast<RectTransform&>(ui.slider->transform()).Place({0.5f, 0}, {0, 1060}, {900, 56});
    ui.slider->SetValue(0.6f);
    InputField& field = CreateInputField(&canvas.transform(), "Menajer adı");
    static_cast<RectTransform&>(field.transform()).Place({0.5f, 0}, {0, 1160}, {900, 130});
    field.SetText("Çağrı Öztürk");
    Joystick& stick = CreateJoystick(&canvas.transform());
    static_cast<RectTransform&>(stick.transform()).Place({0, 1}, {60, -60}, {360, 360});
    ScrollList& list = CreateScrollList(&canvas.transform());
    static_cast<RectTransform&>(list.transform()).Place({1, 1}, {-60, -60}, {520, 500});
    // Makes one row under the given parent and returns its rect; it is set before the AddRow calls
    // below. Best fit may shrink the text from 34 down to 16.
    list.rowTemplate = [](Transform* parent) -> RectTransform& {
        Text& t = CreateText(parent, "Fenerbahçe  3 - 1  Beşiktaş", 34.0f);
        t.rectTransform().SetSizeDelta({0, 70});
        t.SetBestFit(true, 16.0f);
        return t.rectTransform();
    };
    // Ten rows of 70 come to 700, more than the list's height of 500, so the rows overflow it.
    for (int i = 0; i < 10; ++i) list.AddRow();
    return ui;
}

TEST_F(ShowcaseTest, WidgetsAndTextsOfEveryLanguageOverTheLitScene) {
    BuildWorld();
    const Ui ui = BuildUi();
    // The rects, layouts and pixels read below are those these frames leave behind.
    driver_.Step(12);
    const mw::PixelBuffer frame = look_.Frame("showcase", nullptr, testsupport::LookWindow::RenderFolder());
    // An assert, not an expect: the pixel positions below mean nothing in a frame of another
    // width.
    ASSERT_EQ(frame.width(), kW);

    // Every language's line fits its box and puts white ink in it.
    for (Text* t : ui.lines) {
        const TextLayout& l = t->layout();
        EXPECT_TRUE(l.fits) << t->text();
        const Rect r = t->rectTransform().rect();
        int ink = 0;
        // After layout, rect() is used directly as frame pixels, with y growing downwards.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
                const Color c = frame.GetPixel(x, y);
                // Adds one for each near-white pixel. The sky cannot count as ink: its red is 0x7E
                // of 255, about 0.49.
                ink += c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
            }
        EXPECT_GT(ink, 150) << t->text();
    }

    // The button's face is its navy just inside its left edge (left of the label); its label
    // shrank to fit.
    const Rect b = static_cast<RectTransform&>(ui.button->transform()).rect();
    const Color face = frame.GetPixel(static_cast<int>(b.x + 6), static_cast<int>(b.y + b.h * 0.5f));
    EXPECT_NEAR(face.r, UiTheme::kButton.r, 0.03f);
    EXPECT_NEAR(face.b, UiTheme::kButton.b, 0.03f);
    EXPECT_TRUE(ButtonLabel(*ui.button)->layout().fits);

    // The slider is filled to 60 %: fill colour before that point, the back after it.
    const Rect s = static_cast<RectTransform&>(ui.slider->transform()).rect();
    const int sy = static_cast<int>(s.y + s.h * 0.5f);
    // The two samples, at 50 % and 75 % of the width, stand on either side of the 60 % mark and
    // well clear of it.
    const Color filled = frame.GetPixel(static_cast<int>(s.x + s.w * 0.5f), sy);
    const Color empty = frame.GetPixel(static_cast<int>(s.x + s.w * 0.75f), sy);
    EXPECT_NEAR(filled.b, UiTheme::kSliderFill.b, 0.03f);
    EXPECT_NEAR(empty.b, UiTheme::kSliderBack.b, 0.03f);

    // The red box is lit and seen where the camera puts it; the sky is behind the scene.
    const glm::vec3 box = Camera::main()->WorldToScreenPoint({-3, 0.5f, 1.5f});
    const Color red = frame.GetPixel(static_cast<int>(box.x), static_cast<int>(box.y));
    EXPECT_GT(red.r, 0.4f);
    EXPECT_LT(red.g, 0.2f);
    // Read before the second picture is drawn, so the count belongs to the frame with the widgets
    // in it.
    const Renderer::Stats& stats = Renderer::Get().stats();
    EXPECT_LT(stats.drawCalls, 60);

    // The world alone: blob shadows darken the grass under the shapes.
    ui.canvas->gameObject().SetActive(false);
    driver_.Step(1);
    const mw::PixelBuffer world = look_.Frame("showcase-world", nullptr, testsupport::LookWindow::RenderFolder());
    const Camera& cam = *Camera::main();
    auto at = [&](glm::vec3 p) {
        const glm::vec3 s = cam.WorldToScreenPoint(p);
        return world.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // Both points lie on the ground in front of the sphere at x -1.5, z 2. The first is 0.3 from
    // its centre, inside the shadow radius of 0.7; the second is 1.2 away, outside it. The camera
    // looks down from the front, so the sphere hides neither.
    const Color shadow = at({-1.5f, 0.0f, 1.7f}), grass = at({-1.5f, 0.0f, 0.8f});
    EXPECT_LT(shadow.g, grass.g - 0.05f);
}

}  // namespace
}  // namespace mw
