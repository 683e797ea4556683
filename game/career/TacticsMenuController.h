#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The labels of the tactics menu, taken from the current language each time it is shown.
class TacticsMenuController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> transitionTactic, offensiveTactic, longPass, dribbling, longShoot, crossBall;

    void OnEnable() override;
    void SetTacticsMenuLanguage();
};
