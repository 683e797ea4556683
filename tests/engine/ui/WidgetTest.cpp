/*
 * Tests buttons, image fills, sliders, input fields, scroll lists and joysticks mostly through the
 * input a player would give. The fixtures build one widget on a canvas at a known place, and the
 * tests then send taps, drags, keys or wheel turns and read the widget's state, its rects and what
 * its listeners appended to fixture members. Image fills are measured instead, by populating a
 * draw list directly and looking at its triangles. Places are set in reference units and the
 * window is half the reference size, so pixel values here are half the units.
 */
#include "UiFixture.h"

#include <numeric>

using namespace mw;
using namespace mw::ui;

namespace {

glm::vec2 Centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// The area of the triangles a draw list holds (fills are checked by what they cover).
float CoveredArea(const DrawList2D& list) {
    // Sums half the absolute cross product of two edges per index triple. The absolute value makes
    // winding irrelevant, but triangles that overlap are counted twice, so a fill must not draw
    // over itself to match its share.
    float area = 0;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    // The bound i + 2 keeps an incomplete last triple from being read, and an empty list gives an
    // area of zero.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// ---- button -----------------------------------------------------------------------------

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        canvas = &CreateCanvas();
        button = &CreateButton(&canvas->transform(), "Play");
        // In pixels this is 200 × 100 around (270, 585), so 170 to 370 across and 535 to 635 down.
        // The point (5, 5) used by the tests is well outside it.
        static_cast<RectTransform&>(button->transform()).Place({0.5f, 0.5f}, {0, 0}, {400, 200});
        // Counts before any listener a test adds, since handlers run in the order they were added.
        button->onClick.AddListener([this] { ++clicks; });
        driver.Step();
        centre = Centre(static_cast<RectTransform&>(button->transform()).rect());
    }
    // The target graphic is dereferenced unchecked, so this serves only buttons that have one.
    Graphic& look() { return *button->targetGraphic(); }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    glm::vec2 centre{0.0f};
    int clicks = 0;
};

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOnTheButton) {
    driver.PointerDown(centre);
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(look().tint(), button->colors().pressed);  // the pressed look while held
    EXPECT_EQ(clicks, 0);
    driver.PointerUp(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(look().tint(), button->colors().normal);

    // Released away from the button: no click, and the look returns to normal.
    driver.Drag(centre, {5, 5});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(look().tint(), button->colors().normal);
}

TEST_F(ButtonTest, NonInteractableButtonIgnoresPressesAndStillBlocksWhatIsBehind) {
    // Something pressable under the button, in an earlier canvas.
    Canvas& below = CreateCanvas("Below", -1);
    Image& back = CreateImage(&below.transform(), "Back");
    // Fills the canvas, so the centre of the button and the corner at (5, 5) both lie over it.
    back.rectTransform().Stretch();
    PointerLog& behind = back.gameObject().AddComponent<PointerLog>();

    button->SetInteractable(false);
    EXPECT_EQ(look().tint(), button->colors().disabled);
    driver.Tap(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    // The image behind would have heard this tap had the disabled button let it through. The tap
    // at (5, 5) further down shows that the image does take presses where the button doesn't cover
    // it.
    EXPECT_TRUE(behind.calls.empty());

    button->SetInteractable(true);
    EXPECT_EQ(look().tint(), button->colors().normal);
    driver.Tap(centre);
    EXPECT_EQ(clicks, 1);
    driver.Tap({5, 5});
    EXPECT_EQ(behind.calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, PressOnTheLabelClicksTheButtonAndHiddenButtonsTakeNoPress) {
    Text* label = ButtonLabel(*button);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Play");
    label->SetRaycastTarget(true);  // a label that takes presses still belongs to its button
    driver.Tap(centre);
    EXPECT_EQ(clicks, 1);

    button->gameObject().SetActive(false);
    driver.Tap(centre);
    EXPECT_EQ(clicks, 1);
    // Nothing else lies on the canvas at this point, so a hidden button leaves no target at all.
    EXPECT_EQ(EventSystem::Ensure().UiTargetAt(centre), nullptr);
}

TEST_F(ButtonTest, HandlersRunInOrderAndMayRemoveThemselves) {
    std::vector<int> order;
    // The handler needs its own id, which exists only once AddListener has returned. It is
    // therefore declared first and captured by reference, and read when the click comes.
    int second = 0;
    button->onClick.AddListener([&] { order.push_back(1); });
    second = button->onClick.AddListener([&] {
        order.push_back(2);
        button->onClick.RemoveListener(second);
    });
    driver.Tap(centre);
    driver.Tap(centre);
    // The first tap runs both handlers and the second only the one that stayed. The fixture's
    // listener counts both taps, so a removal in the middle of a click disturbs neither the other
    // handlers nor later clicks.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(clicks, 2);
}

// ---- image fills ------------------------------------------------------------------------

struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    float expectedShare;  // of the rect's area
};

// Each case runs on a fresh engine and canvas, so no fill setting carries over to the next.
class ImageFill : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, CoversItsShareOfTheRect) {
    const FillCase& c = GetParam();
    Canvas& canvas = CreateCanvas();
    Image& img = CreateImage(&canvas.transform());
    img.rectTransform().Place({0, 0}, {0, 0}, {400, 200});  // 200 × 100 pixels
    img.SetType(ImageType::Filled);
    img.SetFillMethod(c.method);
    img.SetFillOrigin(c.origin);
    img.SetFillAmount(c.amount);
    // Matters for the amounts 1.7 and -0.5, which must be held to the range and not kept as given.
    EXPECT_GE(img.fillAmount(), 0.0f);
    EXPECT_LE(img.fillAmount(), 1.0f);
    DrawList2D list;
    const Rect& r = img.rectTransform().rect();
    // Populating a local list keeps the triangles of other graphics out of the measured area.
    img.Populate(list, r);
    // The rect covers 20000 square pixels, so a quarter is 5000. The tolerance is one square
    // pixel.
    EXPECT_NEAR(CoveredArea(list), c.expectedShare * r.w * r.h, 1.0f) << c.name;
}

// The rect is twice as wide as high, so a share of the turn need not be the same share of the
// area. A quarter turn from the middle of an edge cuts off one quadrant and a half turn splits the
// rect through its centre, so for these radial amounts the two agree.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    ::testing::Values(FillCase{"horizontal quarter", FillMethod::Horizontal, FillOrigin::Left, 0.25f, 0.25f},
                      FillCase{"horizontal from the right", FillMethod::Horizontal, FillOrigin::Right, 0.6f, 0.6f},
                      FillCase{"vertical half", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, 0.5f},
                      FillCase{"radial quarter", FillMethod::Radial360, FillOrigin::Top, 0.25f, 0.25f},
                      FillCase{"radial half", FillMethod::Radial360, FillOrigin::Left, 0.5f, 0.5f},
                      FillCase{"radial full", FillMethod::Radial360, FillOrigin::Top, 1.0f, 1.0f},
                      FillCase{"empty", FillMethod::Radial360, FillOrigin::Top, 0.0f, 0.0f},
                      FillCase{"above one is full", FillMethod::Horizontal, FillOrigin::Left, 1.7f, 1.0f},
                      FillCase{"below zero is empty", FillMethod::Horizontal, FillOrigin::Left, -0.5f, 0.0f}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name and wants the
        // names unique. "radial half" becomes "radial_half", and two descriptions that differ only
        // in punctuation would clash.
        std::string n = info.param.name;
        // The cast below is needed because isalnum is undefined for negative values other than
        // EOF, and a plain char may be signed.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(UiTest, HorizontalFillFromTheRightKeepsTheRightEdge) {
    Canvas& canvas = CreateCanvas();
    Image& img = CreateImage(&canvas.transform());
    img.rectTransform().Place({0, 0}, {0, 0}, {400, 200});
    img.SetType(ImageType::Filled);
    // No fill method is set, so the expected edges also depend on Horizontal being the default.
    img.SetFillOrigin(FillOrigin::Right);
    img.SetFillAmount(0.25f);
    DrawList2D list;
    img.Populate(list, img.rectTransform().rect());
    // The start values lie far outside the rect, so a draw list without vertices fails both
    // checks.
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex2D& v : list.vertices()) minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    // The rect spans pixels 0 to 200, and a quarter of it is 50 wide, so the fill starts at 150.
    EXPECT_NEAR(minX, 150.0f, 1e-3f);
    EXPECT_NEAR(maxX, 200.0f, 1e-3f);
}

