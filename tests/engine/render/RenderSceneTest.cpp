#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/platform/Window.h"

#include "support/LookWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace mw {
namespace {

// Draws into a hidden window (the test command runs these under Xvfb) and reads it back.
class RenderSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!look_.Open(kW, kH, "render test", why, testsupport::LookWindow::Fit::asked)) GTEST_SKIP() << why;
        int w = 0, h = 0;
        look_.DrawableSize(w, h);
        ASSERT_EQ(w, kW);
    }
    void TearDown() override { look_.Close(); }

    PixelBuffer RenderFrame() {
        Engine::Get().Render();
        return Renderer::Get().ReadPixels();
    }

    static void ExpectNear(const Color& got, const Color& want, float tol, const char* what) {
        EXPECT_NEAR(got.r, want.r, tol) << what;
        EXPECT_NEAR(got.g, want.g, tol) << what;
        EXPECT_NEAR(got.b, want.b, tol) << what;
    }

    static constexpr int kW = 240, kH = 320;
    Engine engine_;
    HeadlessDriver driver_{engine_};
    testsupport::LookWindow look_;
};

TEST_F(RenderSceneTest, LitBoxTexturedQuadLineAndTextPanel) {
    GameObject& camGo = GameObject::Create("Camera");
    camGo.SetTag("MainCamera");
    Camera& cam = camGo.AddComponent<Camera>();
    cam.backgroundColor = Color::Hex(0x202040);
    camGo.transform().SetPosition({0, 0, -6});

    // A red box in the middle, turned so three faces show with different light.
    GameObject& boxGo = GameObject::Create("Box");
    auto red = Material::Create("Red");
    red->SetColor(Color::Red());
    boxGo.AddComponent<MeshRenderer>(Mesh::Box(), red);
    boxGo.transform().SetRotation(EulerDegrees({25, 35, 0}));

    // A quad on the left with a two-colour texture: top half yellow, bottom half blue.
    PixelBuffer img(8, 8, Color::Blue());
    img.FillRect(0, 0, 8, 4, Color::Yellow());
    auto tex = Texture::Create(std::move(img), TextureFilter::Nearest);
    auto quadMat = Material::Create("Quad");
    quadMat->lit = false;
    quadMat->SetMainTexture(tex);
    GameObject& quadGo = GameObject::Create("Quad");
    quadGo.AddComponent<MeshRenderer>(Mesh::Quad(), quadMat);
    quadGo.transform().SetPosition({-1.6f, 0, 0});
    quadGo.transform().SetLocalScale({1.0f, 2.0f, 1.0f});

    // A green line across the lower part.
    GameObject& lineGo = GameObject::Create("Line");
    LineRenderer& line = lineGo.AddComponent<LineRenderer>();
    line.SetPosition(0, {-2.5f, -2.2f, 0});
    line.SetPosition(1, {2.5f, -2.2f, 0});
    line.startWidth = line.endWidth = 0.3f;
    line.startColor = line.endColor = Color::Green();

    // A UI panel at the top with Turkish and German text.
    DrawList2D ui;
    ui.AddQuad({10, 10, 220, 50}, Color::Hex(0x10204A));
    TextStyle style;
    style.size = 18;
    style.align = TextAlign::Center;
    style.valign = TextVAlign::Middle;
    style.color = Color::White();
    Font::Get(FontStyle::Bold).Layout("Şükrü Öğüt · Größe", {10, 10, 220, 50}, style).AppendTo(ui);
    Renderer::Get().AddOverlay(ui);

    driver_.Step(1);
    const PixelBuffer frame = look_.Frame("scene", nullptr, testsupport::LookWindow::RenderFolder());
    ASSERT_EQ(frame.width(), kW);

    // Where each thing should land, from the camera's own projection.
    const glm::vec3 boxPx = cam.WorldToScreenPoint({0, 0, 0});
    const glm::vec3 quadTop = cam.WorldToScreenPoint({-1.6f, 0.5f, 0});
    const glm::vec3 quadBottom = cam.WorldToScreenPoint({-1.6f, -0.5f, 0});
    const glm::vec3 linePx = cam.WorldToScreenPoint({0, -2.2f, 0});
    auto at = [&](const glm::vec3& p) { return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)); };

    const Color boxColor = at(boxPx);
    EXPECT_GT(boxColor.r, 0.3f);
    EXPECT_LT(boxColor.g, 0.1f);
    EXPECT_LT(boxColor.b, 0.1f);
    ExpectNear(at(quadTop), Color::Yellow(), 0.05f, "quad top");
    ExpectNear(at(quadBottom), Color::Blue(), 0.05f, "quad bottom");
    ExpectNear(at(linePx), Color::Green(), 0.05f, "line");
    ExpectNear(frame.GetPixel(5, 200), Color::Hex(0x202040), 0.02f, "background");
    ExpectNear(frame.GetPixel(14, 14), Color::Hex(0x10204A), 0.02f, "panel");

    // Light differs across the box's faces: the sun makes some brighter than others.
    float minR = 1, maxR = 0;
    for (int dy = -14; dy <= 14; dy += 7)
        for (int dx = -14; dx <= 14; dx += 7) {
            const Color c = frame.GetPixel(static_cast<int>(boxPx.x) + dx, static_cast<int>(boxPx.y) + dy);
            if (c.r > c.b + 0.2f) minR = std::min(minR, c.r), maxR = std::max(maxR, c.r);
        }
    EXPECT_GT(maxR - minR, 0.1f);

    // The text put white ink in the panel.
    int white = 0;
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 230; ++x)
            if (frame.GetPixel(x, y).r > 0.8f && frame.GetPixel(x, y).b > 0.8f) ++white;
    EXPECT_GT(white, 40);

    // Instancing keeps this to a handful of calls: clear + box + quad + line + two UI batches.
    EXPECT_LE(Renderer::Get().stats().drawCalls, 6);
    Renderer::Get().RemoveOverlay(ui);
}

