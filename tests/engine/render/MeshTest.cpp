/*
 * Checks mesh geometry without drawing: the built-in shapes' sizes, winding and normals, and how
 * MeshBuilder places, colours and flattens shapes. The tests read the vertex and index arrays
 * directly and create no engine or window. Builder calls run in order: shapes first, then Flat,
 * then Build, whose mesh is measured.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace mw {
namespace {

struct Primitive {
    const char* name;
    const std::shared_ptr<Mesh>& (*make)();
    glm::vec3 size;
};

// Every shape's faces point away from its centre, so back-face culling never hides a front.
TEST(MeshTest, PrimitivesFaceOutwardWithTheirUsualSizes) {
    const Primitive prims[] = {
        {"Box", &Mesh::Box, {1, 1, 1}},          {"Sphere", &Mesh::Sphere, {1, 1, 1}},
        {"Capsule", &Mesh::Capsule, {1, 2, 1}},  {"Cylinder", &Mesh::Cylinder, {1, 2, 1}},
        {"Cone", &Mesh::Cone, {1, 1, 1}},
    };
    for (const Primitive& p : prims) {
        SCOPED_TRACE(p.name);
        const Mesh& m = *p.make();
        // An empty mesh would pass the facing check below without testing anything.
        ASSERT_GT(m.triangleCount(), 0u);
        // Round shapes are inscribed polygons, a little narrower across some directions.
        EXPECT_NEAR(m.bounds().size().x, p.size.x, 0.03f);
        EXPECT_NEAR(m.bounds().size().y, p.size.y, 0.03f);
        EXPECT_NEAR(m.bounds().size().z, p.size.z, 0.03f);
        const glm::vec3 centre = m.bounds().center;
        int inward = 0;
        for (size_t t = 0; t < m.indices().size(); t += 3) {
            const glm::vec3 a = m.vertices()[m.indices()[t]].position, b = m.vertices()[m.indices()[t + 1]].position,
                            c = m.vertices()[m.indices()[t + 2]].position;
            const glm::vec3 n = glm::cross(b - a, c - a);
            // The cross product follows the winding; its dot product with the direction from the
            // centre to the triangle's middle is positive when the face points outward. That test
            // suits these shapes because they are convex. A triangle of no area gives 0 and counts
            // as inward.
            if (glm::dot(n, (a + b + c) / 3.0f - centre) <= 0) ++inward;
            // Flat shading: the stored normal agrees with the winding.
            EXPECT_GT(glm::dot(n, m.vertices()[m.indices()[t]].normal), 0);
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(MeshTest, PlaneAndQuadFaceTheDocumentedWays) {
    for (const MeshVertex& v : Mesh::Plane()->vertices()) EXPECT_EQ(v.normal, glm::vec3(0, 1, 0));
    EXPECT_NEAR(Mesh::Plane()->bounds().size().x, 10, 1e-4f);
    for (const MeshVertex& v : Mesh::Quad()->vertices()) EXPECT_EQ(v.normal, glm::vec3(0, 0, -1));
}

TEST(MeshTest, BuilderPlacesShapesAndFlatSplitsVertices) {
    MeshBuilder b;
    // The scale applies first, then the move: a unit box becomes 2 high around y = 1 and spans 0
    // to 2. The sphere, 1 across and centred at y = 3, tops out at 3.5.
    b.AddBox(glm::translate(glm::mat4(1), glm::vec3(0, 1, 0)) * glm::scale(glm::mat4(1), glm::vec3(2, 2, 2)), Color::Red());
    b.AddSphere(glm::translate(glm::mat4(1), glm::vec3(0, 3, 0)), Color::Blue());
    // Flat leaves no vertex shared between triangles, hence three per triangle afterwards.
    const size_t triangles = b.indexCount() / 3;
    b.Flat();
    EXPECT_EQ(b.vertexCount(), triangles * 3);
    auto mesh = b.Build("torso and head");
    EXPECT_NEAR(mesh->bounds().min().y, 0.0f, 1e-4f);
    EXPECT_NEAR(mesh->bounds().max().y, 3.5f, 1e-4f);
    EXPECT_EQ(mesh->vertices().front().color, Color::Red());
    EXPECT_EQ(mesh->vertices().back().color, Color::Blue());
    // Headless there is no GL: binding does nothing and says so.
    EXPECT_FALSE(mesh->Bind());
}

}  // namespace
}  // namespace mw
