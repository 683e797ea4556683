/*
 * Fills the line-up comparison, one number and bar per line and team. Our values come from the
 * career's line powers, not from team1's ratings; team1 supplies only the bar colour.
 */
#include "game/match/LinePowersController.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"

namespace {

void ShowLine(const mw::Ref<mw::ui::Text>& text, const mw::Ref<mw::ui::Image>& bar, int value, const mw::Color& color) {
    if (text) text->SetText(std::to_string(value));
    if (bar) {
        bar->SetColor(color);
        // A value of 73 fills 0.73 of the bar; above 100 the bar stays full while the number shows
        // the real value.
        bar->SetFillAmount(std::clamp(static_cast<float>(value) / LinePowersController::kFullBar, 0.0f, 1.0f));
    }
}

}  // namespace

void LinePowersController::ShowLines(const MatchData& match, const CareerDataScriptable& career) {
    if (!match.team1 || !match.team2) return;
    // Both lists must keep the order defence, midfield, attack, which the text and bar arrays
    // share.
    const int ours[3] = {career.defPower, career.midPower, career.attackPower};
    const int theirs[3] = {match.team2->defense, match.team2->midrange, match.team2->attack};
    for (size_t i = 0; i < 3; ++i) {
        ShowLine(team1Values[i], team1Bars[i], ours[i], match.team1->sliderColor);
        ShowLine(team2Values[i], team2Bars[i], theirs[i], match.team2->sliderColor);
    }
}
