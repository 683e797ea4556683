#pragma once
#include "engine/core/Color.h"

namespace mw::ui {

// The default look; screens override colours where they need their own.
struct UiTheme {
    static constexpr Color kPanel = Color::Hex(0x101d3a, 0.96f);      // dark navy
    static constexpr Color kButton = Color::Hex(0x1f3f7a);            // lighter navy
    static constexpr Color kText = Color::White();
    static constexpr Color kFieldBackground = Color::Hex(0x0a1328);
    static constexpr Color kPlaceholder = Color(1, 1, 1, 0.45f);
    static constexpr Color kSliderBack = Color::Hex(0x0a1328);
    static constexpr Color kSliderFill = Color::Hex(0x3f8cff);
    static constexpr Color kJoystickBase = Color(1, 1, 1, 0.18f);
    static constexpr Color kJoystickKnob = Color(1, 1, 1, 0.55f);
    static constexpr float kPanelRadius = 28.0f;   // reference units
    static constexpr float kButtonRadius = 40.0f;
    static constexpr float kFontSize = 48.0f;
};

}  // namespace mw::ui
