#pragma once
// The game's shared look, used by the menus, the career panels and the match screens, in
// reference units of the 1080 × 2340 canvas: the navy palette, full-screen backgrounds, a
// header band with a title and a back arrow, large rounded buttons with bold white labels, and
// texts that shrink to fit in every language. Plain layout (boxes, bands) is mw::ui's.
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/ui/UiFactory.h"

namespace mw {
class Texture;
}

namespace MenuLook {

inline constexpr mw::Color kBackground = mw::Color::Hex(0x0b1a33);
inline constexpr mw::Color kCard = mw::Color::Hex(0x1a2f5c);
inline constexpr mw::Color kCardAlt = mw::Color::Hex(0x152750);  // every other row, inner cards
inline constexpr mw::Color kCardDark = mw::Color::Hex(0x0a1328);
inline constexpr mw::Color kSubtle = mw::Color(1, 1, 1, 0.62f);
inline constexpr mw::Color kPrimary = mw::Color::Hex(0x2f6fd8);  // the screen's main action
inline constexpr mw::Color kStart = mw::Color::Hex(0x16a34a);    // starting a career
inline constexpr mw::Color kDanger = mw::Color::Hex(0xd8493f);   // deleting
inline constexpr mw::Color kWarning = mw::Color::Hex(0xffb4a8);  // a failure line on navy
inline constexpr mw::Color kBoard = mw::Color::Hex(0x142850);     // the match screens' scoreboard
inline constexpr mw::Color kGold = mw::Color::Hex(0xf5b700);      // boosts and the doubled prize
inline constexpr mw::Color kNextBlue = mw::Color::Hex(0x3f8cff);  // the match screens' next button
// Texts on a pure green (chosen) or gold background turn dark navy so they stay readable.
inline constexpr mw::Color kOnGreen = mw::Color::Hex(0x0b1a33);
inline constexpr mw::Color kOnGold = kOnGreen;

inline constexpr float kMargin = 48.0f;
inline constexpr float kHeaderHeight = 200.0f;

// A full-width band of fixed height, `top` units below the parent's top edge, inset at the sides
// by the menus' margin unless told otherwise.
inline mw::ui::RectTransform& Band(mw::Transform* parent, std::string name, float top, float height,
                                   float side = kMargin) {
    return mw::ui::CreateBand(parent, std::move(name), top, height, side, side);
}

// A full-screen panel in the menus' navy; hidden and shown with its object.
mw::ui::Panel& Screen(mw::Transform* parent, std::string name);

// A rounded card of the given colour filling its parent, never taking presses.
mw::ui::Image& Card(mw::Transform* parent, std::string name, mw::Color color, float radius);

// A text filling its parent that shrinks (down to 45 %) to fit, optionally on two lines.
mw::ui::Text& FitText(mw::Transform* parent, std::string text, float size, std::string name, bool wrap = false,
                      mw::TextAlign align = mw::TextAlign::Center);

// A small label in the subtle white, left-aligned in a band above an entry of a form.
mw::ui::Text& EntryLabel(mw::ui::RectTransform& screen, std::string name, float top, float height);

// A white picture filling its parent less `inset`, kept to its aspect, never taking presses.
mw::ui::Image& Picture(mw::Transform* parent, std::shared_ptr<const mw::Texture> texture, std::string name, float inset = 0);

// A large rounded button of the given colour with a fitted label; `label` receives the label.
mw::ui::Button& MenuButton(mw::Transform* parent, std::string name, mw::Color color, float fontSize = 64.0f,
                           mw::Ref<mw::ui::Text>* label = nullptr);

// A square rounded button showing only an icon.
mw::ui::Button& IconButton(mw::Transform* parent, std::string name, std::shared_ptr<const mw::Texture> icon, mw::Color color);

// The header band of a screen: a back arrow at the left (when `back` is given) and the title.
struct Header {
    mw::ui::RectTransform* band = nullptr;
    mw::ui::Text* title = nullptr;
    mw::ui::Button* back = nullptr;
};
Header MakeHeader(mw::Transform* screen, std::string name, bool withBack);

// The centre of a rect-transformed object in window pixels (where a finger presses it).
glm::vec2 Centre(const mw::Component& c);

// A light ring just outside `swatch` (a picture painted in a team's colour), drawn behind it,
// so a black or navy club colour still stands out from the navy panels. `width` in reference
// units; the ring follows the swatch's rounding.
mw::ui::Image& OutlineTeamColour(mw::ui::Image& swatch, float width = 5.0f);
inline constexpr mw::Color kTeamColourOutline = mw::Color(1, 1, 1, 0.55f);

}  // namespace MenuLook
