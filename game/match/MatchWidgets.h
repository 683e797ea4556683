#pragma once
// The pieces the match screen and the result view share, so both boards read alike.
#include <string>

#include "engine/ui/UiFactory.h"

class TeamLogoAndNameController;

// The sizes of one side of a scoreboard, in reference units.
struct TeamDisplaySizes {
    float discTop = 0;       // the disc of the team colour, below the display's top edge
    float discSize = 0;
    float crestInset = 0;    // the crest inside its disc
    float nameSize = 0;      // the name's font size
    float nameTop = 0;       // the name's box: below the display's top edge,
    float nameBottom = 0;    // above its bottom edge
    float nameOverhang = 0;  // and reaching past its sides
};

// One side of a scoreboard: the crest on a disc of the team colour, the name below it, at the
// left (anchorX 0) or right (anchorX 1) of `board`.
TeamLogoAndNameController& BuildTeamDisplay(mw::Transform* board, const std::string& name, float anchorX,
                                            const TeamDisplaySizes& sizes);

// The blue "next" button with its arrow, in the language of the game; the caller places it.
mw::ui::Button& BuildNextButton(mw::Transform* parent);
