// The canvas system keeps its draw list between frames and redoes only what a change touches:
// dirty graphics in place, or a walk that copies the shapes of every graphic left alone.
// Whatever changes, and however many changes pile up, the kept list must be the list drawing
// every canvas afresh makes; a frame in which nothing changed must leave the list (and its
// version) alone; and a graphic nothing happened to is not made again.
#include "UiFixture.h"
#include "support/DrawListMatch.h"

#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <random>
#include <string>

using namespace mw;
using namespace mw::ui;

namespace {

// A graphic that counts how often it is made: one quad of its colour.
class CountedQuad : public Graphic {
public:
    CountedQuad() : Graphic(Color::White(), false) {}
    // Runs up over the whole test and is never reset, so a test reads it before a change and
    // compares the difference after it.
    int made = 0;
    void Populate(DrawList2D& list, const Rect& rect) override {
        ++made;
        list.AddQuad(rect, drawColor());
    }
};

// Holds one scene with something for each kind of change to touch: a panel with a picture, a label
// and two movable objects, a second canvas, an input field and a scrolling list. The raw pointers
// only refer to objects in the scene, so a test that destroys one must not use its pointer again.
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
    ScrollList* scroll = nullptr;
    // Indexed by the number a row was created with. Removing a row from the list does not shift
    // these entries.
    std::vector<Text*> rowLabels;
    // Only the picture uses this texture, while the list's badges use the other one, so a batch
    // with this texture means the picture was drawn.
    std::shared_ptr<Texture> texture = Texture::Create(mw::PixelBuffer(8, 8, Color::Red()));
    std::shared_ptr<Texture> rowTexture = Texture::Create(mw::PixelBuffer(8, 8, Color::Green()));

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
        // Starts above the main canvas; later cases send it below and bring it back.
        over->SetSortOrder(5);
        CreatePanel(&over->transform(), "Card").rectTransform().Place({0.5f, 0.5f}, {0, 0}, {400, 300});
        field = &CreateInputField(&canvas->transform());
        // An anchor y of 1 is the bottom edge and y grows downwards, so -200 lifts the field above
        // the canvas's bottom.
        static_cast<RectTransform&>(field->transform()).Place({0, 1}, {40, -200}, {600, 100});
        // A list of rows (a picture and a label each) taller than its viewport.
        scroll = &CreateScrollList(&canvas->transform());
        static_cast<RectTransform&>(scroll->transform()).Place({0, 0}, {40, 1250}, {900, 600});
        // Twelve rows of 150 come to 1800 against a list 600 high, which leaves about 1200 to
        // scroll through.
        for (int i = 0; i < 12; ++i) {
            RectTransform& r = CreateUIObject("Row" + std::to_string(i), scroll->content());
            r.SetSizeDelta({0, 150});
            // Odd rows get the texture and even rows none, so neighbouring badges differ.
            CreateImage(&r, "Badge").SetSprite(i % 2 ? rowTexture : nullptr);
            rowLabels.push_back(&CreateText(&r, "Row " + std::to_string(i), 40.0f));
        }
        // The rows were parented straight to the content, so the list is laid out here before the
        // first frame.
        scroll->Relayout();
        // The tests take the list's version as their starting point straight away, so the list
        // must have been drawn and settled by then.
        driver.Step(2);
    }

    // Returns a reference to the live list, so tests copy the version or vertex count into a local
    // before stepping.
    const DrawList2D& Kept() { return engine.GetSystem<CanvasSystem>().drawList(); }

    // How the kept list differs from the one drawing every canvas afresh makes now (empty
    // when it does not); the kept list and what it remembers are left as they are.
    std::string Difference() { return testsupport::KeptListDifference(engine.GetSystem<CanvasSystem>(), fresh); }
    // Scratch list that Difference() hands over for the fresh drawing, held here so that each call
    // can use the same one.
    DrawList2D fresh;
};

