#include "game/career/CareerPanelParts.h"

#include <utility>

using namespace mw::ui;

namespace CareerPanelParts {

RectTransform& Box(mw::Transform* parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax, float left,
                   float top, float right, float bottom) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetOffsetMin({left, top});
    rt.SetOffsetMax({-right, -bottom});
    return rt;
}

RectTransform& TopBand(mw::Transform* parent, std::string name, float top, float height, float left, float right) {
    RectTransform& rt = CreateUIObject(std::move(name), parent);
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0.0f});
    rt.SetOffsetMin({left, top});
    rt.SetOffsetMax({-right, top + height});
    return rt;
}

Text& FitText(mw::Transform* parent, std::string text, float size, std::string name, bool wrap, mw::TextAlign align) {
    Text& t = CreateText(parent, std::move(text), size, std::move(name));
    t.rectTransform().Stretch();
    t.SetBestFit(true, size * 0.45f, size);
    t.SetWrap(wrap);
    t.SetAlignment(align);
    t.SetRaycastTarget(false);
    return t;
}

Image& Icon(mw::Transform* parent, const mw::Texture& texture, std::string name) {
    Image& img = CreateImage(parent, std::move(name));
    img.rectTransform().Stretch(8, 8, 8, 8);
    img.SetSprite(&texture);
    img.SetPreserveAspect(true);
    img.SetRaycastTarget(false);
    return img;
}

Button& TabButton(mw::Transform* parent, std::string name, const mw::Texture& icon) {
    Button& b = CreateButton(parent, "", std::move(name));
    if (Text* label = ButtonLabel(b)) label->gameObject().SetActive(false);
    if (Graphic* back = b.targetGraphic()) back->SetColor(mw::Color::White());
    ButtonColors colors;
    colors.normal = UiTheme::kButton;
    colors.pressed = mw::Color::Hex(0x16305e);
    colors.disabled = mw::Color::Green();
    b.SetColors(colors);
    Image& img = Icon(&b.transform(), icon);
    img.rectTransform().Stretch(0, 18, 0, 18);
    return b;
}

ScrollList& FillList(mw::Transform* parent, std::string name, float top, float bottom) {
    ScrollList& list = CreateScrollList(parent, std::move(name));
    auto& rt = static_cast<RectTransform&>(list.transform());
    rt.Stretch(0, top, 0, bottom);
    if (Graphic* back = list.GetComponent<Panel>()) back->SetColor(mw::Color::Clear());
    if (RectTransform* v = list.viewport()) v->Stretch(0, 0, 0, 0);
    list.spacing = 0.0f;
    return list;
}

}  // namespace CareerPanelParts
