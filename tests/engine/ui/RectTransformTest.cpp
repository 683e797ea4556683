#include "UiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <random>

using namespace mw;
using namespace mw::ui;

namespace {

struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // window pixels at 540 × 1170 (0.5 pixels per reference unit)
};

class RectLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, ComputesPixelRect) {
    const LayoutCase& c = GetParam();
    Canvas& canvas = CreateCanvas();
    RectTransform& rt = CreateUIObject("box", &canvas.transform());
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.position);
    rt.SetSizeDelta(c.size);
    EXPECT_TRUE(RectNear(rt.rect(), c.expected)) << c.name << ": " << Str(rt.rect());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 560, 100, 50}},
        LayoutCase{"top left, pivot top left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {5, 10, 50, 25}},
        LayoutCase{"bottom right, pivot bottom right", {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {100, 50},
                   {480, 1125, 50, 25}},
        LayoutCase{"centre pivot at top anchor", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 100}, {400, 200},
                   {170, 0, 200, 100}},
        LayoutCase{"stretch both, shrunk by size delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200},
                   {25, 50, 490, 1070}},
        LayoutCase{"stretch width, fixed height at bottom", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 300},
                   {0, 1020, 540, 150}},
        LayoutCase{"anchor band", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 80}, {135, 585, 270, 40}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(UiTest, StretchMarginsAndOffsetsRoundTrip) {
    Canvas& canvas = CreateCanvas();
    RectTransform& rt = CreateUIObject("panel", &canvas.transform());
    rt.Stretch(20, 40, 60, 80);
    EXPECT_TRUE(RectNear(rt.rect(), {10, 20, 540 - 10 - 30, 1170 - 20 - 40})) << Str(rt.rect());
    EXPECT_EQ(rt.offsetMin(), glm::vec2(20, 40));
    EXPECT_EQ(rt.offsetMax(), glm::vec2(-60, -80));

    // The pivot is a field like the others: anchoredPosition and sizeDelta stay, so a builder may
    // set anchors, pivot, position and size in any order. The edges move by sizeDelta times the
    // pivot's change ((-80, -120) × (-0.5, 0.5)).
    const glm::vec2 position = rt.anchoredPosition(), sizeDelta = rt.sizeDelta();
    rt.SetPivot({0, 1});
    EXPECT_EQ(rt.anchoredPosition(), position);
    EXPECT_EQ(rt.sizeDelta(), sizeDelta);
    EXPECT_EQ(rt.offsetMin(), glm::vec2(20 - 40, 40 + 60));
    EXPECT_EQ(rt.offsetMax(), glm::vec2(-60 - 40, -80 + 60));

    // Setting one corner leaves the other where it is, whatever the pivot.
    rt.SetOffsetMin({20, 40});
    rt.SetOffsetMax({-10, -10});
    EXPECT_EQ(rt.offsetMin(), glm::vec2(20, 40));
    EXPECT_EQ(rt.offsetMax(), glm::vec2(-10, -10));
    EXPECT_EQ(rt.size(), glm::vec2(1080 - 30, 2340 - 50));
    EXPECT_TRUE(RectNear(rt.rect(), {10, 20, 525, 1145})) << Str(rt.rect());
}

TEST_F(UiTest, ChildrenFollowParentAndLocalScale) {
    Canvas& canvas = CreateCanvas();
    RectTransform& parent = CreateUIObject("parent", &canvas.transform());
    parent.Place({0, 0}, {100, 100}, {400, 400});  // pixels (50, 50) to (250, 250)
    RectTransform& child = CreateUIObject("child", &parent);
    child.Stretch(0, 0, 200, 200);  // the top-left quarter
    EXPECT_TRUE(RectNear(child.rect(), {50, 50, 100, 100})) << Str(child.rect());

    // Scaled about the parent's pivot (its top-left corner): everything doubles from there.
    parent.SetLocalScale({2, 2, 1});
    EXPECT_TRUE(RectNear(parent.rect(), {50, 50, 400, 400})) << Str(parent.rect());
    EXPECT_TRUE(RectNear(child.rect(), {50, 50, 200, 200})) << Str(child.rect());

    // Moving the parent after the first layout moves the child too.
    parent.SetAnchoredPosition({200, 100});
    EXPECT_TRUE(RectNear(child.rect(), {100, 50, 200, 200})) << Str(child.rect());
}