// The cases run in order on one scene and build on each other: "show it" needs the row hidden
// before it, and "mask off" needs the mask added earlier. Moving or removing a case can turn a
// later one into no change at all, which then fails the version check.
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
             // Leaves the picture Filled at 0.4, the state the radial case after it starts from.
             picture->SetType(ImageType::Filled);
             picture->SetFillAmount(0.4f);
         }},
        {"radial fill", [&] { picture->SetFillMethod(FillMethod::Radial360); }},
        {"corner radius", [&] { picture->SetCornerRadius(40); }},
        {"text", [&] { label->SetText("Goodbye"); }},
        {"text of as many letters", [&] { label->SetText("Goodbus"); }},
        {"text of fewer letters", [&] { label->SetText("Bye"); }},
        {"no text", [&] { label->SetText(""); }},
        {"text again", [&] { label->SetText("Hello again"); }},
        {"two texts and a colour in one frame", [&] {
             // "Row 0" to "Row A" keeps five characters while "Row 1" to "Row BB" grows from five
             // to six, so one frame mixes text of unchanged length, longer text and a plain
             // recolour.
             rowLabels[0]->SetText("Row A");
             rowLabels[1]->SetText("Row BB");
             panel->SetColor(Color(0.2f, 0.3f, 0.4f, 1));
         }},
        {"scroll the list", [&] { scroll->SetScrollPosition(230); }},
        {"scroll it a little", [&] { scroll->SetScrollPosition(236); }},
        {"a row's label while scrolled", [&] { rowLabels[3]->SetText("Row three"); }},
        {"scroll to the end", [&] { scroll->ScrollToBottom(); }},
        {"a label scrolled out of sight", [&] { rowLabels[0]->SetText("Row zero"); }},
        {"scroll back to the top", [&] { scroll->ScrollToTop(); }},
        {"remove a row", [&] { scroll->RemoveRow(2); }},
        {"hide a row", [&] { rowLabels[4]->transform().parent()->gameObject().SetActive(false); }},
        {"change what is hidden", [&] { rowLabels[4]->SetText("Row four, hidden"); }},
        {"show it", [&] { rowLabels[4]->transform().parent()->gameObject().SetActive(true); }},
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
        {"destroy and change another", [&] {
             // The object is gone after this, so no later case may use second.
             Destroy(*second);
             picture->SetColor(Color::Red());
         }},
        {"mask off", [&] { panel->gameObject().GetComponent<RectMask>()->SetEnabled(false); }},
        {"mask on", [&] { panel->gameObject().GetComponent<RectMask>()->SetEnabled(true); }},
        {"canvas order", [&] { over->SetSortOrder(-1); }},
        {"canvas off", [&] { over->SetEnabled(false); }},
        {"window size", [&] { Screen::SetSize(600, 1000); }},
        {"canvas on", [&] { over->SetEnabled(true); }},
        {"canvas above again", [&] { over->SetSortOrder(7); }},
        {"reparent", [&] { label->transform().SetParent(&over->transform()); }},
        {"reparent and recolour", [&] {
             // Moves the label in the hierarchy and changes its look in the same frame, so both
             // kinds of update have to come out right together.
             label->transform().SetParent(&row->transform());
             label->SetTint(Color(1, 1, 1, 0.5f));
         }},
        {"focus a field", [&] { field->ActivateInputField(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read anew for each case, so that a case cannot pass on a version change left by an
        // earlier one.
        const uint64_t before = Kept().version();
        c.change();
        driver.Step();
        // This holds even for text that is hidden or scrolled out of sight: the version tells that
        // the list was redone, not that the picture on screen differs.
        EXPECT_NE(Kept().version(), before);
        EXPECT_EQ(Difference(), "");
    }
}

TEST_F(KeptDrawListTest, AFrameWithoutChangesKeepsTheList) {
    const uint64_t before = Kept().version();
    const size_t vertices = Kept().vertices().size();
    // The input field has no focus in this test, so no caret blinks and these frames really are
    // idle.
    driver.Step(5);
    EXPECT_EQ(Kept().version(), before);
    EXPECT_EQ(Kept().vertices().size(), vertices);
    // Setting what is already set is no change either.
    picture->SetColor(picture->color());
    // Must be the text SetUp gave the label, or this would be a real change.
    label->SetText("Hello");
    label->rectTransform().SetAnchoredPosition(label->rectTransform().anchoredPosition());
    driver.Step();
    EXPECT_EQ(Kept().version(), before);
}

TEST_F(KeptDrawListTest, TheCaretsBlinkIsDrawnAndTheListFollowsIt) {
    field->ActivateInputField();
    driver.Step();
    // Both states must turn up, or the comparisons below could pass with a caret that never
    // blinked.
    bool sawOn = false, sawOff = false;
    for (int i = 0; i < 90; ++i) {  // one and a half seconds: on, off, on
        driver.Step();
        (field->caretVisible() ? sawOn : sawOff) = true;
        // Stops at the first frame that differs instead of reporting the same mismatch for up to
        // 90 frames.
        ASSERT_EQ(Difference(), "") << "frame " << i;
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
    // The counterpart of the check above: back at its old place the picture must appear, which
    // shows that its absence came from the mask and not from a picture that is never drawn.
    bool drawn = false;
    for (const auto& b : Kept().batches()) drawn = drawn || b.texture == texture.get();
    EXPECT_TRUE(drawn);
}

TEST_F(KeptDrawListTest, OnlyGraphicsThatChangedOrMovedAreMadeAgain) {
    auto& counted = row->AddComponent<CountedQuad>();
    auto& other = second->AddComponent<CountedQuad>();
    driver.Step();
    // Adding the component must lead to exactly one making; the cases below count from there.
    ASSERT_EQ(counted.made, 1);
    struct Case {
        const char* what;
        std::function<void()> change;
        int countedMade, otherMade;  // times each is made again
    };
    const Case cases[] = {
        {"another graphic's text", [&] { label->SetText("Changed"); }, 0, 0},
        {"another graphic's colour", [&] { picture->SetColor(Color::Green()); }, 0, 0},
        {"its own tint", [&] { counted.SetTint(Color(0.5f, 0.5f, 0.5f, 1)); }, 1, 0},
        {"another object moves", [&] { second->transform().SetLocalPosition({10, 10, 0}); }, 0, 1},
        {"its own object moves", [&] { static_cast<RectTransform&>(row->transform()).SetSizeDelta({500, 120}); }, 1, 0},
        {"its parent moves it", [&] { panel->rectTransform().Stretch(10, 20, 20, 1200); }, 1, 1},
        {"another object is hidden", [&] { picture->gameObject().SetActive(false); }, 0, 0},
        {"a canvas goes below", [&] { over->SetSortOrder(-3); }, 0, 0},
        {"it is hidden", [&] { row->SetActive(false); }, 0, 0},
        // Shapes are kept from one walk to the next only: one hidden for a walk is made anew.
        {"it is shown", [&] { row->SetActive(true); }, 1, 0},
        {"it is changed while hidden, then shown", [&] {
             // The step between hiding and recolouring lets a walk pass without the row. Being
             // shown again and having a new colour are two reasons to make the quad, yet it must
             // be made once.
             row->SetActive(false);
             driver.Step();
             counted.SetColor(Color::Blue());
             driver.Step();
             row->SetActive(true);
         }, 1, 0},
        {"it moves to another parent, to the same rect", [&] {
             // The panel now starts at (10, 20) and the row lies at (30, 300) in it, which is (40,
             // 320) on the canvas. With the size of 500 by 120 set earlier, the rect is the same
             // as before, so the shapes can be kept despite the new parent. Changing the numbers
             // in the earlier cases means changing these too.
             row->transform().SetParent(&canvas->transform(), false);
             static_cast<RectTransform&>(row->transform()).Place({0, 0}, {40, 320}, {500, 120});
         }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = counted.made, otherBefore = other.made;
        c.change();
        driver.Step();
        // An exact count, so both a missed and a needless making fail.
        EXPECT_EQ(counted.made - before, c.countedMade);
        EXPECT_EQ(other.made - otherBefore, c.otherMade);
        // Comes after both counts are read, because drawing everything afresh may itself call
        // Populate; the next case takes new starting counts.
        EXPECT_EQ(Difference(), "");
    }
}

// Many changes of every kind in a seeded random order, some in the same frame: the kept list
// must stay the fresh one however the changes pile up.
TEST_F(KeptDrawListTest, RandomChangesKeepTheListFresh) {
    // The fixed seed gives the same sequence on every run, so a failing frame can be reached
    // again.
    std::mt19937 rng(7);
    // Gives 0 to n - 1, so n must be above zero.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Mixes texts of equal length ("12:34", "12:35"), one that grows by a character ("9:59" to
    // "10:00"), an empty one and a long one. The changes below pick with a literal 7, which must
    // match the number of entries.
    const char* words[] = {"12:34", "12:35", "9:59", "10:00", "", "Goal!", "A much longer line of text"};
    // The pointer is used for the whole run, which works because no change below removes a row or
    // destroys an object.
    ui::Image* badge = scroll->GetRow(5)->gameObject().GetComponentInChildren<ui::Image>();
    const std::function<void()> changes[] = {
        [&] { rowLabels[static_cast<size_t>(pick(12))]->SetText(words[pick(7)]); },
        [&] { label->SetText(words[pick(7)]); },
        [&] { picture->SetColor(Color(0.1f * static_cast<float>(pick(10)), 0.5f, 0.5f, 1)); },
        [&] { panel->SetTint(pick(2) ? Color::White() : Color(0.8f, 0.8f, 0.8f, 1)); },
        [&] { picture->SetSprite(pick(2) ? texture : nullptr); },
        [&] {
            // The amount is one of 0, 0.25, 0.5, 0.75 and 1, so both the empty and the full
            // picture occur.
            picture->SetType(ImageType::Filled);
            picture->SetFillAmount(0.25f * static_cast<float>(pick(5)));
        },
        [&] { badge->SetCornerRadius(static_cast<float>(pick(3) * 20)); },
        [&] { scroll->SetScrollPosition(static_cast<float>(pick(1200))); },
        [&] { second->SetActive(!second->activeSelf()); },
        [&] { row->SetActive(!row->activeSelf()); },
        [&] { picture->SetEnabled(!picture->enabled()); },
        [&] { over->SetSortOrder(pick(3) - 1); },
        [&] { label->transform().SetParent(pick(2) ? &over->transform() : &panel->transform()); },
        [&] { row->transform().SetSiblingIndex(static_cast<size_t>(pick(3))); },
        [&] { label->rectTransform().SetAnchoredPosition({static_cast<float>(pick(300)), 30}); },
        [&] { panel->transform().SetLocalScale(pick(2) ? glm::vec3(1) : glm::vec3(0.9f, 0.9f, 1)); },
        [&] {
            // The first time this adds the mask and later times switch it off and on, so the panel
            // never gets a second one.
            auto* mask = panel->gameObject().GetComponent<RectMask>();
            if (!mask) panel->gameObject().AddComponent<RectMask>();
            else mask->SetEnabled(!mask->enabled());
        },
        [&] { pick(2) ? field->ActivateInputField() : field->DeactivateInputField(); },
    };
    const size_t kinds = std::size(changes);
    for (int frame = 0; frame < 400; ++frame) {
        // Runs one to three changes: a pick of 2 counts n through 2, 1 and 0. The same kind can
        // come twice and undo itself, as when the row is hidden and shown again, so the version is
        // not checked here.
        for (int n = pick(3); n >= 0; --n) {
            // The changes draw from the same generator, so adding or reordering kinds alters the
            // whole sequence that follows.
            const int which = pick(static_cast<int>(kinds));
            changes[which]();
        }
        driver.Step();
        ASSERT_EQ(Difference(), "") << "frame " << frame;
    }
}

}  // namespace
