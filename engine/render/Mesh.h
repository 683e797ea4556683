#pragma once
#include "engine/core/Color.h"
#include "engine/render/Geometry.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mw {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0.0f};
    Color color = Color::White();
};

// Triangles with positions, normals, texture coordinates and colours. A triangle a, b, c faces
// the side cross(b - a, c - a) points to (outwards). Our view is left-handed (+x right, +y up,
// +z away), so a front face looks clockwise on screen. The GPU copy is made when first drawn
// and refreshed after MarkDirty().
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::string name = "mesh");
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    std::vector<MeshVertex>& vertices() { return vertices_; }
    std::vector<uint32_t>& indices() { return indices_; }
    // Call after editing vertices or indices.
    void MarkDirty();
    const Bounds& bounds() const { return bounds_; }
    size_t triangleCount() const { return indices_.size() / 3; }

    // Shared unit primitives, made once. Sizes are those of the usual editor shapes:
    static const std::shared_ptr<Mesh>& Plane();     // 10 × 10 in x/z, facing +y, 10 × 10 quads
    static const std::shared_ptr<Mesh>& Quad();      // 1 × 1 in x/y, facing -z (towards a camera behind it)
    static const std::shared_ptr<Mesh>& Box();       // 1 × 1 × 1 cube
    static const std::shared_ptr<Mesh>& Sphere();    // diameter 1, low poly
    static const std::shared_ptr<Mesh>& Capsule();   // height 2, diameter 1, along y
    static const std::shared_ptr<Mesh>& Cylinder();  // height 2, diameter 1, along y
    static const std::shared_ptr<Mesh>& Cone();      // height 1, base diameter 1, tip at +y

    // GPU side: binds the vertex array, uploading first if needed; returns false headless.
    bool Bind() const;

private:
    void ComputeBounds();

    std::string name_ = "mesh";
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    uint64_t version_ = 1;
    mutable unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    mutable uint64_t glVersion_ = 0, glContext_ = 0;
};

// Builds meshes for game art: add shapes (each placed by a matrix), colours per vertex, then
// Build(). Flat() gives every triangle its own vertices and face normal: the low-poly look.
class MeshBuilder {
public:
    uint32_t AddVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv = {0, 0},
                       const Color& c = Color::White());
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A quad seen from its front: a bottom left, b top left, c top right, d bottom right
    // (uv 0,0 is the picture's top left, at b).
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const Color& color = Color::White());

    // Primitives placed by `m` (scale, rotation and position), tinted by `color`.
    void AddBox(const glm::mat4& m, const Color& color = Color::White());
    void AddSphere(const glm::mat4& m, const Color& color = Color::White(), int slices = 12, int stacks = 8);
    void AddCylinder(const glm::mat4& m, const Color& color = Color::White(), int slices = 12);
    void AddCone(const glm::mat4& m, const Color& color = Color::White(), int slices = 12);
    void AddCapsule(const glm::mat4& m, const Color& color = Color::White(), int slices = 12, int stacks = 8);
    void AddPlane(const glm::mat4& m, const Color& color = Color::White(), int divisions = 1);
    // Appends another mesh placed by `m`.
    void AddMesh(const Mesh& mesh, const glm::mat4& m, const Color& tint = Color::White());

    // Splits shared vertices so each face is flat-shaded with its own normal.
    MeshBuilder& Flat();
    // Paints every vertex.
    MeshBuilder& SetColor(const Color& c);

    std::shared_ptr<Mesh> Build(std::string name = "mesh") const;
    size_t vertexCount() const { return vertices_.size(); }
    size_t indexCount() const { return indices_.size(); }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace mw
