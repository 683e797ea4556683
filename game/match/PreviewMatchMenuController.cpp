/*
 * Fills the weekly fixture panel, either as a preview of the week's pairings or as its results.
 * Both fillers follow one path: start over on the line list, fetch the game's records, write the
 * career team's match first, add the other pairings, and hide the lines left over. Showing the
 * results is more than display, because the other pairings are played while their lines are
 * filled.
 */
#include "game/match/PreviewMatchMenuController.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"
#include "game/match/WeeklyFixtureButtonController.h"

namespace {

// Either both pointers are set or neither is, so the callers test only match before they use
// career and the two teams.
struct Records {
    MatchData* match = nullptr;
    CareerDataScriptable* career = nullptr;
};

// The match record with both teams set, and the career record; empty when either is missing
// (the panel then shows an empty list rather than failing).
Records RecordsOfGame() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->matchData || !gm->careerData || !gm->matchData->team1 || !gm->matchData->team2) {
        mw::Log::Warn("Weekly fixture panel: no match record with both teams, or no career record");
        return {};
    }
    return {gm->matchData, gm->careerData};
}

// Both fit a string's own room, so a line's numbers allocate nothing.
std::string Pos(const TeamsScriptable& team) { return std::to_string(team.position); }

std::string Score(int home, int away) { return std::to_string(home) + " - " + std::to_string(away); }

bool PairingIsComplete(const std::array<TeamsScriptable*, 2>& pairing) {
    if (pairing[0] && pairing[1]) return true;
    mw::Log::Warn("Weekly fixture panel: a pairing of this week lacks a team; it is left out");
    return false;
}

}  // namespace

void PreviewMatchMenuController::OpenPreviewMatchMenu() {
    // The lines are filled before the panel is activated, so it appears with this week's pairings.
    OnPreviewPanelActive();
    isOpen = true;
    gameObject().SetActive(true);
}

void PreviewMatchMenuController::ClosePreviewMatchMenu() {
    isOpen = false;
    gameObject().SetActive(false);
}

void PreviewMatchMenuController::OpenEndOfMatchPanel() {
    gameObject().SetActive(true);
    // Plays the week's other matches as a side effect, so a second call in the same week would
    // play them again.
    OnEndOfMatch();
}

void PreviewMatchMenuController::MakeLines(size_t count) {
    lines_.Make(weeklyfixtureButtonParentTransform, weeklyFixtureButtonTemplate, count);
}

// Can return null, which is why callers test the line before writing to it. The mark is set on
// each call, for false as well, so a line used again does not keep an earlier mark.
WeeklyFixtureButtonController* PreviewMatchMenuController::NextLine(bool ours) {
    WeeklyFixtureButtonController* line = lines_.Next(weeklyfixtureButtonParentTransform, weeklyFixtureButtonTemplate);
    if (line) line->MarkOurs(ours);
    return line;
}

void PreviewMatchMenuController::OnPreviewPanelActive() {
    lines_.Begin();
    const Records records = RecordsOfGame();
    if (records.match) {
        const TeamsScriptable& team1 = *records.match->team1;
        const TeamsScriptable& team2 = *records.match->team2;
        // The career team stands on the left whichever side is at home.
        if (WeeklyFixtureButtonController* line = NextLine(true)) {
            line->SetWeeklyFixtureButton(Pos(team1), team1.teamName, team2.teamName, Pos(team2));
        }
        for (const auto& pairing : records.career->fixtureTeams) {
            if (!PairingIsComplete(pairing)) continue;
            if (WeeklyFixtureButtonController* line = NextLine())
                line->SetWeeklyFixtureButton(Pos(*pairing[0]), pairing[0]->teamName, pairing[1]->teamName,
                                             Pos(*pairing[1]));
        }
    }
    // Also reached when the records are missing: no line has been taken since Begin, so the panel
    // shows an empty list instead of the previous one.
    lines_.HideRest();
}

void PreviewMatchMenuController::OnEndOfMatch() {
    lines_.Begin();
    const Records records = RecordsOfGame();
    if (records.match) {
        const MatchData& match = *records.match;
        const TeamsScriptable& team1 = *match.team1;
        const TeamsScriptable& team2 = *match.team2;
        if (WeeklyFixtureButtonController* line = NextLine(true)) {
            // The career team's score is read from the match record, as its match has already been
            // played; only the other pairings get theirs from PlayMatch.
            line->SetFixtureEndOfWeek(Pos(team1), team1.teamName, team2.teamName, Pos(team2),
                                      Score(match.team1Score, match.team2Score));
        }
        for (const auto& pairing : records.career->fixtureTeams) {
            if (!PairingIsComplete(pairing)) continue;
            // Each pairing is played here, once per call, whether or not a line can be shown.
            const MatchScore score = pairing[0]->PlayMatch(*pairing[1]);
            // A missing line skips only the display, since the score has been worked out by now.
            if (WeeklyFixtureButtonController* line = NextLine())
                line->SetFixtureEndOfWeek(Pos(*pairing[0]), pairing[0]->teamName, pairing[1]->teamName,
                                          Pos(*pairing[1]), Score(score[0][0], score[0][1]));
        }
    }
    lines_.HideRest();
}
