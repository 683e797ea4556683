// The footballer model: what scene code relies on (names, the shirt's own material, the
// controllers' parameters and states) and how the keeper's controller answers the keeper's
// per-frame triggers.
#include "game/art/FootballerArt.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/FootballerClips.h"

#include <gtest/gtest.h>

#include <set>

using namespace mw;

namespace {

Transform* FindDeep(Transform& t, std::string_view name) {
    for (Transform* c : t.children()) {
        if (c->gameObject().name() == name) return c;
        if (Transform* d = FindDeep(*c, name)) return d;
    }
    return nullptr;
}

Bounds WorldBounds(GameObject& root) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        const Bounds b = r->bounds();
        lo = glm::min(lo, b.min()), hi = glm::max(hi, b.max());
    }
    return Bounds::FromMinMax(lo, hi);
}

class FootballerArtTest : public ::testing::Test {
protected:
    Engine engine;
    HeadlessDriver driver{engine};
    const KitRecipe stripes{KitPattern::stripes, Color::Hex(0x003399), Color::Black()};
};

TEST_F(FootballerArtTest, StandsOnItsFeetWithEveryBoneAndAShadow) {
    for (bool keeper : {false, true}) {
        GameObject& parent = GameObject::Create("Team");
        parent.transform().SetPosition({3, 0, 4});
        FootballerLook look;
        look.keeper = keeper;
        GameObject& f = FootballerArt::Create("Player", &parent.transform(), look);
        EXPECT_EQ(f.transform().parent(), &parent.transform());
        for (const std::string& bone : FootballerClips::Bones()) EXPECT_NE(FindDeep(f.transform(), bone), nullptr) << bone;
        const Bounds b = WorldBounds(f);
        EXPECT_NEAR(b.min().y, 0.0f, 0.02f) << keeper;           // the soles on the ground
        EXPECT_NEAR(b.max().y, FootballerArt::kHeight, 0.08f) << keeper;
        EXPECT_NEAR(b.center.x, 3.0f, 0.05f);                     // standing where the parent puts him
        EXPECT_LT(b.extents.x, 0.45f);
        // Facing +z: the boots' toes reach further forward than the heels go back.
        EXPECT_GT(b.max().z - 4.0f, 4.0f - b.min().z);
        EXPECT_NE(f.GetComponent<BlobShadow>(), nullptr);
        Animator* a = f.GetComponent<Animator>();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->controller, keeper ? FootballerArt::KeeperController() : FootballerArt::OutfieldController());
        EXPECT_EQ(a->applyRootMotion, keeper);
        EXPECT_EQ(FindDeep(f.transform(), FootballerArt::kHandPoint) != nullptr, keeper);
    }
}

TEST_F(FootballerArtTest, TheShirtIsOneObjectWhoseMaterialDressesThisPlayerAlone) {
    FootballerLook look;
    look.kit = &stripes;
    GameObject& a = FootballerArt::Create("A", nullptr, look);
    GameObject& b = FootballerArt::Create("B", nullptr, look);
    Transform* jerseyA = FindDeep(a.transform(), FootballerArt::kJersey);
    Transform* jerseyB = FindDeep(b.transform(), FootballerArt::kJersey);
    ASSERT_NE(jerseyA, nullptr);
    MeshRenderer* shirtA = jerseyA->gameObject().GetComponent<MeshRenderer>();
    MeshRenderer* shirtB = jerseyB->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(shirtA, nullptr);
    EXPECT_TRUE(shirtA->hasOwnMaterial());
    EXPECT_EQ(shirtA->sharedMaterial()->mainTexture(), FootballerArt::JerseyTexture(stripes));
    EXPECT_EQ(FootballerArt::JerseyTexture(stripes), FootballerArt::JerseyTexture(stripes));  // cached

    // Scene code changes the shirt through the renderer's material: the sleeves follow, the
    // other player keeps his.
    const KitRecipe other{KitPattern::hoops, Color::Red(), Color::White()};
    shirtA->material().SetMainTexture(FootballerArt::JerseyTexture(other));
    shirtA->material().SetColor(Color::Yellow());
    int sleeves = 0;
    for (MeshRenderer* r : a.GetComponentsInChildren<MeshRenderer>())
        if (r->gameObject().name() == "Sleeve") {
            ++sleeves;
            EXPECT_EQ(r->sharedMaterial()->mainTexture(), FootballerArt::JerseyTexture(other));
            EXPECT_EQ(r->sharedMaterial()->color(), Color::Yellow());
        }
    EXPECT_EQ(sleeves, 2);
    EXPECT_EQ(shirtB->sharedMaterial()->mainTexture(), FootballerArt::JerseyTexture(stripes));
    EXPECT_EQ(shirtB->sharedMaterial()->color(), Color::White());
    // The shirt object carries the shirt alone, so recolouring "everything under the jersey" is safe.
    EXPECT_EQ(jerseyA->gameObject().GetComponentsInChildren<MeshRenderer>().size(), 1u);
}

