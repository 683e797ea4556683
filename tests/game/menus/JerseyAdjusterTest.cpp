// The shirt of a player model follows the match record's home kit.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/match/MatchData.h"
#include "game/menus/JerseyAdjuster.h"

#include <gtest/gtest.h>

namespace {

// The GameManager made in SetUp reads the match held here, so a test chooses the kit by writing to
// that member. It must do so before calling Model, because the shirt is adjusted during creation
// and no frame is stepped afterwards.
class JerseyAdjusterTest : public ::testing::Test {
protected:
    mw::Engine engine;
    MatchData match;
    KitRecipe kit{KitPattern::stripes, mw::Color::Hex(0xd52b1e), mw::Color::White()};
    std::shared_ptr<mw::Material> shared = mw::Material::Create("Shirt");

    void SetUp() override {
        mw::GameObject::Create("GameManager").AddComponent<GameManager>().matchData = &match;
    }

    // A model with two shirts on one material; only the first is adjusted.
    mw::MeshRenderer& Model(mw::MeshRenderer*& other) {
        // This second renderer holds the same material, so a texture written into the shared
        // material instead of a copy would show up here.
        other = &mw::GameObject::Create("Other").AddComponent<mw::MeshRenderer>(mw::Mesh::Box(), shared);
        const mw::Prefab<JerseyAdjuster> prefab = [this](mw::Transform* parent) -> JerseyAdjuster& {
            mw::GameObject& go = mw::GameObject::Create("Player", parent);
            auto& renderer = go.AddComponent<mw::MeshRenderer>(mw::Mesh::Box(), shared);
            auto& adjuster = go.AddComponent<JerseyAdjuster>();
            // The adjuster needs its renderer before Instantiate finishes, so the link is made
            // inside the prefab function.
            adjuster.jerseyObject = &renderer;
            return adjuster;
        };
        return *mw::Instantiate(prefab).jerseyObject;
    }
};

TEST_F(JerseyAdjusterTest, TheHomeKitBecomesTheShirtsMainTextureWhenCreated) {
    match.homeTeamJerseyTexture = &kit;
    mw::MeshRenderer* other = nullptr;
    mw::MeshRenderer& shirt = Model(other);
    // Asking the cache again with the same recipe and size must give back the very texture the
    // adjuster used, since the checks below compare textures, not pixels.
    const auto& pattern = ArtCache::KitPattern(kit, JerseyAdjuster::kPatternSize);
    EXPECT_EQ(shirt.sharedMaterial()->mainTexture(), pattern);
    EXPECT_EQ(shirt.gameObject().GetComponent<JerseyAdjuster>()->jerseyTexture, pattern);
    // The material the two models shared is left as it was.
    EXPECT_EQ(other->sharedMaterial()->mainTexture(), nullptr);
}

TEST_F(JerseyAdjusterTest, WithoutAHomeKitTheShirtIsLeftAlone) {
    mw::MeshRenderer* other = nullptr;
    mw::MeshRenderer& shirt = Model(other);
    EXPECT_EQ(shirt.sharedMaterial()->mainTexture(), nullptr);
    // A missing texture alone would not prove this: the renderer must not even have been given a
    // copy of the material.
    EXPECT_FALSE(shirt.hasOwnMaterial());
}

}  // namespace
