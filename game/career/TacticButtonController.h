#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class TacticParentController;

// One option of a tactic group; the chosen option shows its tick.
class TacticButtonController : public mw::Behaviour {
public:
    mw::Ref<mw::GameObject> tickImage;
    mw::Ref<mw::ui::Image> backImage;
    mw::Ref<TacticParentController> tacticPrentController;
    int whichTacticGroup = 0;  // index into the career's tacticNumbers
    int tacticNumber = 0;      // stored when this option is chosen

    // The option's press: tick moves here, the choice is stored and the career saved.
    void SelectTactic();
    void AdjustUI();
    void DeactiveTactic();
};
