// The look of a finishing scene at the phone's size: the pitch, a goal, footballers in every kit
// pattern and a diving keeper seen from behind the penalty spot. The PNG is kept
// (matchweek-render/match-look.png in the temporary folder) for a look.
#include "game/art/BallArt.h"
#include "game/art/FootballerArt.h"
#include "game/art/GoalArt.h"
#include "game/art/PitchArt.h"

#include "support/LookWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mw;

namespace {

constexpr int kW = 540, kH = 1170;

class MatchLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        if (!look_.Open(kW, kH, "look", why)) GTEST_SKIP() << why;
    }
    void TearDown() override { look_.Close(); }
    PixelBuffer Shoot(const char* name) { return look_.Frame(name, nullptr, testsupport::LookWindow::RenderFolder()); }

    Engine engine_;
    HeadlessDriver driver_{engine_};
    testsupport::LookWindow look_;
};

float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

TEST_F(MatchLookTest, ShotFromBehindThePenaltySpot) {
    // The goal line at z = 0, the pitch running towards -z; the spot 11 out.
    GameObject& camGo = GameObject::Create("Camera");
    camGo.SetTag("MainCamera");
    Camera& cam = camGo.AddComponent<Camera>();
    cam.backgroundColor = PitchArt::kSky;
    cam.fieldOfView = 50.0f;
    camGo.transform().SetPosition({0, 3.2f, -19.5f});
    camGo.transform().LookAt({0, 1.3f, 0});

    PitchLayout pitch;
    const PitchArt::Objects ground = PitchArt::Create(nullptr, pitch);
    GoalLayout goalLayout;
    const GoalArt::Objects goal = GoalArt::Create(nullptr, goalLayout);
    ASSERT_TRUE(ground.grass && ground.boards && ground.stands);
    ASSERT_TRUE(goal.postLeft && goal.postRight && goal.crossbar && goal.net);

    const KitRecipe kits[] = {{KitPattern::plain, Color::Hex(0x6cabdd), Color::White()},
                              {KitPattern::stripes, Color::Hex(0xd81e05), Color::White()},
                              {KitPattern::hoops, Color::Hex(0x0a7a3c), Color::White()},
                              {KitPattern::halves, Color::Hex(0x1e4fd8), Color::Hex(0xf2c300)},
                              {KitPattern::sash, Color::White(), Color::Hex(0xd81e05)}};
    const glm::vec3 spots[] = {{-2.3f, 0, -9.5f}, {1.9f, 0, -7.0f}, {-1.2f, 0, -4.0f}, {2.8f, 0, -2.5f}, {0.9f, 0, -13.0f}};
    const float yaw[] = {150, 200, 170, 220, 20};
    std::vector<GameObject*> players;
    for (size_t i = 0; i < std::size(kits); ++i) {
        FootballerLook look;
        look.kit = &kits[i];
        look.shorts = i % 2 ? Color::White() : Color::Hex(0x1b2a4a);
        look.socks = i == 4 ? Color::Hex(0xd81e05) : Color::White();
        look.skin = i == 2 ? Color::Hex(0x8d5524) : i == 3 ? Color::Hex(0xc68642) : Color::Hex(0xe8b894);
        look.hair = i == 1 ? Color::Hex(0xd9a441) : Color::Hex(0x2a1a10);
        GameObject& p = FootballerArt::Create("Footballer", nullptr, look);
        p.transform().SetPosition(spots[i]);
        p.transform().SetRotation(EulerDegrees({0, yaw[i], 0}));
        if (i == 1 || i == 3) p.GetComponent<Animator>()->SetBool("run", true);
        players.push_back(&p);
    }
    FootballerLook keeperLook;
    keeperLook.keeper = true;
    keeperLook.shirtColor = Color::Hex(0xf2e600);
    keeperLook.shorts = Color::Hex(0x1a1a1a);
    keeperLook.socks = Color::Hex(0xf2e600);
    GameObject& keeper = FootballerArt::Create("Keeper", nullptr, keeperLook);
    keeper.transform().SetPosition({0, 0, -0.6f});
    keeper.transform().SetRotation(EulerDegrees({0, -180, 0}));

    GameObject& ball = BallArt::Create("Ball", nullptr, 0.24f);
    ball.transform().SetPosition({0, 0.12f, -11.0f});

    driver_.Step(10);
    keeper.GetComponent<Animator>()->SetTrigger("sag");
    driver_.RunFor(0.42);
    const PixelBuffer frame = Shoot("match-look");

    auto at = [&](glm::vec3 p) {
        const glm::vec3 s = cam.WorldToScreenPoint(p);
        return frame.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // Posts and bar are white.
    for (glm::vec3 p : {glm::vec3(-3.72f, 1.0f, 0), glm::vec3(3.72f, 1.0f, 0), glm::vec3(-2.0f, 2.5f, 0)}) {
        const Color c = at(p);
        EXPECT_GT(Luma(c), 0.75f) << p.x << "," << p.y;
    }
    // The lines are white on the grass: the six-yard line.
    EXPECT_GT(Luma(at({-2.6f, 0, -5.5f})), 0.7f);
    EXPECT_GT(Luma(at({1.5f, 0, -5.5f})), 0.7f);
    // The mown bands alternate light and dark across the pitch.
    const Color bandA = at({-1.2f, 0, -13.0f}), bandB = at({-1.2f, 0, -7.9f});
    EXPECT_GT(bandA.g, bandA.r + 0.1f);
    EXPECT_GT(std::abs(Luma(bandA) - Luma(bandB)), 0.03f);
    // The net is see-through: behind it the stands' crowd shows, not a white sheet.
    const Color net = at({-2.5f, 1.2f, 1.9f});
    EXPECT_LT(Luma(net), 0.8f);
    // The keeper has left the middle of his goal towards +x.
    EXPECT_GT(keeper.transform().position().x, 0.4f);
    // A whole scene in few draw calls.
    EXPECT_LT(Renderer::Get().stats().drawCalls, 40);

    // The same from high up the pitch, as a build-up scene looks: the box, the arc and the
    // stands beyond (kept for a look).
    camGo.transform().SetPosition({-9.0f, 11.0f, -36.0f});
    camGo.transform().LookAt({-2.0f, 0, -8.0f});
    const PixelBuffer high = Shoot("match-look-high");
    const glm::vec3 arc = cam.WorldToScreenPoint({-4.575f, 0, -18.924f});  // on the penalty arc
    EXPECT_GT(Luma(high.GetPixel(static_cast<int>(arc.x), static_cast<int>(arc.y))), 0.6f);
}

// Five players in a line, one of each kit pattern, and the keeper, seen up close: each shirt
// shows both its colours where its pattern puts them.
TEST_F(MatchLookTest, EveryKitPatternUpClose) {
    GameObject& camGo = GameObject::Create("Camera");
    Camera& cam = camGo.AddComponent<Camera>();
    cam.backgroundColor = PitchArt::kSky;
    cam.fieldOfView = 40.0f;
    camGo.transform().SetPosition({0, 1.6f, -7.5f});
    camGo.transform().LookAt({0, 1.05f, 0});
    PitchLayout pitch;
    pitch.goalLineZ = 30.0f;
    PitchArt::Create(nullptr, pitch);

    const KitRecipe kits[] = {{KitPattern::plain, Color::Hex(0x6cabdd), Color::White()},
                              {KitPattern::stripes, Color::Hex(0xd81e05), Color::White()},
                              {KitPattern::hoops, Color::Hex(0x0a7a3c), Color::White()},
                              {KitPattern::halves, Color::Hex(0x1e4fd8), Color::Hex(0xf2c300)},
                              {KitPattern::sash, Color::White(), Color::Hex(0xd81e05)}};
    std::vector<GameObject*> players;
    for (size_t i = 0; i < std::size(kits); ++i) {
        FootballerLook look;
        look.kit = &kits[i];
        GameObject& p = FootballerArt::Create("Footballer", nullptr, look);
        const float x = (static_cast<float>(i) - 2.0f) * 0.62f;
        p.transform().SetPosition({x, 0, i % 2 ? 0.3f : 0.0f});
        p.transform().SetRotation(EulerDegrees({0, 180, 0}));  // facing the camera
        players.push_back(&p);
    }
    FootballerLook keeperLook;
    keeperLook.keeper = true;
    keeperLook.shirtColor = Color::Hex(0x222222);
    keeperLook.gloves = Color::Hex(0xb6f000);
    GameObject& keeper = FootballerArt::Create("Keeper", nullptr, keeperLook);
    keeper.transform().SetPosition({0.4f, 0, 4.0f});
    keeper.transform().SetRotation(EulerDegrees({0, 180, 0}));
    driver_.Step(30);
    const PixelBuffer frame = Shoot("kits-close");

    // Sample a column across each torso's front: both colours of the kit appear for every
    // pattern but plain (whose shirt is one colour).
    for (size_t i = 0; i < players.size(); ++i) {
        Transform* spine = players[i]->transform().Find("Hips/Spine");
        ASSERT_NE(spine, nullptr);
        int first = 0, second = 0;
        for (float dx = -0.14f; dx <= 0.14f; dx += 0.01f)
            for (float dy = 0.1f; dy <= 0.45f; dy += 0.02f) {
                const glm::vec3 sp = cam.WorldToScreenPoint(spine->TransformPoint({dx, dy, 0.12f}));
                const Color c = frame.GetPixel(static_cast<int>(sp.x), static_cast<int>(sp.y));
                auto near = [&](const Color& k) {
                    // Lit colours are the kit's times the light: compare hues by normalising.
                    const float lc = c.r + c.g + c.b + 1e-3f, lk = k.r + k.g + k.b + 1e-3f;
                    return std::abs(c.r / lc - k.r / lk) + std::abs(c.g / lc - k.g / lk) + std::abs(c.b / lc - k.b / lk) < 0.12f &&
                           std::abs(lc / lk - 0.9f) < 0.45f;
                };
                first += near(kits[i].primary);
                second += near(kits[i].secondary);
            }
        EXPECT_GT(first, 10) << i;
        if (kits[i].pattern == KitPattern::plain) EXPECT_EQ(second, 0) << i;
        else EXPECT_GT(second, 10) << i;
    }
}

}  // namespace
