/*
 * Copies both teams' names and colours from the match record into the header once, at Start; a
 * later change to the record does not reach it.
 */
#include "game/match/ScoreboardController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/data/TeamsScriptable.h"
#include "game/match/MatchData.h"

void ScoreboardController::Start() {
    GameManager* gm = GameManager::Instance();
    // Both teams must be present, otherwise neither side of the header is touched.
    if (!gm || !gm->matchData || !gm->matchData->team1 || !gm->matchData->team2) return;
    const TeamsScriptable& t1 = *gm->matchData->team1;
    const TeamsScriptable& t2 = *gm->matchData->team2;
    if (team1Back) team1Back->SetColor(t1.teamColor);
    if (team2Back) team2Back->SetColor(t2.teamColor);
    if (team1NameText) team1NameText->SetText(t1.teamName);
    if (team2NameText) team2NameText->SetText(t2.teamName);
}
