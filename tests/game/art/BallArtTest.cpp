/*
 * Checks the ball's mesh facet by facet, counting dark and light ones, and then a ball object
 * built from a requested size. The mesh is modelled with a radius of 0.5, and the object must
 * reach its own size without scaling its root.
 */
#include "game/art/BallArt.h"

#include "engine/core/Engine.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace mw;

namespace {

TEST(BallArtTest, AWhiteBallWithTwelveBlackPatchesAtItsSize) {
    Engine engine;
    const Mesh& mesh = *BallArt::BallMesh();
    int black = 0, white = 0;
    // Three vertices in a row make one facet, and the first one's colour and normal stand for all
    // three.
    for (size_t i = 0; i < mesh.vertices().size(); i += 3) {
        const Color c = mesh.vertices()[i].color;
        (c.r < 0.3f ? black : white) += 1;
        // Every facet faces outwards.
        const glm::vec3 centre = (mesh.vertices()[i].position + mesh.vertices()[i + 1].position + mesh.vertices()[i + 2].position) / 3.0f;
        EXPECT_GT(glm::dot(mesh.vertices()[i].normal, centre), 0.0f);
    }
    EXPECT_EQ(black, 12 * 5);  // five small facets round each of the twelve corners
    EXPECT_EQ(white + black, 320);
    EXPECT_NEAR(mesh.bounds().extents.x, 0.5f, 1e-3f);

    GameObject& ball = BallArt::Create("Ball", nullptr, 0.3f);
    // A size of 0.3 is a diameter, so a height of 0.15 rests the ball on y = 0.
    ball.transform().SetPosition({1, 0.15f, 2});
    EXPECT_EQ(ball.transform().localScale(), glm::vec3(1.0f));  // colliders on the root keep their sizes
    const MeshRenderer* r = ball.GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->bounds().extents.y, 0.15f, 1e-3f);
    EXPECT_NEAR(r->bounds().center.x, 1.0f, 1e-4f);
    EXPECT_NE(ball.GetComponent<BlobShadow>(), nullptr);
}

}  // namespace
