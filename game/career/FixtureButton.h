#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ArtRecipes.h"

// One week of the career team's fixture list. The list keeps its rows and writes them anew
// each time it is shown.
class FixtureButton : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> weekText, opponentText, resultText;
    mw::Ref<mw::ui::Image> logoImage;  // the opponent's crest
    mw::Ref<mw::ui::Image> weekBackImage;  // the week number's badge

    void SetFixtureButton(int week, std::string_view opponentName, std::string_view result);
    // The opponent's crest, or none (the plain white badge of a new row).
    void SetLogo(const CrestRecipe* crest);
    // The week to be played next has a blue badge, every other week the plain one.
    void MarkAsNext(bool next);

    static constexpr mw::Color kNextWeekColor = mw::Color::Hex(0x2f6fd8);
    static constexpr mw::Color kWeekColor = mw::Color(1, 1, 1, 0.12f);
};