TEST_F(UiTest, ImageThatIsNoRaycastTargetLetsPressesThrough) {
    Canvas& canvas = CreateCanvas();
    Image& under = CreateImage(&canvas.transform(), "Under");
    under.rectTransform().Stretch();
    PointerLog& log = under.gameObject().AddComponent<PointerLog>();
    // The later sibling lies on top, so it takes the first tap although it has no log of its own.
    Image& over = CreateImage(&canvas.transform(), "Over");
    over.rectTransform().Stretch();
    driver.Tap({100, 100});
    EXPECT_TRUE(log.calls.empty());
    over.SetRaycastTarget(false);
    driver.Tap({100, 100});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(UiTest, HiddenPanelIsNeitherDrawnNorPressed) {
    Canvas& canvas = CreateCanvas();
    Panel& panel = CreatePanel(&canvas.transform());
    PointerLog& log = panel.gameObject().AddComponent<PointerLog>();
    driver.Step();
    // Kept as a number because the list itself changes with the next frames.
    const size_t shown = engine.GetSystem<CanvasSystem>().drawList().indices().size();
    EXPECT_GT(shown, 0u);
    panel.gameObject().SetActive(false);
    driver.Step();
    // The panel is the only thing on the canvas, so the list must become empty and not merely
    // shorter.
    EXPECT_EQ(engine.GetSystem<CanvasSystem>().drawList().indices().size(), 0u);
    driver.Tap({100, 100});
    EXPECT_TRUE(log.calls.empty());
    panel.gameObject().SetActive(true);
    driver.Tap({100, 100});
    EXPECT_EQ(log.calls, (std::vector<std::string>{"down", "up"}));
}

// ---- slider -----------------------------------------------------------------------------

class SliderTest : public UiTest {
protected:
    SliderTest() {
        Canvas& canvas = CreateCanvas();
        slider = &CreateSlider(&canvas.transform());
        // The track runs from pixel 50 to 74 down, which is why the drags in these tests stay at y
        // = 62, its middle.
        track().Place({0, 0}, {100, 100}, {800, 48});  // pixels 50..450 across
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        driver.Step();
    }
    RectTransform& track() { return static_cast<RectTransform&>(slider->transform()); }
    // The right edge in pixels: 50 plus 400 times the normalized value.
    float FillRight() { return slider->fillRect()->rect().right(); }

    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, MaximumValueAndFillStayTogether) {
    slider->SetMaxValue(90);
    slider->SetValue(45);
    EXPECT_FLOAT_EQ(slider->value(), 45);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    // 45 of 90 is half, so the fill ends at 50 + 0.5 × 400 = 250.
    EXPECT_NEAR(FillRight(), 250.0f, 1e-3f);

    slider->SetValue(120);  // above the maximum: held at it
    EXPECT_FLOAT_EQ(slider->value(), 90);
    EXPECT_NEAR(FillRight(), 450.0f, 1e-3f);

    slider->SetMaxValue(30);  // a lower maximum pulls the value down with it
    EXPECT_FLOAT_EQ(slider->value(), 30);
    slider->SetValue(-5);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_NEAR(FillRight(), 50.0f, 1e-3f);
    // Holds the values after clamping, not those asked for: 90 for 120 and 0 for -5. The 30 comes
    // from lowering the maximum, so that notifies as well, while raising it to 90 at the start
    // left the value alone and added nothing.
    EXPECT_EQ(changes, (std::vector<float>{45, 90, 30, 0}));

    slider->SetValueWithoutNotify(15);
    EXPECT_FLOAT_EQ(slider->value(), 15);
    // Still four entries: the value moved to 15 without telling the listener.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(SliderTest, OnlyAnInteractableSliderFollowsThePointer) {
    driver.Drag({150, 62}, {350, 62});  // non-interactable by default: a display bar
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->SetInteractable(true);
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(10);
    driver.Drag({150, 62}, {350, 62});
    // The exact value is 7.5, which whole numbers round up to 8.
    EXPECT_FLOAT_EQ(slider->value(), 8);  // (350 - 50) / 400 of 10, whole numbers
    // Pixel 900 is beyond the track and also beyond the 540 pixel window. The slider still
    // follows, because a drag stays with the object that was pressed.
    driver.Drag({350, 62}, {900, 62});  // past the end: the maximum
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

// ---- input field ------------------------------------------------------------------------

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        Canvas& canvas = CreateCanvas();
        field = &CreateInputField(&canvas.transform(), "Manager name");
        // In pixels this is 70 to 470 across and 100 to 170 down, so a tap near the bottom of the
        // screen misses it.
        static_cast<RectTransform&>(field->transform()).Place({0.5f, 0}, {0, 200}, {800, 140});
        field->onValueChanged.AddListener([this](const std::string& s) { values.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
        driver.Step();
        centre = Centre(static_cast<RectTransform&>(field->transform()).rect());
    }
    // A field still being edited ends its edit when it goes, and its listeners write into the
    // vectors below: it must go while they are still here, not with the engine after them.
    ~InputFieldTest() override {
        if (field) DestroyImmediate(field->gameObject());
    }
    // Reads the placeholder's own active flag, whatever the state of its parents.
    bool PlaceholderShown() { return field->placeholder()->gameObject().activeSelf(); }

    InputField* field = nullptr;
    glm::vec2 centre{0.0f};
    std::vector<std::string> values, ends;
};

TEST_F(InputFieldTest, TypingNeedsTheFocusAndEndsWithReturn) {
    driver.Type("x");  // not focused: ignored
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_FALSE(Input::textInputActive());

    driver.Tap(centre);
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputActive());
    driver.Type("Çağ");
    driver.Type("rı");
    EXPECT_EQ(field->text(), "Çağrı");
    EXPECT_EQ(field->textComponent()->text(), "Çağrı");
    EXPECT_FALSE(PlaceholderShown());
    // Each Type call gives one change, and the listener receives the whole text and not just the
    // added letters.
    EXPECT_EQ(values, (std::vector<std::string>{"Çağ", "Çağrı"}));

    driver.KeyDown(Key::Backspace);  // a whole two-byte letter goes
    EXPECT_EQ(field->text(), "Çağr");
    driver.Step();                    // held: nothing more until the keyboard repeats
    EXPECT_EQ(field->text(), "Çağr");
    // The field relies on repeats fed by the keyboard and has no timer of its own, so a test has
    // to feed each one.
    Input::FeedKeyRepeat(Key::Backspace);
    driver.Step();
    EXPECT_EQ(field->text(), "Çağ");
    driver.KeyUp(Key::Backspace);
    driver.Type("r");
    EXPECT_EQ(field->text(), "Çağr");
    driver.KeyDown(Key::Return);
    driver.KeyUp(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputActive());
    // One entry, with the final text: the edits on the way went to the other listener only.
    EXPECT_EQ(ends, (std::vector<std::string>{"Çağr"}));
    driver.Type("z");
    EXPECT_EQ(field->text(), "Çağr");
}

TEST_F(InputFieldTest, LimitCountsLettersNotBytes) {
    field->SetCharacterLimit(4);
    driver.Tap(centre);
    driver.Type("Müßig");  // five letters, seven bytes: the fifth is dropped whole
    EXPECT_EQ(field->text(), "Müßi");
    // Four letters take six bytes here. A limit of four bytes would have cut through the middle of
    // the ß and left invalid UTF-8.
    EXPECT_EQ(Utf8Length(field->text()), 4u);
    driver.Type("é");
    EXPECT_EQ(field->text(), "Müßi");
    field->SetText("Şükrü Saracoğlu");  // set by code: cut to the limit as well
    EXPECT_EQ(field->text(), "Şükr");
}

TEST_F(InputFieldTest, PressingElsewhereEndsEditingAndTheCaretFollowsTheText) {
    driver.Tap(centre);
    // A copy, so the typing that follows can't change the rect it is compared with.
    const Rect empty = field->CaretRect();
    driver.Type("Ana");
    const Rect typed = field->CaretRect();
    EXPECT_GT(typed.x, empty.x + 10);  // after the letters
    EXPECT_GT(typed.h, 0);
    driver.Tap({5, 1160});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(field->caretVisible());
    // Losing the focus to a press elsewhere reports the end of the edit just as Return does.
    EXPECT_EQ(ends, (std::vector<std::string>{"Ana"}));

    // From here a tap must not bring the focus back, though the field is still in the same place.
    field->SetInteractable(false);
    driver.Tap(centre);
    EXPECT_FALSE(field->isFocused());
}

// ---- scroll list ------------------------------------------------------------------------

class ScrollListTest : public UiTest {
protected:
    ScrollListTest() {
        Canvas& canvas = CreateCanvas();
        list = &CreateScrollList(&canvas.transform());
        static_cast<RectTransform&>(list->transform()).Place({0, 0}, {0, 0}, {900, 1032});
        // Viewport: 1000 units tall (16 margins), so 10 rows of 100 fill it.
        list->rowTemplate = [this](Transform* parent) -> RectTransform& {
            // The name uses the counter before it is raised below, so the number in the label and
            // the index reported on a click agree.
            Button& b = CreateButton(parent, "Row " + std::to_string(made));
            RectTransform& rt = static_cast<RectTransform&>(b.transform());
            rt.SetSizeDelta({0, 100});
            // Copied into the listener, so each row keeps its own number. The counter isn't reset
            // when the list is cleared: rows made later carry on from the last number.
            const int index = made++;
            b.onClick.AddListener([this, index] { clicked.push_back(index); });
            return rt;
        };
    }
    // Adds to the rows already there, then steps one frame. A test that wants a fresh list has to
    // clear it first.
    void Fill(int rows) {
        for (int i = 0; i < rows; ++i) list->AddRow();
        driver.Step();
    }
    // In pixels at the current scroll position, so it must be asked for again after scrolling. The
    // row is dereferenced unchecked: i must be below the row count.
    glm::vec2 RowCentre(size_t i) { return Centre(list->GetRow(i)->rect()); }

    ScrollList* list = nullptr;
    int made = 0;
    std::vector<int> clicked;
};

TEST_F(ScrollListTest, RowsAreRebuiltFromTheTemplateAndStackFromTheTop) {
    Fill(3);
    EXPECT_EQ(list->rowCount(), 3u);
    EXPECT_FLOAT_EQ(list->contentHeight(), 300);
    EXPECT_NEAR(list->GetRow(1)->rect().y - list->GetRow(0)->rect().y, 50.0f, 1e-3f);  // 100 units
    list->Clear();
    // The count drops at once, while the old row objects stay under the content until the end of a
    // frame.
    EXPECT_EQ(list->rowCount(), 0u);
    Fill(2);
    EXPECT_EQ(list->rowCount(), 2u);
    // Three rows were made before the clear, so the first new one is number 3. An old row used
    // again would show a lower number.
    EXPECT_EQ(ButtonLabel(*list->GetRow(0)->gameObject().GetComponent<Button>())->text(), "Row 3");
    driver.Step();  // the old rows are gone at the end of the frame
    EXPECT_EQ(list->content()->childCount(), 2u);
    // 200 units of rows in a 1000 unit viewport: the range must stop at zero and not go to -800.
    EXPECT_FLOAT_EQ(list->maxScroll(), 0);
}

TEST_F(ScrollListTest, WheelAndDragScrollWithinTheContent) {
    Fill(25);  // 2500 units of rows in a 1000 unit viewport
    EXPECT_FLOAT_EQ(list->maxScroll(), 1500);
    const float top = list->GetRow(0)->rect().y;
    // Puts the pointer over a row before the wheel turns. Both are only fed here and take effect
    // in the step below.
    Input::FeedPointerMove(RowCentre(2));
    Input::FeedWheel(-2);  // two notches down
    driver.Step();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 2 * list->wheelStep);
    // Scrolling down moves the rows up, by half a pixel per unit.
    EXPECT_NEAR(list->GetRow(0)->rect().y, top - 2 * list->wheelStep * 0.5f, 1e-3f);

    // Undoes the wheel's scroll, so the drag below is measured from zero.
    list->ScrollToTop();
    driver.Drag(RowCentre(8), RowCentre(8) - glm::vec2(0, 200));  // 200 pixels up = 400 units
    EXPECT_NEAR(list->scrollPosition(), 400, 1e-2f);
    EXPECT_TRUE(clicked.empty());  // the drag scrolled; the row under it did not click

    list->SetScrollPosition(99999);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScroll());
    driver.Step();
    // A tap still clicks the row under it, also scrolled.
    const glm::vec2 last = RowCentre(24);
    driver.Tap(last);
    // Row 24 spans units 2400 to 2500. Scrolled by 1500 it lies at 900 to 1000, the last place
    // inside the viewport.
    EXPECT_EQ(clicked, (std::vector<int>{24}));
}

