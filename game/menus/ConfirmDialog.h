#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A question the player must answer before the game goes on (delete a career? leave with the
// career unsaved?): the screen is dimmed and takes every press, and a card in the middle holds
// a title, the question and two choices side by side. Pressing either plays the click, closes
// the card and then runs that choice's action. It sits on its own canvas above every other,
// the save banner included; one per scene, made the first time it is needed, and it goes with
// its scene.
class ConfirmDialog : public mw::Behaviour {
public:
    static constexpr int kSortOrder = 950;  // above the save banner (900)

    struct Choice {
        std::string label;
        mw::Color color;
        std::function<void()> action;  // may be empty: the choice only closes the card
    };

    mw::Ref<mw::GameObject> card;  // the dimmed screen and the card, shown while asking
    mw::Ref<mw::ui::Text> title;
    mw::Ref<mw::ui::Text> message;
    // The left choice (the one that keeps things as they are) and the right one.
    mw::Ref<mw::ui::Button> firstButton;
    mw::Ref<mw::ui::Button> secondButton;
    mw::Ref<mw::ui::Text> firstLabel;
    mw::Ref<mw::ui::Text> secondLabel;

    // Asks on this scene's dialog (made now if there is none), replacing any question shown.
    static ConfirmDialog& Ask(const std::string& titleText, const std::string& messageText, Choice first,
                              Choice second);
    // This scene's dialog, or null when none was needed yet.
    static ConfirmDialog* Current();
    // Whether a question is on screen.
    static bool Asking();

    bool shown() const;
    // Takes the question away without choosing.
    void Close();

private:
    static ConfirmDialog& Build();
    void Choose(bool second);

    std::function<void()> firstAction_;
    std::function<void()> secondAction_;
};
