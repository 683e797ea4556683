/*
 * Makes the tab buttons and scroll lists shared by the career panels, by taking the general UI
 * parts and overriding their look and insets.
 */
#include "game/career/CareerPanelParts.h"

#include <utility>

using namespace mw::ui;

namespace CareerPanelParts {

Button& TabButton(mw::Transform* parent, std::string name, std::shared_ptr<const mw::Texture> icon) {
    Button& b = CreateButton(parent, "", std::move(name));
    // The icon alone names the tab, so the factory's text label is switched off.
    if (Text* label = ButtonLabel(b)) label->gameObject().SetActive(false);
    if (Graphic* back = b.targetGraphic()) back->SetColor(mw::Color::White());
    ButtonColors colors;
    colors.normal = UiTheme::kButton;
    colors.pressed = mw::Color::Hex(0x16305e);
    colors.disabled = mw::Color::Green();
    b.SetColors(colors);
    Image& img = MenuLook::Picture(&b.transform(), std::move(icon), "Icon");
    img.rectTransform().Stretch(0, 18, 0, 18);
    return b;
}

ScrollList& FillList(mw::Transform* parent, std::string name, float top, float bottom) {
    ScrollList& list = CreateScrollList(parent, std::move(name));
    auto& rt = static_cast<RectTransform&>(list.transform());
    rt.Stretch(0, top, 0, bottom);
    if (Graphic* back = list.GetComponent<Panel>()) back->SetColor(mw::Color::Clear());
    if (RectTransform* v = list.viewport()) v->Stretch(0, 0, 0, 0);
    // Rows stand edge to edge; a row that wants a gap insets its own card, so the scroll offset is
    // simply row height times row count.
    list.spacing = 0.0f;
    return list;
}

}  // namespace CareerPanelParts
