/*
 * Builds what the player sees in the kick scenes, turning the scenes' look and layout structs into
 * calls to FootballerArt and PitchArt and assembling the halo and the goal itself. The ring mesh,
 * net texture, halo material and animator controllers sit in function-local statics, made on first
 * use and then shared, so changing one changes every object that uses it. CreateGoal hands back
 * its frame and net pieces as lists and leaves their colliders to the caller, while CreatePitch
 * adds its own ground collider.
 */
#include "game/scenes/kick/KickSceneArt.h"

#include "engine/physics/Collider.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/ArtCache.h"
#include "game/art/FootballerArt.h"
#include "game/art/PitchArt.h"
#include "game/data/ArtRecipes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <map>
#include <tuple>

namespace KickSceneArt {

namespace {

constexpr float kPi = 3.14159265f;


// One lit material per colour, shared by every figure that wears it.
std::shared_ptr<mw::Material> Painted(const mw::Color& c) {
    // The key is the four exact channel values, so nearly equal colours get separate materials. A
    // later SetColor on a returned material would repaint everything that shares it.
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<mw::Material>> cache;
    auto& slot = cache[{c.r, c.g, c.b, c.a}];
    if (!slot) {
        slot = mw::Material::Create("Figure paint");
        slot->SetColor(c);
    }
    return slot;
}

mw::GameObject& Part(const char* name, mw::Transform& parent, const std::shared_ptr<mw::Mesh>& mesh,
                     const std::shared_ptr<mw::Material>& material, const glm::vec3& at, const glm::vec3& scale,
                     const glm::vec3& euler = glm::vec3(0.0f)) {
    auto& go = mw::GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(at);
    go.transform().SetLocalEulerAngles(euler);
    go.transform().SetLocalScale(scale);
    go.AddComponent<mw::MeshRenderer>(mesh, material);
    return go;
}


const std::shared_ptr<mw::Mesh>& RingMesh() {
    static const std::shared_ptr<mw::Mesh> mesh = [] {
        mw::MeshBuilder b;
        constexpr int kSlices = 40;
        constexpr float kInner = 0.5f, kOuter = 0.68f;
        // Each of the 40 slices covers 9° and ends at the angle where the next begins, so the
        // quads meet without a gap. Reversing the corner order would turn the ring to face the
        // ground.
        for (int s = 0; s < kSlices; ++s) {
            const float a0 = 2 * kPi * s / kSlices, a1 = 2 * kPi * (s + 1) / kSlices;
            const glm::vec3 i0{std::sin(a0) * kInner, 0, std::cos(a0) * kInner};
            const glm::vec3 o0{std::sin(a0) * kOuter, 0, std::cos(a0) * kOuter};
            const glm::vec3 i1{std::sin(a1) * kInner, 0, std::cos(a1) * kInner};
            const glm::vec3 o1{std::sin(a1) * kOuter, 0, std::cos(a1) * kOuter};
            b.AddQuad(i0, o0, o1, i1);  // facing up
        }
        return b.Build("Halo");
    }();
    return mesh;
}

std::shared_ptr<mw::Texture> NetTexture() {
    static const auto tex = [] {
        constexpr int kSize = 64;
        mw::PixelBuffer img(kSize, kSize, mw::Color::Clear());
        const mw::Color cord{1, 1, 1, 0.85f};
        // Cords three pixels wide run along two edges and the other 61 × 61 pixels stay clear.
        // With repeat wrapping one tile becomes one mesh of the net.
        for (int i = 0; i < kSize; ++i)
            for (int w = 0; w < 3; ++w) {
                img.SetPixel(i, w, cord);
                img.SetPixel(w, i, cord);
            }
        return mw::Texture::Create(std::move(img), mw::TextureFilter::Mipmapped, mw::TextureWrap::Repeat);
    }();
    return tex;
}

}  // namespace

const std::shared_ptr<mw::AnimatorController>& OutfieldController() {
    static const auto c = FootballerArt::OutfieldController();
    return c;
}

const std::shared_ptr<mw::AnimatorController>& KeeperController() {
    static const auto c = FootballerArt::KeeperController();
    return c;
}

std::shared_ptr<mw::Texture> JerseyTexture(const KitRecipe& kit) { return FootballerArt::JerseyTexture(kit); }

mw::GameObject& CreateFigure(std::string name, mw::Transform* parent, const FigureLook& look) {
    // Copied field by field, so a field added to FigureLook has no effect until it is copied here
    // too.
    FootballerLook art;
    art.kit = look.kit;
    art.shirtColor = look.shirtColor;
    art.shorts = look.shorts;
    art.socks = look.socks;
    art.skin = look.skin;
    art.hair = look.hair;
    art.keeper = look.keeper;
    return FootballerArt::Create(name, parent, art);
}

mw::GameObject& CreateHalo(mw::Transform* parent) {
    static const auto material = [] {
        auto m = mw::Material::Create("Halo", mw::RenderMode::Transparent);
        m->SetColor(mw::Color(1.0f, 0.93f, 0.3f, 0.85f));
        m->lit = false;
        return m;
    }();
    auto& halo = mw::GameObject::Create("Halo", parent);
    // Raised slightly so that the ring does not flicker against the turf at y = 0.
    halo.transform().SetLocalPosition({0, 0.02f, 0});
    halo.AddComponent<mw::MeshRenderer>(RingMesh(), material);
    return halo;
}

mw::GameObject& CreatePitch(mw::Transform* parent, const PitchLayout& layout) {
    ::PitchLayout art;
    // The art's struct of the same name takes the full width, so 34 becomes 68.
    art.width = 2.0f * layout.halfWidth;
    art.goalLineZ = layout.goalLineZ;
    art.direction = -1.0f;
    art.length = layout.length;
    art.stripeWidth = layout.stripe;
    mw::GameObject& root = *PitchArt::Create(parent, art).root;

    const float m = layout.margin, hw = layout.halfWidth, g = layout.goalLineZ;
    auto& ground = mw::GameObject::Create("Ground", &root.transform());
    // The box is 1 unit thick and centred half a unit down, which puts its top at y = 0. By
    // default it measures 148 × 185 units around z = -52.5, margin included.
    ground.transform().SetPosition({0, -0.5f, g - layout.length / 2});
    auto& collider = ground.AddComponent<mw::BoxCollider>();
    collider.SetSize({2 * (hw + m), 1.0f, layout.length + 2 * m});
    mw::PhysicMaterial turfFeel;
    turfFeel.dynamicFriction = 0.5f;
    turfFeel.staticFriction = 0.5f;
    turfFeel.bounciness = 0.3f;
    collider.SetMaterial(turfFeel);
    return root;
}

GoalObjects CreateGoal(mw::Transform* parent, const GoalLayout& layout) {
    GoalObjects out;
    auto& root = mw::GameObject::Create("Goal", parent);
    root.transform().SetPosition({0, 0, layout.lineZ});
    out.root = &root;
    const float hw = layout.halfWidth, h = layout.height, d = layout.depth, r = layout.postRadius;
    auto white = mw::Material::Create("Goal frame");
    white->SetColor(mw::Color::Hex(0xF7F7F7));
    const auto& cylinder = mw::Mesh::Cylinder();
    for (float sx : {-1.0f, 1.0f}) {
        // The cylinder mesh is 1 across and 2 tall, hence full widths but half heights in the
        // scale. The shifts by r keep the whole goal width free between the posts and put their
        // front on the line.
        auto& post = Part("Post", root.transform(), cylinder, white, {sx * (hw + r), (h + 2 * r) / 2, r},
                          {2 * r, (h + 2 * r) / 2, 2 * r});
        out.frame.push_back(&post);
    }
    // The turn about z lays the cylinder along x, with its underside at the goal's height and its
    // ends at the posts' outer faces.
    auto& bar = Part("Crossbar", root.transform(), cylinder, white, {0, h + r, r}, {2 * r, hw + 2 * r, 2 * r},
                     {0, 0, 90});
    out.frame.push_back(&bar);
    // Thin supports at the back of the net.
    auto support = Painted(mw::Color::Hex(0xBDBDBD));
    // Kept out of the frame list, so a caller that adds colliders from that list leaves the
    // supports without one.
    for (float sx : {-1.0f, 1.0f})
        Part("Support", root.transform(), cylinder, support, {sx * (hw + r), h / 2, d}, {0.04f, h / 2, 0.04f});

    auto net = mw::Material::Create("Net", mw::RenderMode::Transparent);
    net->SetMainTexture(NetTexture());
    // The pieces share this material, so each shows 30 × 10 meshes whatever its size; on the
    // default back net they are 0.244 units square.
    net->mainTextureScale = {30.0f, 10.0f};
    net->doubleSided = true;
    net->lit = false;
    net->SetColor(mw::Color(1, 1, 1, 0.9f));
    const auto& quad = mw::Mesh::Quad();
    auto addNet = [&](const char* name, const glm::vec3& at, const glm::vec3& scale, const glm::vec3& euler) {
        auto& piece = Part(name, root.transform(), quad, net, at, scale, euler);
        out.net.push_back(&piece);
    };
    addNet("Net back", {0, h / 2, d}, {2 * hw, h, 1}, {0, 0, 0});
    // The quad stands in the x/y plane, so the roof turns about x and the sides about y to make
    // their depth run along z.
    addNet("Net roof", {0, h, d / 2}, {2 * hw, d, 1}, {90, 0, 0});
    addNet("Net left", {-hw, h / 2, d / 2}, {d, h, 1}, {0, 90, 0});
    addNet("Net right", {hw, h / 2, d / 2}, {d, h, 1}, {0, -90, 0});
    return out;
}

}  // namespace KickSceneArt
