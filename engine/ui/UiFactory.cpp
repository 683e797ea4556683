/*
 * Builds ready-made widget trees in the theme's look. Each builder starts from CreateUIObject,
 * gives the rect a size or anchors, adds components, and then hands the parts to the component
 * that drives them, so the parts must exist before that wiring. The larger widgets reuse the
 * smaller builders, and the returned references point at components held by the new game objects.
 * The band and box helpers only turn edge distances into anchors and offsets, with y growing
 * downwards.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"

namespace mw::ui {

RectTransform& CreateUIObject(std::string name, Transform* parent) {
    GameObject& go = GameObject::Create(std::move(name), parent);
    // The rect takes the place of the transform the object was created with, so callers must go on
    // with the reference returned here.
    return go.ReplaceTransform<RectTransform>();
}

Canvas& CreateCanvas(std::string name, int sortOrder) {
    RectTransform& rt = CreateUIObject(std::move(name), nullptr);
    rt.Stretch();
    Canvas& c = rt.gameObject().AddComponent<Canvas>();
    c.SetSortOrder(sortOrder);
    return c;
}

Panel& CreatePanel(Transform* parent, std::string name) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.Stretch();
    return rt.gameObject().AddComponent<Panel>();
}

Image& CreateImage(Transform* parent, std::string name) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    return rt.gameObject().AddComponent<Image>();
}

Text& CreateText(Transform* parent, std::string text, float fontSize, std::string name) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    // One line of text with some air: at size 48 the rect is 72 units high.
    rt.SetSizeDelta({600.0f, fontSize * 1.5f});
    Text& t = rt.gameObject().AddComponent<Text>();
    t.SetText(std::move(text));
    t.SetFontSize(fontSize);
    return t;
}

Button& CreateButton(Transform* parent, std::string label, std::string name) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetSizeDelta({640.0f, 160.0f});
    Image& back = rt.gameObject().AddComponent<Image>();
    back.SetColor(UiTheme::kButton);
    back.SetCornerRadius(UiTheme::kButtonRadius);
    Button& b = rt.gameObject().AddComponent<Button>();
    b.SetTargetGraphic(&back);
    Text& t = CreateText(&rt, std::move(label), UiTheme::kFontSize * 1.2f, "Label");
    t.rectTransform().Stretch(24, 12, 24, 12);
    // No maximum is passed, so the font size given above is the ceiling: 48 * 1.2 = 57.6,
    // shrinking to 20 at the least for long labels.
    t.SetBestFit(true, 20.0f);
    return b;
}

Slider& CreateSlider(Transform* parent, std::string name) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetSizeDelta({800.0f, 48.0f});
    Image& back = rt.gameObject().AddComponent<Image>();
    back.SetColor(UiTheme::kSliderBack);
    back.SetCornerRadius(24.0f);
    // The fill needs a parent of its own size as the track: its anchors are fractions of this
    // rect, and Slider::SetFromPointer measures the pointer against it.
    RectTransform& area = CreateUIObject("Fill Area", &rt);
    area.Stretch();
    RectTransform& fill = CreateUIObject("Fill", &area);
    // Both anchors start on the left edge at full height, and the slider then moves the right one.
    // With a zero size delta the width is just the span between the anchors: a value of 0.25 on an
    // 800 unit track gives 200 units.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    fill.SetAnchoredPosition({0, 0});
    Image& fillImage = fill.gameObject().AddComponent<Image>();
    fillImage.SetColor(UiTheme::kSliderFill);
    fillImage.SetCornerRadius(24.0f);
    // Leaves presses to the background image, which sits on the same object as the slider.
    fillImage.SetRaycastTarget(false);
    Slider& s = rt.gameObject().AddComponent<Slider>();
    // Starts as a plain progress bar; a caller that wants dragging turns it on with
    // SetInteractable.
    s.SetInteractable(false);
    // Goes last because it places the fill at once from the slider's current value, overwriting
    // the horizontal anchors set above.
    s.SetFillRect(&fill);
    return s;
}

InputField& CreateInputField(Transform* parent, std::string placeholder, std::string name) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetSizeDelta({800.0f, 140.0f});
    Image& back = rt.gameObject().AddComponent<Image>();
    back.SetColor(UiTheme::kFieldBackground);
    back.SetCornerRadius(UiTheme::kPanelRadius);
    Text& hint = CreateText(&rt, std::move(placeholder), UiTheme::kFontSize, "Placeholder");
    hint.rectTransform().Stretch(32, 10, 32, 10);
    hint.SetAlignment(TextAlign::Left, TextVAlign::Middle);
    hint.SetBold(false);
    hint.SetColor(UiTheme::kPlaceholder);
    Text& text = CreateText(&rt, "", UiTheme::kFontSize, "Text");
    // The same insets and alignment as the placeholder, so typed text begins exactly where the
    // hint did. Change the two together.
    text.rectTransform().Stretch(32, 10, 32, 10);
    text.SetAlignment(TextAlign::Left, TextVAlign::Middle);
    InputCaret& caret = text.gameObject().AddComponent<InputCaret>();
    InputField& f = rt.gameObject().AddComponent<InputField>();
    f.SetTextComponent(&text);
    f.SetPlaceholder(&hint);
    // The caret lives on the text's object and the field on the root, so this link has to wait
    // until both are made.
    caret.SetField(&f);
    return f;
}

ScrollList& CreateScrollList(Transform* parent, std::string name) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetSizeDelta({900.0f, 1200.0f});
    rt.gameObject().AddComponent<Panel>();
    RectTransform& viewport = CreateUIObject("Viewport", &rt);
    viewport.Stretch(16, 16, 16, 16);
    viewport.gameObject().AddComponent<RectMask>();
    // Content hangs under the masked viewport rather than the root, so that rows scrolled past the
    // edge are clipped.
    RectTransform& content = CreateUIObject("Content", &viewport);
    ScrollList& list = rt.gameObject().AddComponent<ScrollList>();
    list.SetViewport(&viewport);
    list.SetContent(&content);
    return list;
}

Joystick& CreateJoystick(Transform* parent, std::string name) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetSizeDelta({360.0f, 360.0f});
    Image& base = rt.gameObject().AddComponent<Image>();
    base.SetColor(UiTheme::kJoystickBase);
    // Half the side makes the square a circle, here 180 of 360 and below 75 of 150 for the knob.
    // Resizing either means changing its radius too.
    base.SetCornerRadius(180.0f);
    RectTransform& knob = CreateUIObject("Knob", &rt);
    knob.SetSizeDelta({150.0f, 150.0f});
    Image& k = knob.gameObject().AddComponent<Image>();
    k.SetColor(UiTheme::kJoystickKnob);
    k.SetCornerRadius(75.0f);
    k.SetRaycastTarget(false);
    Joystick& j = rt.gameObject().AddComponent<Joystick>();
    j.SetKnob(&knob);
    return j;
}

Text* ButtonLabel(const Button& button) {
    // Found by the child name that CreateButton gives it, so renaming that child there or later
    // makes this return null.
    if (Transform* label = button.transform().Find("Label")) return label->gameObject().GetComponent<Text>();
    return nullptr;
}

RectTransform& CreateBox(Transform* parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax, float left,
                         float top, float right, float bottom) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetOffsetMin({left, top});
    // Insets count inwards but offsets count right and down from the anchors, hence the minus
    // signs. With anchors across an 800 unit parent, left 10 and right 20 span 10 to 780.
    rt.SetOffsetMax({-right, -bottom});
    return rt;
}

void PlaceBand(RectTransform& rt, float top, float height, float left, float right) {
    // Both anchors lie on the parent's top edge, so the vertical offsets are plain distances down
    // from it and the height ignores the parent's: top 100 and height 80 cover 100 to 180.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0.0f});
    rt.SetOffsetMin({left, top});
    rt.SetOffsetMax({-right, top + height});
}

RectTransform& CreateBand(Transform* parent, std::string name, float top, float height, float left, float right) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    PlaceBand(rt, top, height, left, right);
    return rt;
}

RectTransform& CreateBottomBand(Transform* parent, std::string name, float bottom, float height, float left,
                                float right) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetPivot({0.5f, 1.0f});
    // Measured from the bottom edge, upwards is negative: bottom 20 and height 80 run from -100 to
    // -20.
    rt.SetOffsetMin({left, -bottom - height});
    rt.SetOffsetMax({-right, -bottom});
    return rt;
}

Text& CreateFitText(Transform* parent, std::string text, float size, float minSize, std::string name) {
    Text& t = CreateText(parent, std::move(text), size, std::move(name));
    t.rectTransform().Stretch();
    // The starting size is also the maximum, so the text can shrink but never grow past it.
    t.SetBestFit(true, minSize, size);
    t.SetRaycastTarget(false);
    return t;
}

Image& CreateIcon(Transform* parent, std::shared_ptr<const Texture> texture, std::string name) {
    Image& img = CreateImage(parent, std::move(name));
    img.SetSprite(std::move(texture));
    img.SetPreserveAspect(true);
    img.SetRaycastTarget(false);
    return img;
}

}  // namespace mw::ui
