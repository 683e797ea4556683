#pragma once
// Shared pieces of the career panels' layouts (reference units of the 1080-wide canvas).
#include <string>

#include "engine/ui/UiFactory.h"
#include "game/career/CareerIcons.h"

namespace CareerPanelParts {

inline constexpr float kMargin = 24.0f;
inline constexpr mw::Color kRowColor = mw::Color::Hex(0x1a2f5c);
inline constexpr mw::Color kRowColorAlt = mw::Color::Hex(0x152750);
inline constexpr mw::Color kSubtle = mw::Color(1, 1, 1, 0.6f);

// A plain rect under `parent` with the given anchors and edge offsets (left, top, right, bottom).
mw::ui::RectTransform& Box(mw::Transform* parent, std::string name, glm::vec2 anchorMin, glm::vec2 anchorMax,
                           float left = 0, float top = 0, float right = 0, float bottom = 0);

// A rect of fixed height at the top of its parent, `top` units down, full width less margins.
mw::ui::RectTransform& TopBand(mw::Transform* parent, std::string name, float top, float height, float left = 0,
                               float right = 0);

// A text that shrinks to fit its rect (and wraps onto a second line when `wrap` is set).
mw::ui::Text& FitText(mw::Transform* parent, std::string text, float size, std::string name, bool wrap = false,
                      mw::TextAlign align = mw::TextAlign::Center);

// A white icon filling its parent (less a small margin), kept to its aspect.
mw::ui::Image& Icon(mw::Transform* parent, const mw::Texture& texture, std::string name = "Icon");

// A tab or switch button: navy while it can be pressed, pure green while it is the chosen one
// (non-interactable), with an icon.
mw::ui::Button& TabButton(mw::Transform* parent, std::string name, const mw::Texture& icon);

// A scroll list filling `parent` below `top` units, on a clear background.
mw::ui::ScrollList& FillList(mw::Transform* parent, std::string name, float top, float bottom = 0);

}  // namespace CareerPanelParts
