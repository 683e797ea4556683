#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArtRecipes.h"

// One row of the league table. The table keeps its rows and writes them anew each time it is
// shown, so every part of the row (texts, crest, colours) is set by the calls below.
class StandingButton : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Image> buttonImage;  // the row's background
    mw::Ref<mw::ui::Text> posText, nameText, playedText, winText, drawText, loseText, scoredGoalText,
        concededGoalText, averajText, pointText;
    mw::Ref<mw::ui::Image> logoImage;  // the team's crest
    // The colours of a row that is not the career team's, set by the row's builder.
    mw::Color rowColor = mw::Color::Black();
    mw::Color textColor = mw::Color::White();

    void SetStandingButton(int pos, std::string_view name, int played, int win, int draw, int lose, int scored,
                           int conceded, int averaj, int point);
    // The career team's row is green with dark texts; any other row has the plain colours.
    void MarkOurs(bool ours);
    void SetLogo(const CrestRecipe& crest);
};
