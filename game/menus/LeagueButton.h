#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LeaguesEnum.h"

// One league of the league list: its flag and its localised name. Pressing it makes the
// league the career's and marks the button pure green.
class LeagueButton : public mw::Behaviour {
public:
    LeaguesEnum league = LeaguesEnum::England;
    mw::Ref<mw::ui::Image> flagBack;
    mw::Ref<mw::ui::Image> textBack;
    mw::Ref<mw::ui::Text> leagueText;

    // The click: plays the click, moves the mark here and writes the league into the career.
    void EnableLeague();
    // Gives the two backgrounds their normal colours back.
    void DisableLeague(mw::Color flagNormal, mw::Color textNormal);
    void SetLeagueName(const std::string& leagueName);

    bool chosen() const;

    static constexpr mw::Color kChosen{0, 1, 0, 1};
};

// A league button for `league`, 960 × 150 reference units: the flag on its back at the left,
// the name on its back beside it.
LeagueButton& CreateLeagueButton(mw::Transform* parent, LeaguesEnum league);

// The flag key of a league's country for the art code.
const char* LeagueFlagKey(LeaguesEnum league);
