#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArtRecipes.h"

// One week of the career team's fixture list.
class FixtureButton : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> weekText, opponentText, resultText;
    mw::Ref<mw::ui::Image> logoImage;  // the opponent's crest
    mw::Ref<mw::ui::Image> weekBackImage;  // the week number's badge

    void SetFixtureButton(int week, const std::string& opponentName, const std::string& result);
    void SetLogo(const CrestRecipe& crest);
    // Marks the week to be played next.
    void MarkAsNext();

    static constexpr mw::Color kNextWeekColor = mw::Color::Hex(0x2f6fd8);
};