TEST_F(UiTest, LocalPositionTweensMoveTheRect) {
    Canvas& canvas = CreateCanvas();
    RectTransform& rt = CreateUIObject("box", &canvas.transform());
    rt.Place({0, 0}, {0, 0}, {100, 100});
    (void)rt.rect();
    rt.SetLocalPosition({40, 60, 0});  // what a local-position tween writes
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(40, 60));
    EXPECT_TRUE(RectNear(rt.rect(), {20, 30, 50, 50})) << Str(rt.rect());
}

struct ScaleCase {
    int width, height;
    float scale;
};

class CanvasScale : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

// The whole 1080 × 2340 reference screen stays inside any window: portrait screens keep their
// layout, wide ones get side room instead of losing the bottom of the screen.
TEST_P(CanvasScale, FitsReferenceScreenInWindow) {
    const ScaleCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Canvas& canvas = CreateCanvas();
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
    // A full-reference-size panel centred on the canvas is inside the window.
    RectTransform& rt = CreateUIObject("page", &canvas.transform());
    rt.SetSizeDelta(Canvas::kReferenceResolution);
    const Rect& r = rt.rect();
    EXPECT_GE(r.x, -1e-3f);
    EXPECT_GE(r.y, -1e-3f);
    EXPECT_LE(r.right(), c.width + 1e-3f);
    EXPECT_LE(r.bottom(), c.height + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CanvasScale,
                         ::testing::Values(ScaleCase{540, 1170, 0.5f}, ScaleCase{1080, 2340, 1.0f},
                                           ScaleCase{1920, 1080, 1080.0f / 2340.0f},
                                           ScaleCase{720, 2340, 720.0f / 1080.0f}));

TEST_F(UiTest, WindowResizeLaysOutAgain) {
    Canvas& canvas = CreateCanvas();
    RectTransform& rt = CreateUIObject("button", &canvas.transform());
    // Pivot at the bottom-centre anchor: the button's bottom edge is 100 reference units above
    // the bottom of the screen (50 pixels at half size).
    rt.Place({0.5f, 1}, {0, -100}, {600, 200});
    EXPECT_TRUE(RectNear(rt.rect(), {120, 1020, 300, 100})) << Str(rt.rect());
    Screen::SetSize(1080, 2340);
    EXPECT_TRUE(RectNear(rt.rect(), {240, 2040, 600, 200})) << Str(rt.rect());
    canvas.SetScaleMode(CanvasScaleMode::MatchHeight);
    Screen::SetSize(1000, 1170);
    EXPECT_TRUE(RectNear(rt.rect(), {350, 1020, 300, 100})) << Str(rt.rect());
}

// A layout pass lays out only the subtrees marked stale, from their parents' last layout:
// whatever changes, and however they pile up, every rect must be the one laying out the whole
// canvas gives.
TEST_F(UiTest, LayingOutOnlyTheStalePartsGivesTheRectsOfAWholeLayout) {
    Canvas& canvas = CreateCanvas("Main");
    RectTransform& root = *canvas.rectTransform();
    std::mt19937 rng(3);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto value = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(pick(1000)) / 1000.0f; };
    std::vector<RectTransform*> nodes{&root};
    for (int i = 1; i < 30; ++i) {
        RectTransform& n = CreateUIObject("Node" + std::to_string(i), nodes[static_cast<size_t>(pick(i))]);
        n.Place({value(0, 1), value(0, 1)}, {value(-50, 50), value(-50, 50)}, {value(20, 400), value(20, 400)});
        nodes.push_back(&n);
    }
    driver.Step();
    for (int step = 0; step < 300; ++step) {
        for (int n = pick(3); n >= 0; --n) {
            RectTransform& t = *nodes[static_cast<size_t>(1 + pick(29))];
            switch (pick(7)) {
                case 0: t.SetAnchors({value(0, 0.5f), value(0, 0.5f)}, {value(0.5f, 1), value(0.5f, 1)}); break;
                case 1: t.SetSizeDelta({value(-40, 300), value(-40, 300)}); break;
                case 2: t.SetAnchoredPosition({value(-100, 100), value(-100, 100)}); break;
                case 3: t.SetPivot({value(0, 1), value(0, 1)}); break;
                case 4: t.SetLocalScale({value(0.5f, 1.5f), value(0.5f, 1.5f), 1}); break;
                case 5: t.SetParent(nodes[static_cast<size_t>(pick(30))], false); break;  // not under itself
                case 6: t.SetSiblingIndex(static_cast<size_t>(pick(3))); break;
            }
        }
        // Now and then a frame runs the layout; otherwise a rect asked for does.
        if (pick(2)) driver.Step();
        else (void)nodes[static_cast<size_t>(pick(30))]->rect();
        root.EnsureLayout();
        std::vector<Rect> stale;
        for (RectTransform* t : nodes) stale.push_back(t->laidOutRect());
        root.MarkLayoutDirty();
        root.EnsureLayout();
        for (size_t i = 0; i < nodes.size(); ++i)
            ASSERT_TRUE(stale[i].x == nodes[i]->laidOutRect().x && stale[i].y == nodes[i]->laidOutRect().y &&
                        stale[i].w == nodes[i]->laidOutRect().w && stale[i].h == nodes[i]->laidOutRect().h)
                << "step " << step << ", node " << i << ": " << Str(stale[i]) << " after stale parts, "
                << Str(nodes[i]->laidOutRect()) << " whole";
    }
}

}  // namespace

