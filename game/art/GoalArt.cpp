#include "game/art/GoalArt.h"

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/art/LowPoly.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

using mw::Color;
using mw::GameObject;
using mw::Material;
using mw::MeshBuilder;
using mw::MeshRenderer;
using mw::Texture;

namespace {

// One cell of the net's mesh: white cords on clear, repeating.
constexpr int kNetSize = 32;
constexpr float kNetCell = 0.14f;  // metres per cell

const std::shared_ptr<Texture>& NetTexture() {
    static const std::shared_ptr<Texture> tex = [] {
        mw::PixelBuffer img(kNetSize, kNetSize, Color(1, 1, 1, 0));
        img.FillRect(0, 0, kNetSize, 3, Color::White());
        img.FillRect(0, 0, 3, kNetSize, Color::White());
        // Soft edges so the cords do not shimmer.
        img.FillRect(0, 3, kNetSize, 1, Color(1, 1, 1, 0.4f));
        img.FillRect(3, 0, 1, kNetSize, Color(1, 1, 1, 0.4f));
        return Texture::Create(std::move(img), mw::TextureFilter::Mipmapped, mw::TextureWrap::Repeat);
    }();
    return tex;
}

const std::shared_ptr<Material>& FrameMaterial() {
    static const auto m = [] {
        auto mat = Material::Create("Goal frame");
        mat->SetColor(Color::Hex(0xf4f4f4));
        return mat;
    }();
    return m;
}

const std::shared_ptr<Material>& NetMaterial() {
    static const auto m = [] {
        auto mat = Material::Create("Goal net", mw::RenderMode::Transparent);
        mat->SetMainTexture(NetTexture());
        mat->SetColor(Color(1, 1, 1, 0.85f));
        mat->doubleSided = true;
        mat->lit = false;
        return mat;
    }();
    return m;
}

GameObject& Child(const char* name, mw::Transform& parent, glm::vec3 at) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(at);
    return go;
}

}  // namespace