// A ball flying across the view at 30 units/s, its mesh on a child of the body, drawn on a
// frame half way between two physics steps: it shows where the blended pose is, not where
// the last step left it (0.3 units, many pixels, further on).
TEST_F(RenderSceneTest, AFlyingBallIsDrawnBetweenPhysicsSteps) {
    GameObject& camGo = GameObject::Create("Camera");
    camGo.transform().SetPosition({0, 0, -10});
    Camera& cam = camGo.AddComponent<Camera>();
    cam.backgroundColor = Color::Black();
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({-3, 0, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.3f);
    Rigidbody& rb = ball.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    GameObject& look = GameObject::Create("Look", &ball.transform());
    look.transform().SetLocalScale(glm::vec3(0.6f));
    auto white = Material::Create("White");
    white->lit = false;
    white->SetColor(Color::White());
    look.AddComponent<MeshRenderer>(Mesh::Sphere(), white);
    driver_.Step(2);
    rb.SetVelocity({30, 0, 0});
    // Frames of 1/60 s over steps of 0.02 s: the blend runs 5/6, 4/6, ... and comes to 1/2.
    ASSERT_TRUE(driver_.RunUntil([] {
        const double blend = (Time::time() - Time::fixedTime()) / Time::fixedDeltaTime();
        return std::abs(blend - 0.5) < 0.01 && Time::fixedTime() > 0.05;
    }, 20));

    const PixelBuffer frame = look_.Frame("flying-ball", nullptr, testsupport::LookWindow::RenderFolder());
    glm::vec2 sum{0.0f};
    int lit = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (frame.GetPixel(x, y).r > 0.5f) sum += glm::vec2(x + 0.5f, y + 0.5f), ++lit;
    ASSERT_GT(lit, 20);
    const glm::vec2 centre = sum / static_cast<float>(lit);
    const glm::vec2 drawnAt = glm::vec2(cam.WorldToScreenPoint(ball.transform().renderPosition()));
    const glm::vec2 steppedAt = glm::vec2(cam.WorldToScreenPoint(ball.transform().position()));
    EXPECT_NEAR(centre.x, drawnAt.x, 1.0f);
    EXPECT_NEAR(centre.y, drawnAt.y, 1.0f);
    EXPECT_GT(steppedAt.x - centre.x, 4.0f) << "the last step has already taken the ball further";
}

TEST_F(RenderSceneTest, HigherDepthCameraDrawsOverTheOtherAndDisabledCamerasDrawNothing) {
    GameObject& a = GameObject::Create("Scene camera");
    Camera& sceneCam = a.AddComponent<Camera>();
    sceneCam.backgroundColor = Color::Red();
    GameObject& b = GameObject::Create("View camera");
    Camera& overCam = b.AddComponent<Camera>();
    overCam.depth = 1;
    overCam.backgroundColor = Color::Blue();
    overCam.rect = {0.5f, 0, 0.5f, 1};  // right half only
    driver_.Step(1);

    PixelBuffer frame = RenderFrame();
    ExpectNear(frame.GetPixel(20, 100), Color::Red(), 0.02f, "left half: scene camera");
    ExpectNear(frame.GetPixel(200, 100), Color::Blue(), 0.02f, "right half: the camera drawn later");

    overCam.SetEnabled(false);
    driver_.Step(1);
    frame = RenderFrame();
    ExpectNear(frame.GetPixel(200, 100), Color::Red(), 0.02f, "switched off");
}

TEST_F(RenderSceneTest, TransparentMaterialBlendsOverOpaque) {
    GameObject& camGo = GameObject::Create("Camera");
    Camera& cam = camGo.AddComponent<Camera>();
    cam.backgroundColor = Color::Black();
    camGo.transform().SetPosition({0, 0, -5});
    auto white = Material::Create("White");
    white->lit = false;
    GameObject& wall = GameObject::Create("Wall");
    wall.AddComponent<MeshRenderer>(Mesh::Quad(), white);
    wall.transform().SetPosition({0, 0, 1});
    wall.transform().SetLocalScale({3, 3, 1});
    auto net = Material::Create("Net", RenderMode::Transparent);
    net->lit = false;
    net->SetColor(Color(0, 0, 0, 0.5f));
    GameObject& netGo = GameObject::Create("Net");
    netGo.AddComponent<MeshRenderer>(Mesh::Quad(), net);
    netGo.transform().SetLocalScale({3, 3, 1});
    driver_.Step(1);
    const PixelBuffer frame = RenderFrame();
    const glm::vec3 mid = cam.WorldToScreenPoint({0, 0, 0});
    ExpectNear(frame.GetPixel(static_cast<int>(mid.x), static_cast<int>(mid.y)), Color(0.5f, 0.5f, 0.5f), 0.03f, "half see-through");
}

TEST_F(RenderSceneTest, SpritesOfTheTwoDimensionalViewShowOnlyThroughItsCamera) {
    auto sprite = [](const Color& c) {
        return Sprite::Create(Texture::Create(PixelBuffer(16, 16, c), TextureFilter::Nearest), 16);  // one unit square
    };
    GameObject& worldCam = GameObject::Create("Camera");
    Camera& cam = worldCam.AddComponent<Camera>();
    cam.backgroundColor = Color::Black();
    worldCam.transform().SetPosition({0, 0, -5});
    // A world sprite, and sprites on the 2D view's layer.
    GameObject& red = GameObject::Create("WorldSprite");
    red.AddComponent<SpriteRenderer>().sprite = sprite(Color::Red());
    red.transform().SetPosition({-1, 0, 0});
    GameObject& hidden = GameObject::Create("ViewSprite");
    SpriteRenderer& hiddenSr = hidden.AddComponent<SpriteRenderer>();
    hiddenSr.sprite = sprite(Color::Blue());
    hiddenSr.layer = Layers::kView2D;
    hidden.transform().SetPosition({1, 0, 0});
    GameObject& other = GameObject::Create("ViewSprite2");
    SpriteRenderer& otherSr = other.AddComponent<SpriteRenderer>();
    otherSr.sprite = sprite(Color::Blue());
    otherSr.layer = Layers::kView2D;
    other.transform().SetPosition({-1, 1.2f, 0});

    // The 2D view: its own orthographic camera over the right half, seeing only its layer.
    GameObject& viewCam = GameObject::Create("Camera2D");
    Camera& view = viewCam.AddComponent<Camera>();
    view.orthographic = true;
    view.orthographicSize = 2;
    view.depth = 1;
    view.clearFlags = CameraClearFlags::SolidColor;
    view.backgroundColor = Color::White();
    view.cullingMask = Layers::Bit(Layers::kView2D);
    view.rect = {0.5f, 0, 0.5f, 1};
    viewCam.transform().SetPosition({1, 0, -10});
    driver_.Step(1);
    const PixelBuffer frame = RenderFrame();
    auto at = [&](const Camera& c, glm::vec3 p) {
        const glm::vec3 s = c.WorldToScreenPoint(p);
        return frame.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    ExpectNear(at(cam, {-1, 0, 0}), Color::Red(), 0.05f, "world sprite");
    ExpectNear(at(view, {1, 0, 0}), Color::Blue(), 0.05f, "2D view sprite through its camera");
    ExpectNear(at(view, {1, 1.5f, 0}), Color::White(), 0.05f, "2D view background");
    // A 2D-view sprite in front of the world camera only (above the red one) is not drawn by it.
    ExpectNear(at(cam, {-1, 1.2f, 0}), Color::Black(), 0.05f, "not seen by the world camera");
}

TEST_F(RenderSceneTest, TextureScaleAndOffsetTileTheMainTexture) {
    GameObject& camGo = GameObject::Create("Camera");
    Camera& cam = camGo.AddComponent<Camera>();
    camGo.transform().SetPosition({0, 0, -5});
    // Left half red, right half blue, repeated twice across the quad.
    PixelBuffer img(4, 1, Color::Red());
    img.FillRect(2, 0, 2, 1, Color::Blue());
    auto stripes = Material::Create("Stripes");
    stripes->lit = false;
    stripes->SetMainTexture(Texture::Create(std::move(img), TextureFilter::Nearest, TextureWrap::Repeat));
    stripes->mainTextureScale = {2, 1};
    GameObject& quadGo = GameObject::Create("Quad");
    MeshRenderer& quad = quadGo.AddComponent<MeshRenderer>(Mesh::Quad(), stripes);
    quadGo.transform().SetLocalScale({4, 2, 1});
    // A second quad above with the same texture moved by half a picture: blue first.
    GameObject& shiftedGo = GameObject::Create("Shifted");
    shiftedGo.AddComponent<MeshRenderer>(Mesh::Quad(), stripes);
    shiftedGo.GetComponent<MeshRenderer>()->material().mainTextureOffset = {0.5f, 0};
    shiftedGo.transform().SetPosition({0, 1.6f, 0});
    shiftedGo.transform().SetLocalScale({4, 1, 1});
    EXPECT_EQ(quad.sharedMaterial()->mainTextureOffset, glm::vec2(0.0f));  // the instance was copied
    driver_.Step(1);
    const PixelBuffer frame = RenderFrame();
    auto at = [&](float x, float y) {
        const glm::vec3 p = cam.WorldToScreenPoint({x, y, 0});
        return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const char* names[] = {"first eighth", "second", "third", "fourth"};
    for (int i = 0; i < 4; ++i) {
        const float x = -2.0f + 0.5f + static_cast<float>(i);  // centres of the four stripes
        ExpectNear(at(x, 0), i % 2 ? Color::Blue() : Color::Red(), 0.05f, names[i]);
        ExpectNear(at(x, 1.6f), i % 2 ? Color::Red() : Color::Blue(), 0.05f, names[i]);
    }
}

}  // namespace
}  // namespace mw
