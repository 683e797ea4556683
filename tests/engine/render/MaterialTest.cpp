/*
 * Pins down when a material is shared and when a renderer holds its own, what named properties
 * return before and after being set, and which mesh renderers and lights the renderer counts as
 * their objects are switched off, on or destroyed. Each test gets a fresh engine and headless
 * driver from the fixture and reaches the renderer through its global accessor. The tests that
 * count renderers or ask for the sun rely on starting with none.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    MeshRenderer& Player(const char* name, const std::shared_ptr<Material>& kit) {
        return GameObject::Create(name).AddComponent<MeshRenderer>(Mesh::Capsule(), kit);
    }
    Engine engine_;
    // The driver is built from the engine, so it must stay declared after it: members are
    // constructed in declaration order and destroyed in reverse.
    HeadlessDriver driver_{engine_};
};

TEST_F(MaterialTest, ChangingOnePlayersShirtChangesNoOther) {
    auto kit = Material::Create("Kit");
    kit->SetColor(Color::Blue());
    MeshRenderer& a = Player("A", kit);
    MeshRenderer& b = Player("B", kit);
    a.material().SetColor("_Color", Color::Red());
    auto shirt = Texture::Create(PixelBuffer(4, 4, Color::White()));
    a.material().SetTexture("_MainTex", shirt);

    EXPECT_EQ(a.material().color(), Color::Red());
    EXPECT_EQ(a.material().mainTexture(), shirt);
    // b is read through sharedMaterial() because material() would give it a copy of its own, and
    // the check would no longer look at kit.
    EXPECT_EQ(b.sharedMaterial()->color(), Color::Blue());
    EXPECT_EQ(b.sharedMaterial()->mainTexture(), nullptr);
    EXPECT_EQ(kit->color(), Color::Blue());
    EXPECT_EQ(a.material().name(), "Kit (Instance)");
    // The instance is made once: later calls give the same one.
    EXPECT_EQ(&a.material(), &a.material());
    EXPECT_EQ(a.sharedMaterial().get(), &a.material());
}

TEST_F(MaterialTest, ChangingTheSharedMaterialChangesEveryRendererStillSharingIt) {
    auto kit = Material::Create("Kit");
    MeshRenderer& a = Player("A", kit);
    MeshRenderer& b = Player("B", kit);
    MeshRenderer& own = Player("Own", kit);
    own.material();  // takes its own copy first
    kit->SetColor(Color::Green());
    EXPECT_EQ(a.sharedMaterial()->color(), Color::Green());
    EXPECT_EQ(b.sharedMaterial()->color(), Color::Green());
    // The copy was taken while kit still had its default white, so the later green does not reach
    // it.
    EXPECT_EQ(own.material().color(), Color::White());
}

TEST_F(MaterialTest, NamedPropertiesDefaultAndStore) {
    Material m("M");
    EXPECT_EQ(m.GetColor("_Color"), Color::White());
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_EmissionColor"));
    m.SetColor("_EmissionColor", Color::Yellow());
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::Yellow());
    EXPECT_EQ(m.GetTexture("_MainTex"), nullptr);
}

TEST_F(MaterialTest, RenderersJoinAndLeaveTheRendererWithTheirObject) {
    MeshRenderer& a = Player("A", Material::Create());
    Renderer& r = Renderer::Get();
    ASSERT_EQ(r.meshRenderers().size(), 1u);
    a.gameObject().SetActive(false);
    EXPECT_TRUE(r.meshRenderers().empty());
    a.gameObject().SetActive(true);
    EXPECT_EQ(r.meshRenderers().size(), 1u);
    Destroy(a.gameObject());
    // Destroy gets a step before the list is checked, while DestroyImmediate in the sun test is
    // checked at once.
    driver_.Step(1);
    EXPECT_TRUE(r.meshRenderers().empty());
}

TEST_F(MaterialTest, TheSunIsTheFirstEnabledLight) {
    Renderer& r = Renderer::Get();
    EXPECT_EQ(r.sun(), nullptr);
    Light& first = GameObject::Create("First").AddComponent<Light>();
    Light& second = GameObject::Create("Second").AddComponent<Light>();
    EXPECT_EQ(r.sun(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(r.sun(), &second);
    DestroyImmediate(second);
    EXPECT_EQ(r.sun(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(r.sun(), &first);
}

}  // namespace
}  // namespace mw
