#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mw::ui {
class Image;
class Text;
}  // namespace mw::ui

class MatchData;
class CareerDataScriptable;

// The match screen's line-up comparison: defence, midfield and attack of the career team
// (its line powers) against the opponent's ratings, as numbers and bars in the teams' colours.
class LinePowersController : public mw::Behaviour {
public:
    // Index 0 defence, 1 midfield, 2 attack.
    std::array<mw::Ref<mw::ui::Text>, 3> team1Values;
    std::array<mw::Ref<mw::ui::Text>, 3> team2Values;
    std::array<mw::Ref<mw::ui::Image>, 3> team1Bars;
    std::array<mw::Ref<mw::ui::Image>, 3> team2Bars;

    // Called when the match screen is set up, after the kit clash rule has been applied.
    void ShowLines(const MatchData& match, const CareerDataScriptable& career);

    // A full bar stands for this rating.
    static constexpr float kFullBar = 100.0f;
};
