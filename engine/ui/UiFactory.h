#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace mw::ui {

// A game object with a RectTransform under `parent` (null: at the scene root).
RectTransform& CreateUIObject(std::string name, Transform* parent = nullptr);

// Builders for widgets in the game's default look. Each makes the object tree, sets the
// references between its parts and returns the chief component; sizes are reference units and
// every rect can be moved and sized afterwards through its RectTransform.
Canvas& CreateCanvas(std::string name = "Canvas", int sortOrder = 0);
Panel& CreatePanel(Transform* parent, std::string name = "Panel");
Image& CreateImage(Transform* parent, std::string name = "Image");
Text& CreateText(Transform* parent, std::string text, float fontSize = UiTheme::kFontSize,
                 std::string name = "Text");
// A rounded button with a centred label (child "Label").
Button& CreateButton(Transform* parent, std::string label, std::string name = "Button");
// Background, "Fill Area" and "Fill"; non-interactable and 0..1 by default.
Slider& CreateSlider(Transform* parent, std::string name = "Slider");
// Background with "Text" (with a caret) and "Placeholder" children.
InputField& CreateInputField(Transform* parent, std::string placeholder = "", std::string name = "InputField");
// A panel with a clipping "Viewport" and its "Content".
ScrollList& CreateScrollList(Transform* parent, std::string name = "ScrollList");
// A round base with a "Knob".
Joystick& CreateJoystick(Transform* parent, std::string name = "Joystick");

// Convenience for the label of a button made by CreateButton (null if there is none).
Text* ButtonLabel(const Button& button);

// Layout helpers; edge insets are in reference units, positive inwards.
// A rect with the given anchors and edge insets (left, top, right, bottom) from them.
RectTransform& CreateBox(Transform* parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                         float left = 0, float top = 0, float right = 0, float bottom = 0);
// A full-width band of fixed height, `top` units below the parent's top edge, inset at the sides
// (pivot at its top centre).
RectTransform& CreateBand(Transform* parent, std::string name, float top, float height, float left = 0,
                          float right = 0);
// Lays an existing rect out as such a band (for widgets that come with their own rect).
void PlaceBand(RectTransform& rt, float top, float height, float left = 0, float right = 0);
// The same band measured up from the parent's bottom edge (pivot at its bottom centre).
RectTransform& CreateBottomBand(Transform* parent, std::string name, float bottom, float height, float left = 0,
                                float right = 0);
// A text filling its parent that shrinks from `size` down to `minSize` to fit, taking no presses.
Text& CreateFitText(Transform* parent, std::string text, float size, float minSize, std::string name = "Text");
// A picture at its sprite's aspect that takes no presses (sized by the caller).
Image& CreateIcon(Transform* parent, std::shared_ptr<const Texture> texture, std::string name = "Icon");

}  // namespace mw::ui
