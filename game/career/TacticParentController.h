#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TacticButtonController;

// A tactic group: two options, exactly one of them ticked.
class TacticParentController : public mw::Behaviour {
public:
    mw::Ref<TacticButtonController> firstTacticButton, secondTacticButton;
    int whichTacticGroup = 0;

    // The tick follows the stored choice; any non-zero value ticks the second option.
    void Start() override;
    void DisableAllTactic();
};
