/*
 * Builds the ball's mesh once by refining an icosahedron into a near-sphere, and assembles ball
 * objects around that shared mesh. Flags that travel with the triangle corners through both splits
 * remember which points were corners of the original solid, and these alone decide the colour of
 * each face.
 */
#include "game/art/BallArt.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/art/LowPoly.h"

#include <array>
#include <cmath>
#include <vector>

using mw::Color;

namespace {

// An icosahedron split twice: the five small faces round each of its twelve corners are the
// black patches.
void Split(std::vector<std::array<glm::vec3, 3>>& tris, std::vector<std::array<bool, 3>>& corner) {
    // The results go into separate lists because the loop holds a reference into tris, which
    // appending to it could invalidate.
    std::vector<std::array<glm::vec3, 3>> out;
    std::vector<std::array<bool, 3>> outCorner;
    for (size_t i = 0; i < tris.size(); ++i) {
        const auto& t = tris[i];
        // Normalising pushes each edge midpoint out onto the unit sphere; without it the splits
        // would leave the faces flat.
        const glm::vec3 ab = glm::normalize(t[0] + t[1]), bc = glm::normalize(t[1] + t[2]), ca = glm::normalize(t[2] + t[0]);
        // The flags follow the order of the points. An old corner passes its flag to one of the
        // four new triangles, and new midpoints are unmarked.
        out.push_back({t[0], ab, ca}), outCorner.push_back({corner[i][0], false, false});
        out.push_back({ab, t[1], bc}), outCorner.push_back({false, corner[i][1], false});
        out.push_back({ca, bc, t[2]}), outCorner.push_back({false, false, corner[i][2]});
        out.push_back({ab, bc, ca}), outCorner.push_back({false, false, false});
    }
    tris.swap(out);
    corner.swap(outCorner);
}

}  // namespace

const std::shared_ptr<mw::Mesh>& BallArt::BallMesh() {
    static const std::shared_ptr<mw::Mesh> mesh = LowPoly::Make("Ball", [](mw::MeshBuilder& b) {
        // The golden ratio: with it the twelve points below are evenly spaced and all edges are
        // equally long.
        const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
        std::vector<glm::vec3> v = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                                    {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
        for (glm::vec3& p : v) p = glm::normalize(p);
        const int faces[20][3] = {{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                  {11, 10, 2}, {10, 7, 6}, {7, 1, 8}, {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8},
                                  {3, 8, 9}, {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}};
        std::vector<std::array<glm::vec3, 3>> tris;
        std::vector<std::array<bool, 3>> corner;
        for (const auto& f : faces) tris.push_back({v[f[0]], v[f[1]], v[f[2]]}), corner.push_back({true, true, true});
        // Two splits turn 20 faces into 80 and then 320. Five of them touch each of the twelve
        // original corners, which makes 60 black faces and 260 white.
        Split(tris, corner);
        Split(tris, corner);
        const Color black = Color::Hex(0x1c1c22), white = Color::Hex(0xf7f7f7);
        const glm::vec2 uv(0.5f, 0.5f);
        for (size_t i = 0; i < tris.size(); ++i) {
            const bool patch = corner[i][0] || corner[i][1] || corner[i][2];
            // The points lie on a sphere of radius 1, so halving them gives the mesh its diameter
            // of 1.
            LowPoly::Tri(b, tris[i][0] * 0.5f, tris[i][1] * 0.5f, tris[i][2] * 0.5f, uv, uv, uv, glm::vec3(0.0f),
                         patch ? black : white);
        }
    });
    return mesh;
}

mw::GameObject& BallArt::Create(const std::string& name, mw::Transform* parent, float diameter) {
    static const auto material = mw::Material::Create("Ball");
    mw::GameObject& root = mw::GameObject::Create(name, parent);
    mw::GameObject& model = mw::GameObject::Create("Model", &root.transform());
    model.transform().SetLocalScale(glm::vec3(diameter));
    model.AddComponent<mw::MeshRenderer>(BallMesh(), material);
    mw::BlobShadow& shadow = root.AddComponent<mw::BlobShadow>();
    // The root carries no scale, so the shadow's size is worked out from the diameter: 0.22 gives
    // a radius of 0.154.
    shadow.radius = diameter * 0.7f;
    shadow.opacity = 0.5f;
    return root;
}