TEST_F(ScrollListTest, RowsOutsideTheViewportTakeNoPress) {
    Fill(25);
    // The centre of row 12 is 1250 units down the content, at pixel 633, while the viewport ends
    // at 508. That is still on the screen, so only the viewport's edge can keep the tap from the
    // row.
    const glm::vec2 below = RowCentre(12);  // under the viewport's bottom edge
    ASSERT_GT(below.y, list->viewport()->rect().bottom());
    driver.Tap(below);
    EXPECT_TRUE(clicked.empty());
}

// ---- joystick ---------------------------------------------------------------------------

class JoystickTest : public UiTest {
protected:
    JoystickTest() {
        Canvas& canvas = CreateCanvas();
        stick = &CreateJoystick(&canvas.transform());
        // In pixels the base is 180 wide and high, from 50 to 230 across and 940 to 1120 down,
        // which gives the centre (140, 1030) and a radius of 90.
        static_cast<RectTransform&>(stick->transform()).Place({0, 1}, {100, -100}, {360, 360});
        driver.Step();
        const Rect& r = static_cast<RectTransform&>(stick->transform()).rect();
        centre = Centre(r);
        radius = r.w * 0.5f;
    }
    Joystick* stick = nullptr;
    glm::vec2 centre{0.0f};
    float radius = 0;
};

