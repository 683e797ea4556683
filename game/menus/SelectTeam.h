#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollList.h"

#include <glm/glm.hpp>

class TeamButton;

// The team list of the career's league: one team button per team, in list order; which one is
// chosen (none at first) and the normal colours the buttons return to.
class SelectTeam : public mw::Behaviour {
public:
    mw::Prefab<TeamButton> teamButton;  // the template
    // The scrolling list whose content holds the buttons; the list sizes its content to the
    // rows, so no container offsets need saving between rebuilds.
    mw::Ref<mw::ui::ScrollList> teamButtonParentNormalTransform;
    mw::Color flagBackImage;  // the unselected colours of team buttons
    mw::Color textBackImage;

    static inline mw::Ref<TeamButton> currentTeam;
    static inline mw::Color flagbackNormalColor = mw::Color::White();
    static inline mw::Color textBackNormalColor = mw::Color::White();

    void Start() override;
    // Clears the list and makes one button per team of the career's league. Safe to run again:
    // the old buttons go and the mark with them.
    void CreateTeamButtons();

    // The live buttons, top to bottom.
    std::vector<TeamButton*> buttons() const;
};
