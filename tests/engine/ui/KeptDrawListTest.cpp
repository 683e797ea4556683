// The canvas system keeps its draw list between frames and makes it again only after a change.
// Whatever changes, the kept list must be the list a fresh walk of the canvases makes, and a
// frame in which nothing changed must leave the list (and its version) alone.
#include "UiFixture.h"

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>

using namespace mw;
using namespace mw::ui;

namespace {

bool SameList(const DrawList2D& a, const DrawList2D& b) {
    if (a.vertices().size() != b.vertices().size() || a.indices() != b.indices() ||
        a.batches().size() != b.batches().size())
        return false;
    for (size_t i = 0; i < a.vertices().size(); ++i) {
        const Vertex2D &p = a.vertices()[i], &q = b.vertices()[i];
        if (p.position != q.position || p.uv != q.uv || !(p.color == q.color)) return false;
    }
    for (size_t i = 0; i < a.batches().size(); ++i) {
        const auto &p = a.batches()[i], &q = b.batches()[i];
        if (p.texture != q.texture || p.clipped != q.clipped || p.firstIndex != q.firstIndex ||
            p.indexCount != q.indexCount || p.clip.x != q.clip.x || p.clip.y != q.clip.y || p.clip.w != q.clip.w ||
            p.clip.h != q.clip.h)
            return false;
    }
    return true;
}

class KeptDrawListTest : public UiTest {
protected:
    Canvas* canvas = nullptr;
    Panel* panel = nullptr;
    ui::Image* picture = nullptr;
    Text* label = nullptr;
    GameObject* row = nullptr;
    GameObject* second = nullptr;
    Canvas* over = nullptr;
    InputField* field = nullptr;
    std::shared_ptr<Texture> texture = Texture::Create(mw::PixelBuffer(8, 8, Color::Red()));

    void SetUp() override {
        canvas = &CreateCanvas("Main");
        panel = &CreatePanel(&canvas->transform(), "Panel");
        panel->rectTransform().Stretch(20, 20, 20, 1200);
        picture = &CreateImage(&panel->transform(), "Picture");
        picture->rectTransform().Place({0, 0}, {30, 30}, {200, 200});
        picture->SetSprite(texture);
        label = &CreateText(&panel->transform(), "Hello", 40.0f);
        label->rectTransform().Place({0, 0}, {260, 30}, {500, 80});
        row = &CreateUIObject("Row", &panel->transform()).gameObject();
        static_cast<RectTransform&>(row->transform()).Place({0, 0}, {30, 300}, {600, 120});
        CreateImage(&row->transform(), "RowBack").rectTransform().Stretch();
        second = &CreateUIObject("Second", &panel->transform()).gameObject();
        static_cast<RectTransform&>(second->transform()).Place({0, 0}, {30, 300}, {300, 60});
        CreateImage(&second->transform(), "SecondBack").SetColor(Color::Blue());
        over = &CreateCanvas("Over");
        over->SetSortOrder(5);
        CreatePanel(&over->transform(), "Card").rectTransform().Place({0.5f, 0.5f}, {0, 0}, {400, 300});
        field = &CreateInputField(&canvas->transform());
        static_cast<RectTransform&>(field->transform()).Place({0, 1}, {40, -200}, {600, 100});
        driver.Step(2);
    }

    const DrawList2D& Kept() { return engine.GetSystem<CanvasSystem>().drawList(); }

    // Whether the kept list is the one a fresh walk of the canvases makes now (the walk
    // replaces it, as an equal list).
    bool KeptIsFresh() {
        const DrawList2D kept = Kept();
        engine.GetSystem<CanvasSystem>().Rebuild();
        return SameList(kept, Kept());
    }
};

TEST_F(KeptDrawListTest, EveryKindOfChangeShowsInTheKeptList) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"colour", [&] { picture->SetColor(Color::Green()); }},
        {"tint", [&] { panel->SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }},
        {"sprite", [&] { picture->SetSprite(nullptr); }},
        {"fill", [&] {
             picture->SetType(ImageType::Filled);
             picture->SetFillAmount(0.4f);
         }},
        {"radial fill", [&] { picture->SetFillMethod(FillMethod::Radial360); }},
        {"corner radius", [&] { picture->SetCornerRadius(40); }},
        {"text", [&] { label->SetText("Goodbye"); }},
        {"font size", [&] { label->SetFontSize(60); }},
        {"move", [&] { label->rectTransform().SetAnchoredPosition({280, 50}); }},
        {"resize", [&] { label->rectTransform().SetSizeDelta({300, 80}); }},
        {"scale", [&] { panel->transform().SetLocalScale({0.8f, 0.8f, 1}); }},
        {"hide an object", [&] { row->SetActive(false); }},
        {"show it again", [&] { row->SetActive(true); }},
        {"switch a graphic off", [&] { picture->SetEnabled(false); }},
        {"sibling order", [&] { row->transform().SetAsLastSibling(); }},
        {"mask", [&] { panel->gameObject().AddComponent<RectMask>(); }},
        {"new graphic", [&] { CreateText(&row->transform(), "New", 30.0f); }},
        {"destroy", [&] { Destroy(*second); }},
        {"canvas order", [&] { over->SetSortOrder(-1); }},
        {"canvas off", [&] { over->SetEnabled(false); }},
        {"window size", [&] { Screen::SetSize(600, 1000); }},
        {"reparent", [&] { label->transform().SetParent(&over->transform()); }},
        {"focus a field", [&] { field->ActivateInputField(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t before = Kept().version();
        c.change();
        driver.Step();
        EXPECT_NE(Kept().version(), before);
        EXPECT_TRUE(KeptIsFresh());
    }
}

TEST_F(KeptDrawListTest, AFrameWithoutChangesKeepsTheList) {
    const uint64_t before = Kept().version();
    const size_t vertices = Kept().vertices().size();
    driver.Step(5);
    EXPECT_EQ(Kept().version(), before);
    EXPECT_EQ(Kept().vertices().size(), vertices);
    // Setting what is already set is no change either.
    picture->SetColor(picture->color());
    label->SetText("Hello");
    label->rectTransform().SetAnchoredPosition(label->rectTransform().anchoredPosition());
    driver.Step();
    EXPECT_EQ(Kept().version(), before);
}

TEST_F(KeptDrawListTest, TheCaretsBlinkIsDrawnAndTheListFollowsIt) {
    field->ActivateInputField();
    driver.Step();
    bool sawOn = false, sawOff = false;
    for (int i = 0; i < 90; ++i) {  // one and a half seconds: on, off, on
        driver.Step();
        (field->caretVisible() ? sawOn : sawOff) = true;
        ASSERT_TRUE(KeptIsFresh()) << "frame " << i;
    }
    EXPECT_TRUE(sawOn);
    EXPECT_TRUE(sawOff);
}

TEST_F(KeptDrawListTest, PicturesScrolledOutOfAMaskAreLeftOutOfTheList) {
    panel->gameObject().AddComponent<RectMask>();
    // Wholly below the panel's bottom edge: inside the mask's object, outside its rect.
    picture->rectTransform().Place({0, 1}, {30, 400}, {200, 200});
    driver.Step();
    for (const auto& b : Kept().batches()) EXPECT_NE(b.texture, texture.get());
    picture->rectTransform().Place({0, 0}, {30, 30}, {200, 200});
    driver.Step();
    bool drawn = false;
    for (const auto& b : Kept().batches()) drawn = drawn || b.texture == texture.get();
    EXPECT_TRUE(drawn);
}

}  // namespace
