#include "game/scenes/kick/KickSceneArt.h"

#include "engine/physics/Collider.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/ArtCache.h"
#include "game/art/FootballerArt.h"
#include "game/data/ArtRecipes.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <map>
#include <tuple>

namespace KickSceneArt {

namespace {

constexpr float kPi = 3.14159265f;

glm::mat4 Place(const glm::vec3& at, const glm::vec3& scale, const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m *= glm::mat4_cast(mw::EulerDegrees(eulerDegrees));
    return glm::scale(m, scale);
}

// One lit material per colour, shared by every figure that wears it.
std::shared_ptr<mw::Material> Painted(const mw::Color& c) {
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

std::shared_ptr<mw::Material> LineMaterial() {
    static const auto m = [] {
        auto mat = mw::Material::Create("Pitch lines");
        mat->SetColor(mw::Color::Hex(0xF4F6F0));
        return mat;
    }();
    return m;
}

// A thin white strip on the grass from a to b.
void AddLine(mw::MeshBuilder& b, glm::vec2 a, glm::vec2 c, float width = 0.12f) {
    const glm::vec2 d = glm::normalize(c - a);
    const glm::vec2 n = glm::vec2(-d.y, d.x) * (width * 0.5f);
    constexpr float y = 0.012f;
    const glm::vec3 p0{a.x - n.x, y, a.y - n.y}, p1{a.x + n.x, y, a.y + n.y};
    const glm::vec3 p2{c.x + n.x, y, c.y + n.y}, p3{c.x - n.x, y, c.y - n.y};
    // Face up whichever way the strip runs.
    if (glm::cross(p1 - p0, p2 - p0).y > 0) b.AddQuad(p0, p1, p2, p3);
    else b.AddQuad(p0, p3, p2, p1);
}

void AddArc(mw::MeshBuilder& b, glm::vec2 centre, float radius, float from, float to, int steps = 48) {
    for (int i = 0; i < steps; ++i) {
        const float a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
        AddLine(b, centre + radius * glm::vec2(std::sin(a0), std::cos(a0)),
                centre + radius * glm::vec2(std::sin(a1), std::cos(a1)));
    }
}

void AddRect(mw::MeshBuilder& b, float x0, float z0, float x1, float z1) {
    AddLine(b, {x0, z0}, {x1, z0});
    AddLine(b, {x1, z0}, {x1, z1});
    AddLine(b, {x1, z1}, {x0, z1});
    AddLine(b, {x0, z1}, {x0, z0});
}

// The marks of one half, seen from its goal line at z = g, the pitch lying towards z = g + dir·length.
void AddPenaltyMarks(mw::MeshBuilder& b, float g, float dir) {
    AddRect(b, -20.16f, g, 20.16f, g + dir * 16.5f);
    AddRect(b, -9.16f, g, 9.16f, g + dir * 5.5f);
    const glm::vec2 spot{0.0f, g + dir * 11.0f};
    AddArc(b, spot, 0.11f, 0, 2 * kPi, 8);
    // The arc outside the area: 9.15 from the spot, beyond the area's edge 5.5 from the spot.
    const float half = std::acos(5.5f / 9.15f);
    const float facing = dir > 0 ? 0.0f : kPi;
    AddArc(b, spot, 9.15f, facing - half, facing + half, 32);
}

std::shared_ptr<mw::Texture> NetTexture() {
    static const auto tex = [] {
        constexpr int kSize = 64;
        mw::Image img(kSize, kSize, mw::Color::Clear());
        const mw::Color cord{1, 1, 1, 0.85f};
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
    halo.transform().SetLocalPosition({0, 0.02f, 0});
    halo.AddComponent<mw::MeshRenderer>(RingMesh(), material);
    return halo;
}

mw::GameObject& CreatePitch(mw::Transform* parent, const PitchLayout& layout) {
    auto& root = mw::GameObject::Create("Pitch", parent);
    const float g = layout.goalLineZ, far = g - layout.length, hw = layout.halfWidth;

    // Grass: mown stripes inside the lines and a little beyond them, plainer grass further out.
    mw::MeshBuilder grass;
    const mw::Color light = mw::Color::Hex(0x4E9A3A), dark = mw::Color::Hex(0x3F8530), outer = mw::Color::Hex(0x3A7A2C);
    const float reach = 4.0f;
    int stripe = 0;
    for (float z = g + reach; z > far - reach; z -= layout.stripe, ++stripe) {
        const float z1 = std::max(z - layout.stripe, far - reach);
        grass.AddQuad({-hw - reach, 0, z1}, {-hw - reach, 0, z}, {hw + reach, 0, z}, {hw + reach, 0, z1},
                      stripe % 2 ? dark : light);
    }
    const float m = layout.margin;
    auto band = [&](float x0, float z0, float x1, float z1) {
        grass.AddQuad({x0, -0.01f, z0}, {x0, -0.01f, z1}, {x1, -0.01f, z1}, {x1, -0.01f, z0}, outer);
    };
    band(-hw - m, g + reach, hw + m, g + m);
    band(-hw - m, far - m, hw + m, far - reach);
    band(-hw - m, far - reach, -hw - reach, g + reach);
    band(hw + reach, far - reach, hw + m, g + reach);
    auto grassMat = mw::Material::Create("Grass");
    auto& turf = mw::GameObject::Create("Grass", &root.transform());
    turf.AddComponent<mw::MeshRenderer>(grass.Build("Grass"), grassMat);

    mw::MeshBuilder lines;
    AddRect(lines, -hw, far, hw, g);
    AddLine(lines, {-hw, g - layout.length / 2}, {hw, g - layout.length / 2});
    AddArc(lines, {0, g - layout.length / 2}, 9.15f, 0, 2 * kPi, 72);
    AddArc(lines, {0, g - layout.length / 2}, 0.15f, 0, 2 * kPi, 8);
    AddPenaltyMarks(lines, g, -1.0f);
    AddPenaltyMarks(lines, far, 1.0f);
    auto& marks = mw::GameObject::Create("Lines", &root.transform());
    marks.AddComponent<mw::MeshRenderer>(lines.Build("Lines"), LineMaterial());

    // Advertising boards and the stands behind them.
    mw::MeshBuilder stands;
    const mw::Color board = mw::Color::Hex(0x1D3F8C), board2 = mw::Color::Hex(0xD8D8D8);
    const float off = 6.0f;
    for (int i = 0; i < 12; ++i) {
        const float x0 = -hw - 2 + i * (2 * hw + 4) / 12.0f;
        stands.AddBox(Place({x0 + (2 * hw + 4) / 24.0f, 0.5f, g + off}, {(2 * hw + 4) / 12.0f, 1.0f, 0.2f}),
                      i % 2 ? board : board2);
    }
    const mw::Color seats[3] = {mw::Color::Hex(0x3B4256), mw::Color::Hex(0x333A4D), mw::Color::Hex(0x2B3144)};
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        stands.AddBox(Place({0, 2.0f + 2.5f * t, g + off + 4 + 4 * t}, {2 * hw + 60, 4.0f + 5.0f * t, 4.0f}),
                      seats[tier]);
        for (float sx : {-1.0f, 1.0f})
            stands.AddBox(Place({sx * (hw + off + 4 + 4 * t), 2.0f + 2.5f * t, g - layout.length / 2},
                                {4.0f, 4.0f + 5.0f * t, layout.length + 20}),
                          seats[tier]);
    }
    auto& stand = mw::GameObject::Create("Stands", &root.transform());
    stand.AddComponent<mw::MeshRenderer>(stands.Build("Stands"), mw::Material::Create("Stands"));

    auto& ground = mw::GameObject::Create("Ground", &root.transform());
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
        auto& post = Part("Post", root.transform(), cylinder, white, {sx * (hw + r), (h + 2 * r) / 2, r},
                          {2 * r, (h + 2 * r) / 2, 2 * r});
        out.frame.push_back(&post);
    }
    auto& bar = Part("Crossbar", root.transform(), cylinder, white, {0, h + r, r}, {2 * r, hw + 2 * r, 2 * r},
                     {0, 0, 90});
    out.frame.push_back(&bar);
    // Thin supports at the back of the net.
    auto support = Painted(mw::Color::Hex(0xBDBDBD));
    for (float sx : {-1.0f, 1.0f})
        Part("Support", root.transform(), cylinder, support, {sx * (hw + r), h / 2, d}, {0.04f, h / 2, 0.04f});

    auto net = mw::Material::Create("Net", mw::RenderMode::Transparent);
    net->SetMainTexture(NetTexture());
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
    addNet("Net roof", {0, h, d / 2}, {2 * hw, d, 1}, {90, 0, 0});
    addNet("Net left", {-hw, h / 2, d / 2}, {d, h, 1}, {0, 90, 0});
    addNet("Net right", {hw, h / 2, d / 2}, {d, h, 1}, {0, -90, 0});
    return out;
}

}  // namespace KickSceneArt
