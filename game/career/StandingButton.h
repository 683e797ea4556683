#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArtRecipes.h"

// One row of the league table.
class StandingButton : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Image> buttonImage;  // the row's background
    mw::Ref<mw::ui::Text> posText, nameText, playedText, winText, drawText, loseText, scoredGoalText,
        concededGoalText, averajText, pointText;
    mw::Ref<mw::ui::Image> logoImage;  // the team's crest


    void SetStandingButton(int pos, const std::string& name, int played, int win, int draw, int lose, int scored,
                           int conceded, int averaj, int point);
    // Marks the career team's row.
    void SetButtonColortoGreeen();
    void SetLogo(const CrestRecipe& crest);
};