TEST_F(FootballerArtTest, PlainShirtsTakeTheLookColoursAndPlayersShareMeshes) {
    FootballerLook red, blue;
    red.shirtColor = Color::Red();
    blue.shirtColor = Color::Blue();
    blue.skin = Color::Hex(0x6b4430);
    GameObject& a = FootballerArt::Create("A", nullptr, red);
    GameObject& b = FootballerArt::Create("B", nullptr, blue);
    MeshRenderer* shirt = FindDeep(a.transform(), FootballerArt::kJersey)->gameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(shirt->sharedMaterial()->color(), Color::Red());
    std::set<const Mesh*> meshesA, meshesB;
    for (MeshRenderer* r : a.GetComponentsInChildren<MeshRenderer>()) meshesA.insert(r->mesh.get());
    for (MeshRenderer* r : b.GetComponentsInChildren<MeshRenderer>()) meshesB.insert(r->mesh.get());
    EXPECT_EQ(meshesA, meshesB);  // so the renderer draws each part of all players at once
    EXPECT_EQ(FindDeep(b.transform(), "Face")->gameObject().GetComponent<MeshRenderer>()->sharedMaterial()->color(),
              Color::Hex(0x6b4430));
}

TEST_F(FootballerArtTest, OutfieldPlayerRunsKicksAndFalls) {
    GameObject& f = FootballerArt::Create("Player", nullptr, FootballerLook{});
    Animator& a = *f.GetComponent<Animator>();
    driver.RunFor(0.2);
    EXPECT_TRUE(a.IsInState("idle"));
    a.SetBool("run", true);
    driver.RunFor(0.5);
    EXPECT_TRUE(a.IsInState("run"));
    EXPECT_NEAR(f.transform().position().z, 0.0f, 1e-4f);  // game code moves him, not the clip
    a.SetTrigger("kick");
    driver.RunFor(0.3);
    EXPECT_TRUE(a.IsInState("kick"));
    driver.RunFor(1.0);
    EXPECT_TRUE(a.IsInState("run"));  // still running after the kick
    a.SetTrigger("tackle");
    driver.RunFor(0.3);
    EXPECT_TRUE(a.IsInState("tackle"));
    a.SetBool("run", false);
    driver.RunFor(1.5);
    EXPECT_TRUE(a.IsInState("idle"));  // up again
    a.SetTrigger("trip");
    driver.RunFor(2.0);
    EXPECT_TRUE(a.IsInState("trip"));
    EXPECT_LT(FindDeep(f.transform(), FootballerClips::kHead)->position().y, 0.8f);  // down and staying down
}

TEST_F(FootballerArtTest, TheKickStrikesOnItsContactAndTheRunKeepsPace) {
    GameObject& f = FootballerArt::Create("Player", nullptr, FootballerLook{});
    Animator& a = *f.GetComponent<Animator>();
    std::vector<float> contacts;
    float kickedAt = -1;
    a.onClipEvent.AddListener([&](const std::string& state, const AnimationEvent& e) {
        if (state == "kick" && e.name == FootballerClips::kContactEvent) contacts.push_back(mw::Time::time() - kickedAt);
    });
    driver.RunFor(0.2);
    a.SetTrigger("kick");
    kickedAt = mw::Time::time();
    driver.RunFor(1.5);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_NEAR(contacts[0], FootballerClips::kKickContact, 0.05f);

    // "speed" paces the run clip: at 2 its strides come twice as often.
    a.SetBool("run", true);
    driver.RunFor(0.5);
    a.SetFloat("speed", 2.0f);
    const float t0 = a.normalizedTime();
    driver.RunFor(0.6);
    EXPECT_NEAR(a.normalizedTime() - t0, 2.0f * 0.6f / FootballerClips::Run()->duration, 0.1f);
}

