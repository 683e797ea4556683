#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace mw {
class Texture;
}

// One team of the team list: crest, name and the three line ratings coloured by strength.
// Pressing it makes the team the career's and marks the button pure green.
class TeamButton : public mw::Behaviour {
public:
    int teamIndex = 0;  // the team's index in the league's team list
    mw::Ref<mw::ui::Image> flagBack;
    mw::Ref<mw::ui::Image> textBack;
    mw::Ref<mw::ui::Image> logo;
    mw::Ref<mw::ui::Text> TeamText;
    mw::Ref<mw::ui::Text> defText;
    mw::Ref<mw::ui::Text> midText;
    mw::Ref<mw::ui::Text> attackText;
    // The team's colour as an accent stripe on the name's back.
    mw::Ref<mw::ui::Image> colorStripe;

    // The click: plays the click, moves the mark here and writes the team into the career.
    void EnableTeam();
    void DisableTeam(mw::Color flagNormal, mw::Color textNormal);
    void SetButtonProperties(std::shared_ptr<const mw::Texture> logoSprite, const std::string& teamName, int def, int mid, int attack);
    // Colours `text` by the rating: below 70 red, 70 to 79 yellow, 80 and above green.
    void SetTextColor(mw::ui::Text& text, int value);
    void SetTeamIndex(int TeamIndex) { teamIndex = TeamIndex; }

    bool chosen() const;

    static mw::Color RatingColor(int value);
    static constexpr mw::Color kChosen{0, 1, 0, 1};
    static constexpr mw::Color kRed{1, 0, 0, 1};
    static constexpr mw::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr mw::Color kGreen{0, 1, 0, 1};
};

// The normal colours of a team button's two backgrounds.
inline constexpr mw::Color kTeamFlagBack{0.039f, 0.075f, 0.157f, 1.0f};
inline constexpr mw::Color kTeamTextBack{0.102f, 0.184f, 0.361f, 1.0f};

// The team-button template: 1000 × 170 reference units, the crest on its back at the left,
// the name on its back in the middle, the three ratings on dark pills at the right.
TeamButton& CreateTeamButton(mw::Transform* parent);
