#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// One week of the career team's fixture list.
class FixtureButton : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> weekText, opponentText, resultText;

    void SetFixtureButton(int week, const std::string& opponentName, const std::string& result);
};