// A player moved by game code alone runs while he moves, at the pace he moves, and stands when he stops.
TEST_F(FootballerArtTest, AutoRunFollowsTheMovement) {
    FootballerLook look;
    look.autoRun = true;
    GameObject& f = FootballerArt::Create("Player", nullptr, look);
    Animator& a = *f.GetComponent<Animator>();
    ASSERT_NE(f.GetComponent<AutoRun>(), nullptr);
    driver.RunFor(0.3);
    EXPECT_TRUE(a.IsInState("idle"));
    for (int i = 0; i < 60; ++i) {
        f.transform().Translate({0, 0, 7.5f * mw::Time::deltaTime()}, true);
        driver.Step();
    }
    EXPECT_TRUE(a.IsInState("run"));
    EXPECT_NEAR(a.GetFloat("speed"), 1.5f, 0.15f);
    driver.RunFor(0.8);
    EXPECT_TRUE(a.IsInState("idle"));
    EXPECT_FALSE(a.GetBool("run"));
    // Off unless asked for.
    EXPECT_EQ(FootballerArt::Create("Other", nullptr, FootballerLook{}).GetComponent<AutoRun>(), nullptr);
}

// The keeper's triggers come again every frame while the ball is near, the way his controller
// fires them; each save must still play through.
struct KeeperCase {
    const char* trigger;
    bool sagorta;
    const char* state;
    float worldX;  // which way he ends up, facing -z; 0 for a save in place
};

class KeeperTest : public FootballerArtTest, public ::testing::WithParamInterface<KeeperCase> {};

TEST_P(KeeperTest, SavePlaysThroughWhileItsTriggerRepeatsThenHolds) {
    const KeeperCase& c = GetParam();
    FootballerLook look;
    look.keeper = true;
    GameObject& k = FootballerArt::Create("Keeper", nullptr, look);
    k.transform().SetRotation(EulerDegrees({0, -180, 0}));
    Animator& a = *k.GetComponent<Animator>();
    int catches = 0;
    a.onClipEvent.AddListener([&](const std::string&, const AnimationEvent& e) { catches += e.name == FootballerClips::kCatchEvent; });
    driver.RunFor(0.2);
    EXPECT_TRUE(a.IsInState("idle"));
    for (int i = 0; i < 40; ++i) {  // two thirds of a second of frames
        if (c.sagorta) a.SetBool("sagorta", true);
        a.SetTrigger(c.trigger);
        driver.Step();
    }
    EXPECT_TRUE(a.IsInState(c.state)) << a.currentStateName();
    EXPECT_GT(a.normalizedTime(), 0.3f);  // not restarted by the repeats
    if (c.worldX != 0) EXPECT_GT(k.transform().position().x * c.worldX, 1.5f);
    else EXPECT_NEAR(k.transform().position().x, 0.0f, 0.01f);

    // The hand point is between the gloves wherever the save has taken them.
    Transform* l = FindDeep(k.transform(), FootballerArt::kHandL);
    Transform* r = FindDeep(k.transform(), FootballerArt::kHandR);
    Transform* hp = FindDeep(k.transform(), FootballerArt::kHandPoint);
    ASSERT_TRUE(l && r && hp);
    EXPECT_LT(glm::distance(hp->position(), (l->position() + r->position()) * 0.5f), 0.01f);

    EXPECT_EQ(catches, 1);  // the save reached its catching moment once

    a.SetBool("tuttu", true);
    driver.RunFor(0.6);
    EXPECT_EQ(a.currentStateName().rfind("hold", 0), 0u) << a.currentStateName();
    // Holding: the hands are together.
    EXPECT_LT(glm::distance(l->position(), r->position()), 0.45f) << a.currentStateName();
}

INSTANTIATE_TEST_SUITE_P(Saves, KeeperTest,
                         ::testing::Values(KeeperCase{"sag", false, "sag", 1.0f}, KeeperCase{"sol", false, "sol", -1.0f},
                                           KeeperCase{"orta", false, "orta", 0.0f},
                                           KeeperCase{"orta", true, "orta sag", 0.0f},
                                           KeeperCase{"ortaust", false, "ortaust", 0.0f},
                                           KeeperCase{"ortaust", true, "ortaust sag", 0.0f}));

}  // namespace
