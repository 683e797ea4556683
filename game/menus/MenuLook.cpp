/*
 * Builds the shared interface pieces from the mw::ui factory functions and then fixes their
 * colour, rounding, text fit and press handling, so that screens match. The builders attach what
 * they make to the given parent and hand back references or pointers to it; no state is kept here.
 * Larger pieces are put together from smaller ones: MakeHeader uses Band, IconButton and FitText,
 * and IconButton uses Picture.
 */
#include "game/menus/MenuLook.h"

#include <utility>

#include "game/art/ArtCache.h"
#include "game/core/BackControl.h"

using namespace mw::ui;

namespace MenuLook {

Panel& Screen(mw::Transform* parent, std::string name) {
    Panel& p = CreatePanel(parent, std::move(name));
    p.SetColor(kBackground);
    p.SetCornerRadius(0.0f);
    return p;
}

Image& Card(mw::Transform* parent, std::string name, mw::Color color, float radius) {
    Image& image = CreateImage(parent, std::move(name));
    image.rectTransform().Stretch();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    // Presses must reach whatever the card decorates, such as a button it fills.
    image.SetRaycastTarget(false);
    return image;
}

Text& FitText(mw::Transform* parent, std::string text, float size, std::string name, bool wrap, mw::TextAlign align) {
    // The lower bound scales with the size asked for: a title of 80 may shrink to 36.
    Text& t = CreateFitText(parent, std::move(text), size, size * 0.45f, std::move(name));
    t.SetWrap(wrap);
    t.SetAlignment(align);
    return t;
}

Text& EntryLabel(RectTransform& screen, std::string name, float top, float height) {
    // The side inset is 48 + 12 = 60 units, so the label starts slightly inside the menus' margin.
    RectTransform& band = Band(&screen, std::move(name), top, height, kMargin + 12);
    Text& t = FitText(&band, "", 50.0f, "Text", false, mw::TextAlign::Left);
    t.SetColor(kSubtle);
    return t;
}

Image& Picture(mw::Transform* parent, std::shared_ptr<const mw::Texture> texture, std::string name, float inset) {
    Image& img = CreateIcon(parent, std::move(texture), std::move(name));
    img.rectTransform().Stretch(inset, inset, inset, inset);
    return img;
}

Button& MenuButton(mw::Transform* parent, std::string name, mw::Color color, float fontSize, mw::Ref<Text>* label) {
    Button& b = CreateButton(parent, "", std::move(name));
    if (Graphic* back = b.targetGraphic()) back->SetColor(color);
    // When the button has no label the caller's `label` is left untouched, so it should not be
    // read as proof of a new label.
    if (Text* l = ButtonLabel(b)) {
        l->SetFontSize(fontSize);
        l->SetBestFit(true, fontSize * 0.45f, fontSize);
        l->SetRaycastTarget(false);
        if (label) *label = l;
    }
    return b;
}

Button& IconButton(mw::Transform* parent, std::string name, std::shared_ptr<const mw::Texture> icon, mw::Color color) {
    Button& b = CreateButton(parent, "", std::move(name));
    if (Graphic* back = b.targetGraphic()) back->SetColor(color);
    // The factory's label is hidden, not removed, so ButtonLabel has an object to find later.
    if (Text* l = ButtonLabel(b)) l->gameObject().SetActive(false);
    Picture(&b.transform(), std::move(icon), "Icon", 26.0f);
    return b;
}

Header MakeHeader(mw::Transform* screen, std::string name, bool withBack) {
    Header h;
    // The band starts 40 units down and is 160 high, so it ends exactly at kHeaderHeight, 200.
    RectTransform& band = Band(screen, std::move(name), 40.0f, kHeaderHeight - 40.0f, kMargin);
    h.band = &band;
    float left = 0.0f;
    if (withBack) {
        Button& back = IconButton(&band, "BackButton", ArtCache::Icon(IconArt::Kind::Back, 128, mw::Color::White()),
                                  UiTheme::kButton);
        static_cast<RectTransform&>(back.transform()).Place({0.0f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f});
        h.back = &back;
        back.gameObject().AddComponent<BackControl>();
        left = 170.0f;
    }
    // The same inset is used on both sides, 170 with a back arrow and 0 without, so the centred
    // title stays in the middle of the screen and clear of the arrow.
    RectTransform& titleBox = CreateBox(&band, "Title", {0, 0}, {1, 1}, left, 0, left, 0);
    h.title = &FitText(&titleBox, "", 80.0f, "TitleText");
    return h;
}

// The object's transform must be a RectTransform, as the cast is unchecked. A rect at x 100 with
// width 140 gives a centre x of 170.
glm::vec2 Centre(const mw::Component& c) {
    const auto& rt = static_cast<const RectTransform&>(c.gameObject().transform());
    const mw::Rect& r = rt.rect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// Copies the swatch's placement and rounding once, at the call, so the swatch must already be laid
// out; later changes to it do not move the ring.
mw::ui::Image& OutlineTeamColour(mw::ui::Image& swatch, float width) {
    mw::ui::RectTransform& rt = swatch.rectTransform();
    mw::Transform* parent = rt.parent();
    mw::ui::RectTransform& ring = mw::ui::CreateUIObject(swatch.gameObject().name() + "Outline", parent);
    ring.SetAnchors(rt.anchorMin(), rt.anchorMax());
    ring.SetPivot(rt.pivot());
    // Offsets grow outwards from the same anchors, so this works for fixed and stretched swatches
    // alike: with width 5, the ring is 10 units wider and taller.
    ring.SetOffsetMin(rt.offsetMin() - glm::vec2(width));
    ring.SetOffsetMax(rt.offsetMax() + glm::vec2(width));
    // Behind the swatch, so only the rim shows.
    ring.SetSiblingIndex(rt.GetSiblingIndex());
    mw::ui::Image& image = ring.gameObject().AddComponent<mw::ui::Image>();
    image.SetColor(kTeamColourOutline);
    // Adding the width keeps the rim even around the corners, for example radius 20 becomes 25,
    // while a square swatch keeps a square ring.
    image.SetCornerRadius(swatch.cornerRadius() > 0 ? swatch.cornerRadius() + width : 0.0f);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace MenuLook
