/*
 * Turns simple solids into triangles in a caller's MeshBuilder. Loft, Rod and Ball compute corner
 * points and pass them through Tri, directly or by way of Quad, together with a point on the inner
 * side; Tri uses that point to settle the winding, so those shapes need not track corner order.
 * Box hands its work to the builder instead. Make supplies a fresh builder, runs the caller's
 * drawing function on it and returns the finished mesh.
 */
#include "game/art/LowPoly.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <utility>

namespace {
constexpr float kPi = 3.14159265359f;
}

void LowPoly::Tri(mw::MeshBuilder& b, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec2 t0, glm::vec2 t1,
                  glm::vec2 t2, glm::vec3 inside, const mw::Color& c) {
    glm::vec3 n = glm::cross(p1 - p0, p2 - p0);
    // A negative dot product means the normal points towards inside, so two corners swap along
    // with their uvs, which keeps the texture in place. If inside lies in the triangle's plane,
    // the given order stands.
    if (glm::dot(n, (p0 + p1 + p2) / 3.0f - inside) < 0) std::swap(p1, p2), std::swap(t1, t2), n = -n;
    const float l = glm::length(n);
    // Drops triangles with no area, such as one half of each quad at the top of a Ball, before the
    // division could produce an invalid normal.
    if (l < 1e-12f) return;
    n /= l;
    b.AddTriangle(b.AddVertex(p0, n, t0, c), b.AddVertex(p1, n, t1, c), b.AddVertex(p2, n, t2, c));
}

void LowPoly::Quad(mw::MeshBuilder& b, glm::vec3 a, glm::vec3 bb, glm::vec3 cc, glm::vec3 d, glm::vec3 inside,
                   const mw::Color& c, glm::vec2 uvA, glm::vec2 uvB, glm::vec2 uvC, glm::vec2 uvD) {
    // Each half gets its own normal, so a quad whose corners are not in one plane shows a crease
    // from a to cc.
    Tri(b, a, bb, cc, uvA, uvB, uvC, inside, c);
    Tri(b, a, cc, d, uvA, uvC, uvD, inside, c);
}

void LowPoly::Loft(mw::MeshBuilder& b, const std::vector<Ring>& rings, int sides, const mw::Color& c, bool capTop,
                   bool capBottom, glm::vec2 capUv) {
    if (rings.size() < 2 || sides < 3) return;
    // The first and last rings must differ in height, because v is divided by that span.
    const float v0 = rings.front().y, v1 = rings.back().y;
    const float phase = 0.5f;  // facets, not edges, face front and back
    auto point = [&](const Ring& r, int j) {
        // With 8 sides the corners nearest the front lie at 22.5 degrees either side of it.
        const float a = 2 * kPi * (static_cast<float>(j) + phase) / static_cast<float>(sides);
        return glm::vec3(r.rx * std::sin(a), r.y, r.z + r.rz * std::cos(a));
    };
    auto uv = [&](const Ring& r, int j) {
        const float a = (static_cast<float>(j) + phase) / static_cast<float>(sides);
        return glm::vec2(std::fmod(a + 0.5f, 1.0f), (v1 - r.y) / (v1 - v0));
    };
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring &r0 = rings[i], &r1 = rings[i + 1];
        const glm::vec3 inside(0, (r0.y + r1.y) * 0.5f, (r0.z + r1.z) * 0.5f);
        for (int j = 0; j < sides; ++j) {
            glm::vec2 ta = uv(r0, j), tb = uv(r1, j), tc = uv(r1, j + 1), td = uv(r0, j + 1);
            // The facet across the back seam takes u past 1 rather than back to 0.
            if (tc.x < tb.x) tc.x += 1, td.x += 1;
            Quad(b, point(r0, j), point(r1, j), point(r1, j + 1), point(r0, j + 1), inside, c, ta, tb, tc, td);
        }
    }
    auto cap = [&](const Ring& r, float dir) {
        const glm::vec3 centre(0, r.y, r.z);
        for (int j = 0; j < sides; ++j)
            Tri(b, centre, point(r, j), point(r, j + 1), capUv, capUv, capUv, centre - glm::vec3(0, dir, 0), c);
    };
    // Rings listed from the top down still get caps facing outwards; capTop then closes the lowest
    // ring, as it means the last one.
    const float up = v1 > v0 ? 1.0f : -1.0f;
    if (capTop) cap(rings.back(), up);
    if (capBottom) cap(rings.front(), -up);
}

void LowPoly::Rod(mw::MeshBuilder& b, glm::vec3 from, glm::vec3 to, float radius, int sides, const mw::Color& c) {
    const glm::vec3 axis = to - from;
    const float len = glm::length(axis);
    if (len < 1e-6f) return;
    const glm::vec3 w = axis / len;
    // A nearly vertical rod switches to the x axis, since crossing y with an almost parallel
    // direction would give no usable sideways vector.
    const glm::vec3 helper = std::abs(w.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 u = glm::normalize(glm::cross(helper, w)), v = glm::cross(w, u);
    auto at = [&](glm::vec3 o, int j) {
        const float a = 2 * kPi * (static_cast<float>(j) + 0.5f) / static_cast<float>(sides);
        return o + (u * std::cos(a) + v * std::sin(a)) * radius;
    };
    const glm::vec2 t(0.5f, 0.5f);
    for (int j = 0; j < sides; ++j) {
        const glm::vec3 mid = (from + to) * 0.5f;
        Quad(b, at(from, j), at(to, j), at(to, j + 1), at(from, j + 1), mid, c, t, t, t, t);
        // The inner point lies one unit along the rod, so this end faces back out; the other end
        // mirrors it.
        Tri(b, from, at(from, j), at(from, j + 1), t, t, t, from + w, c);
        Tri(b, to, at(to, j), at(to, j + 1), t, t, t, to - w, c);
    }
}

void LowPoly::Ball(mw::MeshBuilder& b, glm::vec3 centre, glm::vec3 r, const mw::Color& c, int slices, int stacks,
                   const std::function<float(float)>& maxPolar) {
    auto point = [&](int i, int j) {
        const float az = 2 * kPi * static_cast<float>(j) / static_cast<float>(slices);
        // The limit is asked for at both 0 and 2 × kPi, so maxPolar must return the same value for
        // each or the cap will not close. The stacks divide each azimuth's own limit, so the rows
        // follow an uneven rim, and the underside stays open.
        const float limit = maxPolar ? maxPolar(az) : kPi;
        const float pol = limit * static_cast<float>(i) / static_cast<float>(stacks);
        return centre + r * glm::vec3(std::sin(pol) * std::sin(az), std::cos(pol), std::sin(pol) * std::cos(az));
    };
    const glm::vec2 t(0.5f, 0.5f);
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            const glm::vec3 a = point(i, j), bb = point(i + 1, j), cc = point(i + 1, j + 1), d = point(i, j + 1);
            Tri(b, a, bb, cc, t, t, t, centre, c);
            Tri(b, a, cc, d, t, t, t, centre, c);
        }
}

void LowPoly::Box(mw::MeshBuilder& b, glm::vec3 centre, glm::vec3 size, const mw::Color& c) {
    // The scale applies before the move, so size does not stretch the centre's offset.
    b.AddBox(glm::scale(glm::translate(glm::mat4(1), centre), size), c);
}

// build runs once, before the return, so it may capture the caller's locals by reference; an empty
// function throws std::bad_function_call.
std::shared_ptr<mw::Mesh> LowPoly::Make(const char* name, const std::function<void(mw::MeshBuilder&)>& build) {
    mw::MeshBuilder b;
    build(b);
    return b.Build(name);
}