GoalArt::Objects GoalArt::Create(mw::Transform* parent, const GoalLayout& layout) {
    const float w = std::max(0.5f, layout.width), h = std::max(0.3f, layout.height), r = std::max(0.01f, layout.postRadius);
    const float depth = std::max(0.2f, layout.depth), top = std::clamp(layout.topDepth, 0.0f, depth);
    const float hw = w * 0.5f + r;  // posts' centres
    Objects o;
    GameObject& root = GameObject::Create("Goal", parent);
    o.root = &root;
    root.transform().SetLocalPosition(layout.position);
    // Built facing -z (net towards +z); a goal facing +z is the same turned round.
    if (layout.facing > 0) root.transform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    mw::Transform& t = root.transform();

    const int sides = 10;
    const auto post = LowPoly::Make("Goal post", [&](MeshBuilder& b) {
        LowPoly::Rod(b, {0, -(h + r) * 0.5f, 0}, {0, (h + r) * 0.5f, 0}, r, sides, Color::White());
    });
    const auto bar = LowPoly::Make("Goal crossbar", [&](MeshBuilder& b) {
        LowPoly::Rod(b, {-hw - r, 0, 0}, {hw + r, 0, 0}, r, sides, Color::White());
    });
    for (int side : {-1, 1}) {
        GameObject& p = Child(side < 0 ? "PostLeft" : "PostRight", t, {side * hw, (h + r) * 0.5f, 0});
        p.AddComponent<MeshRenderer>(post, FrameMaterial());
        (side < 0 ? o.postLeft : o.postRight) = &p;
    }
    GameObject& crossbar = Child("Crossbar", t, {0, h + r, 0});
    crossbar.AddComponent<MeshRenderer>(bar, FrameMaterial());
    o.crossbar = &crossbar;

    // The back frame: from the top of each post back along the roof, down to the ground at the
    // back, and along the ground behind; thinner than the posts, light grey.
    const float sr = r * 0.45f;
    const float yTop = h + r;
    GameObject& stanchions = Child("Stanchions", t, {0, 0, 0});
    stanchions.AddComponent<MeshRenderer>(LowPoly::Make("Goal stanchions", [&](MeshBuilder& b) {
        const Color grey = Color::Hex(0xcfd3da);
        for (int side : {-1, 1}) {
            const float x = side * hw;
            LowPoly::Rod(b, {x, yTop, 0}, {x, yTop, top}, sr, 6, grey);
            LowPoly::Rod(b, {x, yTop, top}, {x, 0.02f, depth}, sr, 6, grey);
            LowPoly::Rod(b, {x, 0.02f, 0}, {x, 0.02f, depth}, sr, 6, grey);
        }
        LowPoly::Rod(b, {-hw, 0.02f, depth}, {hw, 0.02f, depth}, sr, 6, grey);
        if (top > 0.05f) LowPoly::Rod(b, {-hw, yTop, top}, {hw, yTop, top}, sr, 6, grey);
    }), FrameMaterial());
    o.stanchions = &stanchions;

    // The net: roof, back and two sides, just inside the frame; texture coordinates in cells.
    const float nx = hw - sr, ny = yTop - sr;
    GameObject& net = Child("Net", t, {0, 0, 0});
    net.AddComponent<MeshRenderer>(LowPoly::Make("Goal net", [&](MeshBuilder& b) {
        const glm::vec3 in(0, ny * 0.5f, depth * 0.5f);
        const Color c = Color::White();
        auto cells = [](float a, float bb) { return glm::vec2(a, bb) / kNetCell; };
        const float back = std::hypot(depth - top, ny);
        // Roof.
        LowPoly::Quad(b, {-nx, ny, 0.02f}, {-nx, ny, top}, {nx, ny, top}, {nx, ny, 0.02f}, in + glm::vec3(0, -5, 0), c,
                      cells(0, 0), cells(0, top), cells(2 * nx, top), cells(2 * nx, 0));
        // Back, sloping from the roof's end down to the ground at the back.
        LowPoly::Quad(b, {-nx, ny, top}, {-nx, 0.0f, depth}, {nx, 0.0f, depth}, {nx, ny, top}, in, c, cells(0, 0),
                      cells(0, back), cells(2 * nx, back), cells(2 * nx, 0));
        // Sides: a quad from the post back to the slope.
        for (int side : {-1, 1}) {
            const float x = side * nx;
            LowPoly::Quad(b, {x, 0.0f, 0.02f}, {x, ny, 0.02f}, {x, ny, top}, {x, 0.0f, depth}, in, c, cells(0, 0),
                          cells(0, ny), cells(top, ny), cells(depth, 0));
        }
    }), NetMaterial());
    o.net = &net;

    // Collider holders for the net's faces.
    const float thick = 0.1f;
    const float slope = std::atan2(depth - top, ny);  // the back leans out by this from upright
    auto panel = [&](const char* name, glm::vec3 at, glm::quat rot, glm::vec3 size) {
        GameObject& g = Child(name, t, at);
        g.transform().SetLocalRotation(rot);
        return NetPanel{&g, size};
    };
    o.netPanels[0] = panel("NetBack", {0, ny * 0.5f, (top + depth) * 0.5f}, glm::angleAxis(-slope, glm::vec3(1, 0, 0)),
                           {2 * nx, std::hypot(depth - top, ny), thick});
    for (int side : {-1, 1})
        o.netPanels[side < 0 ? 1 : 2] =
            panel(side < 0 ? "NetLeft" : "NetRight", {side * nx, ny * 0.5f, depth * 0.5f},
                  glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), {depth, ny, thick});
    o.netPanels[3] = panel("NetRoof", {0, ny, top * 0.5f}, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)),
                           {2 * nx, std::max(top, thick), thick});
    return o;
}
