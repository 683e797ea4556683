/*
 * Takes the normal colours from two sample images into statics shared by every instance, then
 * captions the buttons.
 */
#include "game/menus/SelectLeague.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/menus/LeagueButton.h"

void SelectLeague::Start() {
    if (flagBackImage) flagbackNormalColor = flagBackImage->color();
    if (textBackImage) textBackNormalColor = textBackImage->color();
    AdjustLeagueNames();
}

void SelectLeague::AdjustLeagueNames() {
    const GameManager* gm = GameManager::Instance();
    const LanguageSystem* language = gm ? gm->currentLanguage : nullptr;
    if (!language) {
        mw::Log::Warn("League list: no current language for the league names");
        return;
    }
    // Stops at the shorter list: with seven buttons and five names, the last two captions stay
    // unchanged.
    for (size_t k = 0; k < leagueButtons.size() && k < language->leagueNames.size(); ++k)
        if (leagueButtons[k]) leagueButtons[k]->SetLeagueName(language->leagueNames[k]);
}
