#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace mw {
namespace {

// Panels and labels alternate on every screen; they must not cost a draw call each.
TEST(DrawListTest, PlainShapesJoinTheTexturedBatchAroundThem) {
    Texture atlas(PixelBuffer(4, 4, Color::White()));
    Texture crest(PixelBuffer(4, 4, Color::Red()));
    DrawList2D list;
    list.AddQuad({0, 0, 100, 40}, Color::Blue());                       // a panel
    list.AddQuad({5, 5, 10, 10}, Color::White(), &atlas, {0, 0, 0.5f, 0.5f});  // a letter
    list.AddQuad({0, 50, 100, 40}, Color::Blue());                      // the next panel
    list.AddQuad({5, 55, 10, 10}, Color::White(), &atlas);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, &atlas);
    EXPECT_EQ(list.batches()[0].indexCount, 24u);

    // Plain shapes are marked so the atlas is not sampled for them; letters keep their place.
    EXPECT_EQ(list.vertices()[0].uv, DrawList2D::kPlainUv);
    EXPECT_EQ(list.vertices()[4].uv, glm::vec2(0, 0));
    EXPECT_EQ(list.vertices()[6].uv, glm::vec2(0.5f, 0.5f));

    // Another picture, or a clip, starts a new batch.
    list.AddQuad({0, 100, 20, 20}, Color::White(), &crest);
    list.AddQuad({0, 130, 20, 20}, Color::Green());
    list.PushClip({0, 0, 50, 50});
    list.AddQuad({0, 0, 20, 20}, Color::White(), &crest);
    list.PopClip();
    list.AddQuad({0, 160, 20, 20}, Color::White(), &atlas);
    ASSERT_EQ(list.batches().size(), 4u);
    EXPECT_EQ(list.batches()[1].texture, &crest);
    EXPECT_EQ(list.batches()[1].indexCount, 12u);
    EXPECT_TRUE(list.batches()[2].clipped);
    EXPECT_EQ(list.batches()[3].texture, &atlas);
}

TEST(DrawListTest, ListOfPlainShapesOnlyHasNoTexture) {
    DrawList2D list;
    const Vertex2D tri[3] = {{{0, 0}, {0, 0}, Color::White()}, {{10, 0}, {1, 0}, Color::White()},
                             {{0, 10}, {0, 1}, Color::White()}};
    const uint32_t idx[3] = {0, 1, 2};
    list.AddTriangles(tri, 3, idx, 3);
    list.AddQuad({0, 0, 5, 5}, Color::Red());
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, nullptr);
    for (const Vertex2D& v : list.vertices()) EXPECT_EQ(v.uv, DrawList2D::kPlainUv);
}

}  // namespace
}  // namespace mw