// The layout helpers inside a frame inset by (40, 100, 60, 200) units: 980 × 2040 units at
// (20, 50) pixels, half a pixel per unit.
TEST_F(UiTest, BoxesAndBandsSitWhereTheirInsetsSay) {
    Canvas& canvas = CreateCanvas();
    RectTransform& frame = CreateBox(&canvas.transform(), "Frame", {0, 0}, {1, 1}, 40, 100, 60, 200);
    ASSERT_TRUE(RectNear(frame.rect(), {20, 50, 490, 1020})) << Str(frame.rect());

    struct Expected {
        const char* name;
        RectTransform* rt;
        Rect rect;
        glm::vec2 pivot;
    };
    Panel& placed = CreatePanel(&frame, "Placed");
    PlaceBand(placed.rectTransform(), 200, 100, 20, 40);
    const Expected cases[] = {
        {"box on the right half", &CreateBox(&frame, "Half", {0.5f, 0}, {1, 1}, 10, 20, 30, 40), {270, 60, 225, 990},
         {0.5f, 0.5f}},
        {"band from the top", &CreateBand(&frame, "Band", 200, 100, 20, 40), {30, 150, 460, 50}, {0.5f, 0}},
        {"band placed on a panel", &placed.rectTransform(), {30, 150, 460, 50}, {0.5f, 0}},
        {"band from the bottom", &CreateBottomBand(&frame, "Bottom", 40, 100, 20, 40), {30, 1000, 460, 50},
         {0.5f, 1}},
    };
    for (const Expected& c : cases) {
        EXPECT_TRUE(RectNear(c.rt->rect(), c.rect)) << c.name << ": " << Str(c.rt->rect());
        EXPECT_EQ(c.rt->pivot(), c.pivot) << c.name;
    }
}

TEST_F(UiTest, FitTextFillsItsParentShrinksToItsFloorAndLetsPressesThrough) {
    Canvas& canvas = CreateCanvas();
    RectTransform& box = CreateBox(&canvas.transform(), "Box", {0, 0}, {0.5f, 0.5f}, 10, 10, 10, 10);
    Text& text = CreateFitText(&box, "A long caption", 60, 27, "Caption");
    EXPECT_TRUE(RectNear(text.rectTransform().rect(), box.rect())) << Str(text.rectTransform().rect());
    EXPECT_EQ(text.text(), "A long caption");
    EXPECT_TRUE(text.bestFit());
    EXPECT_EQ(text.minSize(), 27.0f);
    EXPECT_EQ(text.maxSize(), 60.0f);
    EXPECT_FALSE(text.raycastTarget());

    Image& icon = CreateIcon(&box, nullptr, "Mark");
    EXPECT_TRUE(icon.preserveAspect());
    EXPECT_FALSE(icon.raycastTarget());
}
