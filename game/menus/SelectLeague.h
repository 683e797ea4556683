#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class LeagueButton;

// The league list: which league button is chosen (none at first) and the normal colours the
// buttons return to; it names the buttons in the current language.
class SelectLeague : public mw::Behaviour {
public:
    static inline mw::Ref<LeagueButton> currentLanguage;  // the chosen league button
    static inline mw::Color flagbackNormalColor = mw::Color::White();
    static inline mw::Color textBackNormalColor = mw::Color::White();

    mw::Ref<mw::ui::Image> flagBackImage;
    mw::Ref<mw::ui::Image> textBackImage;
    std::vector<mw::Ref<LeagueButton>> leagueButtons;  // one per league, in LeaguesEnum order

    void Start() override;
    // Captions from the current language's league names, by position in leagueButtons.
    void AdjustLeagueNames();
};
