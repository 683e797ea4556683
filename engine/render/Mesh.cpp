/*
 * Builds triangle meshes on the CPU and uploads them to OpenGL when they are first bound.
 * MeshBuilder collects vertices and indices, each shape placing itself through a matrix, and Build
 * copies them into a Mesh that works out its bounds. Bind creates the GL objects for the current
 * context and uploads again whenever the mesh version has moved on, so edits to the vertices must
 * be followed by MarkDirty. The shared primitives are built once, on first request.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GLContext.h"

#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace mw {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::string name)
    : name_(std::move(name)), vertices_(std::move(vertices)), indices_(std::move(indices)) {
    ComputeBounds();
}

// GL names mean something only in the context that made them. If another context is current,
// deleting them could destroy unrelated objects, so they are left alone.
Mesh::~Mesh() {
    if (glContext_ && glContext_ == gl::CurrentContext()) {
        const GLuint buffers[2] = {vbo_, ibo_};
        glDeleteBuffers(2, buffers);
        const GLuint vao = vao_;
        glDeleteVertexArrays(1, &vao);
    }
}

// Raises the version so that the next Bind uploads the data again, and refreshes the bounds.
void Mesh::MarkDirty() {
    ++version_;
    ComputeBounds();
}

// An empty mesh gets a zero-size box at the origin.
void Mesh::ComputeBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    glm::vec3 lo = vertices_[0].position, hi = lo;
    for (const MeshVertex& v : vertices_) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    bounds_ = Bounds::FromMinMax(lo, hi);
}

// Leaves the vertex array bound, ready for an indexed draw. Returns false, binding nothing, when
// there is no context or nothing to draw.
bool Mesh::Bind() const {
    const uint64_t ctx = gl::CurrentContext();
    if (!ctx || indices_.empty()) return false;
    // Names from an earlier context are forgotten, not deleted, because here they could belong to
    // other objects.
    if (glContext_ != ctx) vao_ = vbo_ = ibo_ = 0, glVersion_ = 0, glContext_ = ctx;
    if (!vao_) {
        GLuint vao = 0, buffers[2] = {0, 0};
        glGenVertexArrays(1, &vao);
        glGenBuffers(2, buffers);
        vao_ = vao, vbo_ = buffers[0], ibo_ = buffers[1];
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // The vertex array remembers this binding, so it must be made while vao_ is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        // Each pointer call records the buffer bound to GL_ARRAY_BUFFER, so vbo_ has to be bound
        // before them.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    } else {
        glBindVertexArray(vao_);
    }
    if (glVersion_ != version_) {
        // The array buffer binding is not part of the vertex array and must be set again; the
        // index buffer came back with glBindVertexArray.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(MeshVertex)), vertices_.data(),
                     GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_STATIC_DRAW);
        glVersion_ = version_;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// MeshBuilder

namespace {
constexpr float kPi = glm::pi<float>();

// Places a shape by a matrix: positions by the matrix itself, normals by its inverse transpose so
// they stay perpendicular under uneven scaling. Scaling x by 2 turns the normal (1, 1, 0) into
// (0.5, 1, 0), still at right angles to the stretched surface direction (2, -1, 0). A normal with
// no length becomes +y.
struct Placer {
    glm::mat4 m;
    glm::mat3 n;
    explicit Placer(const glm::mat4& mm) : m(mm), n(glm::transpose(glm::inverse(glm::mat3(mm)))) {}
    glm::vec3 P(const glm::vec3& p) const { return glm::vec3(m * glm::vec4(p, 1)); }
    glm::vec3 N(const glm::vec3& v) const {
        const glm::vec3 r = n * v;
        const float l = glm::length(r);
        return l > 0 ? r / l : glm::vec3(0, 1, 0);
    }
};
}  // namespace

// Returns the index to pass to AddTriangle.
uint32_t MeshBuilder::AddVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv, const Color& c) {
    vertices_.push_back({p, n, uv, c});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

// Corners go around the quad, counter-clockwise as seen from its front. The normal comes from a, b
// and c alone, so these must not lie on one line, and d should share their plane. Texture v is 0
// along b–c and 1 along a–d.
void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                          const Color& color) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const uint32_t i0 = AddVertex(a, n, {0, 1}, color), i1 = AddVertex(b, n, {0, 0}, color);
    const uint32_t i2 = AddVertex(c, n, {1, 0}, color), i3 = AddVertex(d, n, {1, 1}, color);
    AddTriangle(i0, i1, i2);
    AddTriangle(i0, i2, i3);
}

// A unit cube around the origin before placement. Each face has its own four vertices, 24 in all,
// because corners shared between faces could not carry separate normals.
void MeshBuilder::AddBox(const glm::mat4& m, const Color& color) {
    const Placer pl(m);
    // Each face: its normal and two axes spanning it, counter-clockwise from outside.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        const glm::vec3 n = f[0], u = f[1] * 0.5f, v = f[2] * 0.5f, c = n * 0.5f;
        // Make (u, v, n) right-handed so the winding faces outward.
        const glm::vec3 uu = glm::dot(glm::cross(u, v), n) > 0 ? u : -u;
        const glm::vec3 nn = pl.N(n);
        const uint32_t base = static_cast<uint32_t>(vertices_.size());
        AddVertex(pl.P(c - uu - v), nn, {0, 1}, color);
        AddVertex(pl.P(c + uu - v), nn, {1, 1}, color);
        AddVertex(pl.P(c + uu + v), nn, {1, 0}, color);
        AddVertex(pl.P(c - uu + v), nn, {0, 0}, color);
        AddTriangle(base, base + 1, base + 2);
        AddTriangle(base, base + 2, base + 3);
    }
}

namespace {
// A surface of revolution around y from rings of (radius, y) profiles; triangles are wound
// outward by checking each against the profile's normals.
void AddRevolution(MeshBuilder& b, const Placer& pl, const std::vector<glm::vec2>& profile,
                   const std::vector<glm::vec2>& normals, int slices, const Color& color,
                   std::vector<MeshVertex>& verts, std::vector<uint32_t>& idx) {
    // verts and idx must be the builder's own arrays: vertices are added through b, then read back
    // from verts by index.
    const uint32_t base = static_cast<uint32_t>(verts.size());
    const int rings = static_cast<int>(profile.size());
    // The first column is repeated at the end (s = slices) so that u can run from 0 to 1 without
    // jumping back at the seam. The v divisor needs at least two rings.
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s <= slices; ++s) {
            const float a = 2 * kPi * s / slices;
            const glm::vec3 dir{std::sin(a), 0, std::cos(a)};
            const glm::vec3 p = dir * profile[r].x + glm::vec3(0, profile[r].y, 0);
            const glm::vec3 n = dir * normals[r].x + glm::vec3(0, normals[r].y, 0);
            b.AddVertex(pl.P(p), pl.N(n), {static_cast<float>(s) / slices, 1.0f - static_cast<float>(r) / (rings - 1)},
                        color);
        }
    const uint32_t row = static_cast<uint32_t>(slices + 1);
    // The winding is checked on placed vertices, so the surface still faces outward when the
    // matrix mirrors it.
    auto tri = [&](uint32_t i, uint32_t j, uint32_t k) {
        const glm::vec3 a = verts[i].position, bb = verts[j].position, c = verts[k].position;
        const glm::vec3 fn = glm::cross(bb - a, c - a);
        // The limit applies after placement: triangles whose cross product is shorter than 1e-7
        // are dropped, which includes those of a shape scaled extremely small.
        if (glm::dot(fn, fn) < 1e-14f) return;  // degenerate at the poles
        // Only the sign of the dot product matters, so the sum needs no averaging.
        const glm::vec3 avg = verts[i].normal + verts[j].normal + verts[k].normal;
        if (glm::dot(fn, avg) >= 0) idx.insert(idx.end(), {i, j, k});
        else idx.insert(idx.end(), {i, k, j});
    };
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < slices; ++s) {
            // Corners of one cell, i2 and i3 lying on the next ring. With 12 slices, row is 13, so
            // r = 1, s = 2 gives 15, 16, 28 and 29 past base.
            const uint32_t i0 = base + r * row + s, i1 = i0 + 1, i2 = i0 + row, i3 = i2 + 1;
            tri(i0, i1, i3);
            tri(i0, i3, i2);
        }
}

// Closes an end with a triangle fan. It has its own rim vertices, so the edge between side and cap
// stays sharp.
void AddDisc(MeshBuilder& b, const Placer& pl, float y, float radius, bool up, int slices, const Color& color) {
    const glm::vec3 n = pl.N({0, up ? 1.0f : -1.0f, 0});
    const uint32_t centre = b.AddVertex(pl.P({0, y, 0}), n, {0.5f, 0.5f}, color);
    for (int s = 0; s <= slices; ++s) {
        const float a = 2 * kPi * s / slices;
        b.AddVertex(pl.P({std::sin(a) * radius, y, std::cos(a) * radius}), n,
                    {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}, color);
    }
    for (int s = 0; s < slices; ++s) {
        // Angles run from +z towards +x, and (0,0,1) × (1,0,0) = (0,1,0), so centre, a, c faces
        // up.
        const uint32_t a = centre + 1 + s, c = a + 1;
        // Counter-clockwise seen from +y is increasing angle reversed (x = sin, z = cos).
        if (up) b.AddTriangle(centre, a, c);
        else b.AddTriangle(centre, c, a);
    }
}
}  // namespace

// Radius 0.5, with rings from the south pole to the north. On a unit circle the point is also its
// normal, so the profile is just the normal halved.
void MeshBuilder::AddSphere(const glm::mat4& m, const Color& color, int slices, int stacks) {
    std::vector<glm::vec2> profile, normals;
    for (int i = 0; i <= stacks; ++i) {
        const float t = -kPi / 2 + kPi * i / stacks;
        normals.push_back({std::cos(t), std::sin(t)});
        profile.push_back(normals.back() * 0.5f);
    }
    AddRevolution(*this, Placer(m), profile, normals, slices, color, vertices_, indices_);
}

// Radius 0.5 and height 2, from y = -1 to 1.
void MeshBuilder::AddCylinder(const glm::mat4& m, const Color& color, int slices) {
    const Placer pl(m);
    AddRevolution(*this, pl, {{0.5f, -1}, {0.5f, 1}}, {{1, 0}, {1, 0}}, slices, color, vertices_, indices_);
    AddDisc(*this, pl, 1, 0.5f, true, slices, color);
    AddDisc(*this, pl, -1, 0.5f, false, slices, color);
}

void MeshBuilder::AddCone(const glm::mat4& m, const Color& color, int slices) {
    const Placer pl(m);
    // Perpendicular to the side, which runs by (-0.5, 1) from rim to tip: -0.5 × 1 + 1 × 0.5 = 0.
    const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
    AddRevolution(*this, pl, {{0.5f, 0}, {0.0f, 1}}, {n, n}, slices, color, vertices_, indices_);
    AddDisc(*this, pl, 0, 0.5f, false, slices, color);
}

// Two half spheres of radius 0.5, moved 0.5 down and up, for a total height of 2. Both equators
// are kept as separate rings, and the band between them forms the straight wall. Each cap has at
// least two bands; stacks = 8 gives four per cap and ten rings.
void MeshBuilder::AddCapsule(const glm::mat4& m, const Color& color, int slices, int stacks) {
    std::vector<glm::vec2> profile, normals;
    const int half = std::max(2, stacks / 2);
    for (int i = 0; i <= half; ++i) {  // bottom cap, south pole to equator
        const float t = -kPi / 2 + (kPi / 2) * i / half;
        normals.push_back({std::cos(t), std::sin(t)});
        profile.push_back(normals.back() * 0.5f + glm::vec2(0, -0.5f));
    }
    for (int i = 0; i <= half; ++i) {  // top cap, equator to north pole
        const float t = (kPi / 2) * i / half;
        normals.push_back({std::cos(t), std::sin(t)});
        profile.push_back(normals.back() * 0.5f + glm::vec2(0, 0.5f));
    }
    AddRevolution(*this, Placer(m), profile, normals, slices, color, vertices_, indices_);
}

// A 1 × 1 square in xz facing +y, split into a grid: 10 divisions make 121 vertices and 200
// triangles.
void MeshBuilder::AddPlane(const glm::mat4& m, const Color& color, int divisions) {
    const Placer pl(m);
    const int d = std::max(1, divisions);
    const glm::vec3 n = pl.N({0, 1, 0});
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (int z = 0; z <= d; ++z)
        for (int x = 0; x <= d; ++x) {
            const float fx = static_cast<float>(x) / d, fz = static_cast<float>(z) / d;
            AddVertex(pl.P({fx - 0.5f, 0, fz - 0.5f}), n, {fx, fz}, color);
        }
    const uint32_t row = static_cast<uint32_t>(d + 1);
    for (int z = 0; z < d; ++z)
        for (int x = 0; x < d; ++x) {
            const uint32_t i0 = base + z * row + x, i1 = i0 + 1, i2 = i0 + row, i3 = i2 + 1;
            // cross((i2 - i0), (i1 - i0)) = +y: (0,0,1) × (1,0,0) = (0,1,0)
            AddTriangle(i0, i2, i3);
            AddTriangle(i0, i3, i1);
        }
}

// Appends a copy of the mesh; its indices count from 0, so they are shifted by the vertices
// already here.
void MeshBuilder::AddMesh(const Mesh& mesh, const glm::mat4& m, const Color& tint) {
    const Placer pl(m);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (const MeshVertex& v : mesh.vertices()) AddVertex(pl.P(v.position), pl.N(v.normal), v.uv, v.color * tint);
    for (uint32_t i : mesh.indices()) indices_.push_back(base + i);
}

// Gives each triangle three vertices of its own, all with the face normal, for a faceted look.
// Normals follow the winding, so that must be right beforehand. A triangle without area keeps its
// first vertex's normal.
MeshBuilder& MeshBuilder::Flat() {
    std::vector<MeshVertex> flat;
    flat.reserve(indices_.size());
    for (size_t t = 0; t + 2 < indices_.size(); t += 3) {
        MeshVertex a = vertices_[indices_[t]], b = vertices_[indices_[t + 1]], c = vertices_[indices_[t + 2]];
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        const float l = glm::length(n);
        n = l > 0 ? n / l : a.normal;
        a.normal = b.normal = c.normal = n;
        flat.push_back(a);
        flat.push_back(b);
        flat.push_back(c);
    }
    vertices_ = std::move(flat);
    indices_.resize(vertices_.size());
    // No vertex is shared any more, so the indices simply count up.
    for (size_t i = 0; i < indices_.size(); ++i) indices_[i] = static_cast<uint32_t>(i);
    return *this;
}

// Recolours what has been added so far; later shapes keep their own colour.
MeshBuilder& MeshBuilder::SetColor(const Color& c) {
    for (MeshVertex& v : vertices_) v.color = c;
    return *this;
}

// Copies the arrays, so the builder can be extended and built again.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    return std::make_shared<Mesh>(vertices_, indices_, std::move(name));
}

// ---------------------------------------------------------------------------------------------
// Shared primitives

namespace {
template <class F>
std::shared_ptr<Mesh> Make(const char* name, F&& f) {
    MeshBuilder b;
    f(b);
    return b.Build(name);
}
}  // namespace

// A 10 × 10 square with one cell per unit. As with the other primitives, every caller gets the
// same mesh, so editing it changes it for all of them.
const std::shared_ptr<Mesh>& Mesh::Plane() {
    static const auto m = Make("Plane", [](MeshBuilder& b) { b.AddPlane(glm::scale(glm::mat4(1), glm::vec3(10)), Color::White(), 10); });
    return m;
}
const std::shared_ptr<Mesh>& Mesh::Quad() {
    // Faces -z, so a camera on the -z side looking along +z sees its front.
    static const auto m = Make("Quad", [](MeshBuilder& b) {
        b.AddQuad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    });
    return m;
}
const std::shared_ptr<Mesh>& Mesh::Box() {
    static const auto m = Make("Box", [](MeshBuilder& b) { b.AddBox(glm::mat4(1)); });
    return m;
}
const std::shared_ptr<Mesh>& Mesh::Sphere() {
    // Flat replaces the smooth normals. 14 slices by 10 stacks leave 14 × 18 = 252 triangles,
    // since the bands at the poles yield one per slice instead of two.
    static const auto m = Make("Sphere", [](MeshBuilder& b) { b.AddSphere(glm::mat4(1), Color::White(), 14, 10); b.Flat(); });
    return m;
}
const std::shared_ptr<Mesh>& Mesh::Capsule() {
    static const auto m = Make("Capsule", [](MeshBuilder& b) { b.AddCapsule(glm::mat4(1), Color::White(), 12, 8); b.Flat(); });
    return m;
}
const std::shared_ptr<Mesh>& Mesh::Cylinder() {
    static const auto m = Make("Cylinder", [](MeshBuilder& b) { b.AddCylinder(glm::mat4(1), Color::White(), 14); b.Flat(); });
    return m;
}
const std::shared_ptr<Mesh>& Mesh::Cone() {
    static const auto m = Make("Cone", [](MeshBuilder& b) { b.AddCone(glm::mat4(1), Color::White(), 14); b.Flat(); });
    return m;
}

}  // namespace mw