TEST_F(JoystickTest, DragGivesValuesInTheUnitCircleAndReleaseCentres) {
    driver.PointerDown(centre);
    // 45 of the 90 pixels, so half deflection.
    driver.PointerMove(centre + glm::vec2(radius * 0.5f, 0));
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-3f);
    // Screen y grows downwards and the stick's vertical value upwards, so the sign turns round.
    driver.PointerMove(centre + glm::vec2(0, -radius * 3));  // far above: clamped, up is positive
    EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-3f);
    driver.PointerMove(centre + glm::vec2(-radius * 2, radius * 2));
    // The offset is shortened as a whole to about (-0.71, -0.71). Clamping each axis alone would
    // give (-1, -1), with a length of 1.41.
    EXPECT_NEAR(glm::length(stick->Direction()), 1.0f, 1e-3f);
    EXPECT_LT(stick->Horizontal(), 0);
    EXPECT_LT(stick->Vertical(), 0);
    // The knob follows, inside the base.
    const Rect knob = stick->knob()->rect();
    EXPECT_LT(Centre(knob).x, centre.x);
    // The knob's rect is in screen pixels, so a stick pulled down has the larger y although its
    // vertical value is negative.
    EXPECT_GT(Centre(knob).y, centre.y);
    driver.PointerUp(centre + glm::vec2(-radius * 2, radius * 2));
    // Compared exactly: a release must reset the direction, not leave a small remainder.
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f));
}

