#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mw::ui {
class Button;
}

// Marks a screen's back or close control, so the back key (Escape on the desktop) can press
// it. Of the marked controls on screen the one shown last is the one on top: a panel opened
// over another brings its own back control with it.
class BackControl : public mw::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Clicks the topmost marked control that is on screen and can be pressed, as a press of
    // it would; false when there is none (the first menu has none: its exit stays a button).
    static bool PressTopmost();

private:
    static std::vector<mw::Ref<BackControl>>& Shown();
};

// Listens for the back key. Over a shown advert it only asks the advert's close control, which
// does nothing before the countdown allows closing; otherwise it presses the topmost back
// control. One lives with the persistent services.
class BackKey : public mw::Behaviour {
public:
    void Update() override;
};
