#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mw::ui {
class Button;
class Text;
}  // namespace mw::ui

// The boost button of the match screen: each press gives the career team a chance at once,
// as many times per match as the match record allows.
class BoostScript : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Button> boostButton;
    mw::Ref<mw::ui::Text> boostText;

    void Awake() override;

    void UpdateBoostText();
    // The button's press handler.
    void GetBoost();
    void DeactiveBoostButton();
    // Only while boosts are left and the match is not over.
    void ActiveBoostButton();

    int NumberOfBoost() const { return numberOfBoost; }
    bool HasBoost() const { return hasBoost; }

private:
    int numberOfBoost = 0;
    bool hasBoost = true;
};