struct KeyCase {
    std::vector<Key> keys;
    glm::vec2 expected;
};

class JoystickKeys : public JoystickTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(JoystickKeys, ArrowKeysAndWasdDriveIt) {
    // The keys are fed together before one step, so a pair counts as held in the same frame.
    for (Key k : GetParam().keys) Input::FeedKey(k, true);
    driver.Step();
    EXPECT_NEAR(stick->Horizontal(), GetParam().expected.x, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), GetParam().expected.y, 1e-3f);
    for (Key k : GetParam().keys) Input::FeedKey(k, false);
    driver.Step();
    EXPECT_EQ(stick->Direction(), glm::vec2(0.0f));
}

// One divided by the square root of two: both parts of a diagonal of length 1, so two keys push no
// harder than one.
constexpr float kDiag = 0.70710678f;
// Left and Right together cancel to a zero vector. It has no direction to normalize and must still
// come out as plain zero.
INSTANTIATE_TEST_SUITE_P(Keys, JoystickKeys,
                         ::testing::Values(KeyCase{{Key::Right}, {1, 0}}, KeyCase{{Key::A}, {-1, 0}},
                                           KeyCase{{Key::W}, {0, 1}}, KeyCase{{Key::Down}, {0, -1}},
                                           KeyCase{{Key::Up, Key::D}, {kDiag, kDiag}},
                                           KeyCase{{Key::Left, Key::Right}, {0, 0}}));

}  // namespace
