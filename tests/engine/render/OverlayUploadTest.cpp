// The renderer keeps a copy of an overlay list on the GPU and sends only what was edited since
// the last upload. Whatever edits came, the picture must be the one the whole list would give:
// each step's picture is compared with a copy of that step's list drawn afresh (a list the
// renderer has never seen goes up whole).
#include "engine/core/Engine.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"

#include "support/LookWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace mw {
namespace {

constexpr int kW = 160, kH = 120;

// One segment of plain quads.
DrawList2D::Segment AddQuads(DrawList2D& list, const std::vector<Rect>& quads, const Color& color) {
    DrawList2D::Segment s = list.BeginSegment();
    for (const Rect& r : quads) list.AddQuad(r, color);
    list.EndSegment(s);
    return s;
}

// The shapes of one segment made anew, for ReplaceSegment.
DrawList2D Shapes(const std::vector<Rect>& quads, const Color& color) {
    DrawList2D with;
    AddQuads(with, quads, color);
    return with;
}

TEST(OverlayUpload, EditedListsDrawAsTheyWouldWhole) {
    testsupport::LookWindow look;
    std::string why;
    if (!look.Open(kW, kH, "overlay upload", why)) GTEST_SKIP() << why;
    {
        Engine engine;
        Renderer& renderer = Renderer::Get();
        DrawList2D list;
        DrawList2D::Segment a = AddQuads(list, {{5, 5, 30, 30}}, Color::Red());
        DrawList2D::Segment b = AddQuads(list, {{45, 5, 30, 30}}, Color::Green());
        AddQuads(list, {{85, 5, 30, 30}}, Color(0, 0, 1, 1));
        renderer.AddOverlay(list, 0);

        struct Step {
            const char* what;
            std::function<void()> edit;
            size_t mostBytesSent;  // what the edit may send at most
        };
        const size_t quad = 4 * sizeof(Vertex2D);
        const std::vector<Step> steps = {
            {"the first upload", [] {}, SIZE_MAX},
            {"a quad moved, counts kept",
             [&] { ASSERT_TRUE(list.ReplaceSegment(b, Shapes({{45, 50, 30, 30}}, Color::Green()))); }, quad},
            {"a segment grown by a quad",
             [&] {
                 ASSERT_TRUE(list.ReplaceSegment(b, Shapes({{45, 50, 30, 30}, {45, 85, 30, 30}}, Color::Green())));
             },
             SIZE_MAX},
            {"the first segment recoloured",
             [&] { ASSERT_TRUE(list.ReplaceSegment(a, Shapes({{5, 5, 30, 30}}, Color::White()))); }, quad},
            {"a segment shrunk again",
             [&] { ASSERT_TRUE(list.ReplaceSegment(b, Shapes({{45, 85, 30, 30}}, Color::Green()))); }, SIZE_MAX},
            {"a quad added at the end", [&] { AddQuads(list, {{125, 80, 30, 30}}, Color::White()); },
             quad + 6 * sizeof(uint32_t)},
            {"cleared and made smaller",
             [&] {
                 list.Clear();
                 AddQuads(list, {{60, 60, 20, 20}}, Color::Red());
             },
             SIZE_MAX},
        };

        std::vector<PixelBuffer> pictures;
        std::vector<DrawList2D> copies;
        for (const Step& step : steps) {
            step.edit();
            engine.Render();
            EXPECT_LE(renderer.stats().uiBytesUploaded, step.mostBytesSent) << step.what;
            EXPECT_GT(renderer.stats().uiBytesUploaded, 0u) << step.what;
            pictures.push_back(renderer.ReadPixels());
            copies.push_back(list);
        }
        renderer.RemoveOverlay(list);
        for (size_t i = 0; i < steps.size(); ++i) {
            renderer.AddOverlay(copies[i], 0);
            engine.Render();
            const PixelBuffer whole = renderer.ReadPixels();
            renderer.RemoveOverlay(copies[i]);
            ASSERT_EQ(whole.width(), pictures[i].width());
            ASSERT_EQ(whole.height(), pictures[i].height());
            const size_t bytes = static_cast<size_t>(whole.width()) * static_cast<size_t>(whole.height()) * 4;
            EXPECT_EQ(std::memcmp(whole.data(), pictures[i].data(), bytes), 0) << steps[i].what;
        }
    }
    look.Close();
}

}  // namespace
}  // namespace mw
