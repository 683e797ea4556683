// Footballers caught in each of their clips, seen from the front without perspective: a look at
// the poses (the PNG is kept), and a check that each leaves the figure where its clip says.
#include "game/art/FootballerArt.h"
#include "game/art/FootballerClips.h"

#include "support/LookWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace mw;

namespace {

constexpr int kW = 540, kH = 1170;

class FootballerPosesTest : public ::testing::Test {
protected:
    // A window that cannot be opened skips the test with the reason instead of failing it.
    // GoogleTest runs TearDown after a skip too, so Close is also called when Open did not
    // succeed.
    void SetUp() override {
        std::string why;
        if (!look_.Open(kW, kH, "poses", why)) GTEST_SKIP() << why;
    }
    void TearDown() override { look_.Close(); }

    Engine engine_;
    HeadlessDriver driver_{engine_};
    testsupport::LookWindow look_;
};

TEST_F(FootballerPosesTest, FootballersStrikeTheirPoses) {
    GameObject& camGo = GameObject::Create("Camera");
    Camera& cam = camGo.AddComponent<Camera>();
    cam.backgroundColor = Color::Hex(0x7EB6E8);
    cam.orthographic = true;
    cam.orthographicSize = 7.0f;
    camGo.transform().SetPosition({0, 7.0f, -10});
    camGo.transform().SetRotation(EulerDegrees({8, 0, 0}));
    auto grass = Material::Create("Grass");
    grass->SetColor(Color::Hex(0x3A9C45));

    struct Shot {
        // The clip to show and the moment in it, in seconds.
        std::shared_ptr<AnimationClip> clip;
        float time;
        bool facing;  // towards the camera; otherwise side on, facing right
        bool keeper;
    };
    const Shot shots[] = {{FootballerClips::Idle(), 0.5f, false, false},
                          {FootballerClips::Run(), 0.15f, false, false},
                          {FootballerClips::Kick(), FootballerClips::kKickContact, false, false},
                          {FootballerClips::Tackle(), 0.8f, false, false},
                          {FootballerClips::KeeperReady(), 0.3f, true, true},
                          {FootballerClips::Dive(true), 0.9f, true, true},
                          {FootballerClips::Hold(), 0.5f, true, true},
                          {FootballerClips::Trip(), 1.0f, false, false},
                          {FootballerClips::SaveLow(0.6f), 0.5f, true, true},
                          {FootballerClips::SaveHigh(-0.5f), 0.35f, true, true}};
    const KitRecipe kits[] = {{KitPattern::stripes, Color::Hex(0xd81e05), Color::White()},
                              {KitPattern::hoops, Color::Hex(0x0a7a3c), Color::White()},
                              {KitPattern::halves, Color::Hex(0x1e4fd8), Color::Hex(0xf2c300)},
                              {KitPattern::sash, Color::White(), Color::Hex(0xd81e05)},
                              {KitPattern::plain, Color::Hex(0x6cabdd), Color::White()}};
    std::vector<Transform*> heads;
    std::vector<float> ground;
    for (size_t i = 0; i < std::size(shots); ++i) {
        // Integer division puts two figures on each row: shots 0 and 1 stand at 10.4, 2 and 3 at
        // 7.8, and the last pair at 0.
        const float y = 10.4f - static_cast<float>(i / 2) * 2.6f;
        if (i % 2 == 0) {
            GameObject& strip = GameObject::Create("Grass");
            strip.AddComponent<MeshRenderer>(Mesh::Box(), grass);
            // Lowered by half the strip's thickness of 0.1, so the grass ends level with the feet
            // at y.
            strip.transform().SetPosition({0, y - 0.05f, 0});
            strip.transform().SetLocalScale({6.4f, 0.1f, 2.0f});
        }
        FootballerLook look;
        look.keeper = shots[i].keeper;
        if (look.keeper) look.shirtColor = Color::Hex(0xf2e600), look.shorts = Color::Hex(0x222222);
        else look.kit = &kits[i % std::size(kits)];
        GameObject& root = FootballerArt::Create("Footballer", nullptr, look);
        root.transform().SetPosition({i % 2 ? 1.4f : -1.6f, y, 0});
        // The model faces +z and the camera looks from -z, so 180 degrees turns a figure to the
        // camera and 90 turns it to +x, the right of the picture.
        root.transform().SetRotation(EulerDegrees({0, shots[i].facing ? 180.0f : 90.0f, 0}));
        // The rows are stacked in height, so each shadow has to be told its own ground.
        root.GetComponent<BlobShadow>()->groundY = y;
        ground.push_back(y);
        // Each figure gets a controller with a single state and no transitions, so nothing can
        // lead it out of the clip being shown.
        auto controller = std::make_shared<AnimatorController>();
        controller->bones = FootballerClips::Bones();
        controller->AddState("pose", shots[i].clip);
        Animator& a = *root.GetComponent<Animator>();
        a.controller = controller;
        // Keepers are created with root motion on; left that way, a dive would carry the figure
        // out of its place on the row.
        a.applyRootMotion = false;
        Transform* head = root.transform().Find("Hips/Spine/Head");
        ASSERT_NE(head, nullptr);
        heads.push_back(head);
    }
    driver_.Step(1);
    // After one common frame each animator is advanced by its own time, so a single picture shows
    // every clip at a different moment. The figures have no parent, so a head's root is the object
    // that holds the animator.
    for (size_t i = 0; i < std::size(shots); ++i) heads[i]->root().gameObject().GetComponent<Animator>()->Tick(shots[i].time);
    const mw::PixelBuffer frame = look_.Frame("footballer-poses", nullptr, testsupport::LookWindow::RenderFolder());

    // Standing figures keep their heads up; the tackle, the dive and the fall bring them down.
    auto headHeight = [&](size_t i) { return heads[i]->position().y - ground[i]; };
    // The numbers are positions in shots, so reordering that table means changing these checks.
    // Heights are taken from the figure's own row: a head at 9.4 over ground at 7.8 counts as 1.6.
    EXPECT_GT(headHeight(0), 1.45f);
    EXPECT_GT(headHeight(1), 1.35f);
    EXPECT_LT(headHeight(3), 1.2f);
    EXPECT_LT(headHeight(5), 1.0f);
    EXPECT_LT(headHeight(7), 0.8f);
    EXPECT_LT(headHeight(8), 1.4f);   // down low
    EXPECT_GT(headHeight(9), 1.8f);   // in the air
    // A face is drawn in skin colour where the camera puts it (the keepers face the camera).
    const glm::vec3 s = cam.WorldToScreenPoint(heads[4]->TransformPoint({0, 0.12f, -0.1f}));
    const Color c = frame.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    // The sky's red is 126 of 255, about 0.49, and the grass has less, so a pixel showing either
    // of them fails here.
    EXPECT_GT(c.r, 0.6f);
    EXPECT_GT(c.r, c.b + 0.15f);
    // All ten players, five kits and two builds, in a handful of draw calls.
    EXPECT_LT(Renderer::Get().stats().drawCalls, 40);
}

}  // namespace
