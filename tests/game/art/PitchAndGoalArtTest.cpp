// The pitch and goal builders: where the markings and the frame end up for a layout, and what
// scene code gets back to hang colliders on.
#include "game/art/GoalArt.h"
#include "game/art/PitchArt.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace mw;

namespace {

// Where the white line strips lie: (x, along) bounds in pitch coordinates.
struct Marks {
    float minX = 1e9f, maxX = -1e9f, minAlong = 1e9f, maxAlong = -1e9f;
    int vertices = 0;
};

Marks LineMarks(const GameObject& grass, const PitchLayout& l) {
    Marks m;
    const Mesh& mesh = *grass.GetComponent<MeshRenderer>()->mesh;
    for (const MeshVertex& v : mesh.vertices()) {
        if (std::abs(v.position.y - PitchArt::kLineHeight) > 1e-4f) continue;
        const float x = v.position.x - l.centreX, along = (v.position.z - l.goalLineZ) * l.direction;
        m.minX = std::min(m.minX, x), m.maxX = std::max(m.maxX, x);
        m.minAlong = std::min(m.minAlong, along), m.maxAlong = std::max(m.maxAlong, along);
        ++m.vertices;
    }
    return m;
}

// Line vertices within `r` of a point (x, along) of the pitch.
int MarksNear(const GameObject& grass, const PitchLayout& l, float x, float along, float r) {
    int n = 0;
    for (const MeshVertex& v : grass.GetComponent<MeshRenderer>()->mesh->vertices()) {
        if (std::abs(v.position.y - PitchArt::kLineHeight) > 1e-4f) continue;
        const float vx = v.position.x - l.centreX, va = (v.position.z - l.goalLineZ) * l.direction;
        n += std::hypot(vx - x, va - along) < r;
    }
    return n;
}

struct PitchCase {
    float width, goalLineZ, direction, length, centreX;
};

class PitchArtTest : public ::testing::TestWithParam<PitchCase> {
protected:
    Engine engine;
};

TEST_P(PitchArtTest, MarkingsLieWhereTheLayoutPutsThem) {
    const PitchCase& c = GetParam();
    PitchLayout l;
    l.width = c.width, l.goalLineZ = c.goalLineZ, l.direction = c.direction, l.length = c.length, l.centreX = c.centreX;
    const PitchArt::Objects o = PitchArt::Create(nullptr, l);
    ASSERT_TRUE(o.root && o.grass && o.boards && o.stands && o.sky);
    EXPECT_EQ(o.root->name(), "Pitch");
    const Marks m = LineMarks(*o.grass, l);
    ASSERT_GT(m.vertices, 0);
    const float half = c.width * 0.5f, w = PitchArt::kLineWidth;
    // The touchlines are the outermost lines; the goal line is the nearest; nothing is marked past the length.
    EXPECT_NEAR(m.minX, -half - w * 0.5f, 0.02f);
    EXPECT_NEAR(m.maxX, half + w * 0.5f, 0.02f);
    EXPECT_NEAR(m.minAlong, -w * 0.5f, 0.02f);
    EXPECT_LE(m.maxAlong, std::min(c.length, 105.0f) + 0.2f);  // a line or spot at the very end is drawn whole
    // The spot 11 out, the corners of the penalty area and of the six-yard box.
    EXPECT_GT(MarksNear(*o.grass, l, 0, 11.0f, 0.2f), 6);
    EXPECT_GT(MarksNear(*o.grass, l, -20.16f, 16.5f, 0.2f), 0);
    EXPECT_GT(MarksNear(*o.grass, l, 9.16f, 5.5f, 0.2f), 0);
    // The halfway line and the centre spot only when the pitch reaches them.
    EXPECT_EQ(MarksNear(*o.grass, l, 0, 52.5f, 0.3f) > 0, c.length >= 52.5f);
    // The grass runs on beyond the lines.
    const Bounds g = o.grass->GetComponent<MeshRenderer>()->bounds();
    EXPECT_LT(g.min().x, c.centreX - half - 1.0f);
    EXPECT_GT(g.max().x, c.centreX + half + 1.0f);
    EXPECT_NEAR(g.center.y, 0.0f, 0.02f);
    // The stands and boards stand back from the goal line, behind it.
    for (const GameObject* part : {o.boards.get(), o.stands.get()}) {
        const Bounds b = part->GetComponent<MeshRenderer>()->bounds();
        const float behind = c.direction < 0 ? b.max().z - c.goalLineZ : c.goalLineZ - b.min().z;
        EXPECT_GT(behind, 3.0f) << part->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PitchArtTest,
                         ::testing::Values(PitchCase{68, 0, -1, 105, 0}, PitchCase{68, 0, -1, 52.5f, 0},
                                           PitchCase{60, 20, 1, 30, 0}, PitchCase{68, -5, -1, 80, 3}));

TEST(PitchArtOptions, BoardsStandsAndSkyCanBeLeftOut) {
    Engine engine;
    PitchLayout l;
    l.boards = l.stands = l.sky = false;
    const PitchArt::Objects o = PitchArt::Create(nullptr, l);
    EXPECT_TRUE(o.grass);
    EXPECT_FALSE(o.boards);
    EXPECT_FALSE(o.stands);
    EXPECT_FALSE(o.sky);
    EXPECT_EQ(o.root->transform().childCount(), 1u);
}

struct GoalCase {
    glm::vec3 position;
    float facing, width, height, depth;
};

class GoalArtTest : public ::testing::TestWithParam<GoalCase> {
protected:
    Engine engine;
};

TEST_P(GoalArtTest, FrameAndNetFitTheLayout) {
    const GoalCase& c = GetParam();
    GoalLayout l;
    l.position = c.position, l.facing = c.facing, l.width = c.width, l.height = c.height, l.depth = c.depth;
    const GoalArt::Objects o = GoalArt::Create(nullptr, l);
    ASSERT_TRUE(o.root && o.postLeft && o.postRight && o.crossbar && o.stanchions && o.net);
    // The posts' inner edges are `width` apart, standing on the ground at the goal line.
    const Bounds pl = o.postLeft->GetComponent<MeshRenderer>()->bounds();
    const Bounds pr = o.postRight->GetComponent<MeshRenderer>()->bounds();
    const float inner = std::max(pl.min().x, pr.min().x) - std::min(pl.max().x, pr.max().x);
    EXPECT_NEAR(inner, c.width, 0.01f);
    EXPECT_NEAR(pl.min().y, c.position.y, 0.01f);
    EXPECT_NEAR(pl.center.z, c.position.z, 0.01f);
    EXPECT_NEAR(o.postLeft->transform().position().y, (c.height + l.postRadius) * 0.5f + c.position.y, 0.01f);
    // The bar's underside is `height` up.
    const Bounds bar = o.crossbar->GetComponent<MeshRenderer>()->bounds();
    EXPECT_NEAR(bar.min().y, c.position.y + c.height, 0.01f);
    // The net is see-through and lies behind the line, away from the field.
    const MeshRenderer& net = *o.net->GetComponent<MeshRenderer>();
    EXPECT_EQ(net.sharedMaterial()->renderMode, RenderMode::Transparent);
    EXPECT_TRUE(net.sharedMaterial()->doubleSided);
    const Bounds nb = net.bounds();
    const float back = c.facing < 0 ? nb.max().z - c.position.z : c.position.z - nb.min().z;
    EXPECT_NEAR(back, c.depth, 0.02f);
    EXPECT_NEAR(nb.extents.x * 2, c.width + 2 * l.postRadius, 0.1f);  // hung just inside the frame
    // Each panel holder's box covers its face: the back panel's far bottom edge is on the ground at the back.
    const GoalArt::NetPanel& backPanel = o.netPanels[0];
    ASSERT_TRUE(backPanel.object);
    EXPECT_EQ(backPanel.object->name(), "NetBack");
    const glm::vec3 bottom = backPanel.object->transform().TransformPoint({0, -backPanel.size.y * 0.5f, 0});
    EXPECT_NEAR(bottom.y, c.position.y, 0.05f);
    EXPECT_NEAR(std::abs(bottom.z - c.position.z), c.depth, 0.05f);
    for (const GoalArt::NetPanel& p : o.netPanels) {
        ASSERT_TRUE(p.object);
        EXPECT_GT(p.size.x, 0.5f);
        EXPECT_GT(p.size.y, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoalArtTest,
                         ::testing::Values(GoalCase{{0, 0, 0}, -1, 7.32f, 2.44f, 2.0f},
                                           GoalCase{{3, 0, 50}, 1, 7.32f, 2.44f, 2.0f},
                                           GoalCase{{0, 0, 10}, -1, 5.0f, 2.0f, 1.5f}));

}  // namespace
