#pragma once
// Shared pieces of the career panels' layouts (reference units of the 1080-wide canvas).
#include <string>

#include "engine/ui/UiFactory.h"
#include "game/career/CareerIcons.h"
#include "game/menus/MenuLook.h"

namespace CareerPanelParts {

inline constexpr float kMargin = 24.0f;
inline constexpr mw::Color kRowColor = MenuLook::kCard;
inline constexpr mw::Color kRowColorAlt = MenuLook::kCardAlt;
inline constexpr mw::Color kSubtle = mw::Color(1, 1, 1, 0.6f);

// Layout comes from mw::ui (CreateBox, CreateBand) and texts and pictures from MenuLook.

// A tab or switch button: navy while it can be pressed, pure green while it is the chosen one
// (non-interactable), with an icon.
mw::ui::Button& TabButton(mw::Transform* parent, std::string name, std::shared_ptr<const mw::Texture> icon);

// A scroll list filling `parent` below `top` units, on a clear background.
mw::ui::ScrollList& FillList(mw::Transform* parent, std::string name, float top, float bottom = 0);

}  // namespace CareerPanelParts
