#pragma once
#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

// Shape helpers shared by the 3D art builders: faceted tubes, balls and flat strips written into
// a MeshBuilder, each triangle flat-shaded with its own face normal (the low-poly look).
class LowPoly {
public:
    // A triangle turned to face away from `inside` (a point on the inner side).
    static void Tri(mw::MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec2 t0, glm::vec2 t1,
                    glm::vec2 t2, glm::vec3 inside, const mw::Color& c);
    // A quad a b c d (in order round it) facing away from `inside`; uv spans 0..1 over it unless given.
    static void Quad(mw::MeshBuilder& b, glm::vec3 a, glm::vec3 bb, glm::vec3 cc, glm::vec3 d, glm::vec3 inside,
                     const mw::Color& c, glm::vec2 uvA = {0, 1}, glm::vec2 uvB = {0, 0}, glm::vec2 uvC = {1, 0},
                     glm::vec2 uvD = {1, 1});

    // One ring of an upright tube: its height, half width across x, half depth along z and the
    // centre's forward offset.
    struct Ring {
        float y, rx, rz;
        float z = 0;
    };
    // A tube through rings (lowest first), `sides` facets round, closed at the ends as asked.
    // u runs round from the back (0) through the front (0.5) and the right side (0.75); v down
    // from the top ring (0) to the bottom one (1), so a pattern wraps on with its left half on
    // the left.
    static void Loft(mw::MeshBuilder& b, const std::vector<Ring>& rings, int sides, const mw::Color& c,
                     bool capTop = true, bool capBottom = true, glm::vec2 capUv = {0.3f, 0.04f});
    // A tube between two points (posts, bars, stanchions), round in section.
    static void Rod(mw::MeshBuilder& b, glm::vec3 from, glm::vec3 to, float radius, int sides, const mw::Color& c);
    // A ball with radii r; with maxPolar it is a cap from the top down to that polar angle
    // (radians) for each azimuth (0 at the front).
    static void Ball(mw::MeshBuilder& b, glm::vec3 centre, glm::vec3 r, const mw::Color& c, int slices = 10,
                     int stacks = 7, const std::function<float(float)>& maxPolar = nullptr);
    static void Box(mw::MeshBuilder& b, glm::vec3 centre, glm::vec3 size, const mw::Color& c);

    static std::shared_ptr<mw::Mesh> Make(const char* name, const std::function<void(mw::MeshBuilder&)>& build);
};
