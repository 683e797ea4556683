#pragma once
#include <functional>

namespace mw {
class Object;
}

// Keeps a screen's texts in the current language: `refresh` runs each time the game manager's
// language changes, whether the owner is shown or hidden, for as long as the owner (the text,
// the screen's behaviour or its object) lives. Screens that fill their texts once (when built or
// started) call it; the refresh may use the owner freely, since it never runs after it.
void FollowLanguage(const mw::Object& owner, std::function<void()> refresh);
