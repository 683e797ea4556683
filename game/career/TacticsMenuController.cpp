/*
 * Pairs each of the menu's labels with a word of LanguageSystem and writes them all when the menu
 * is enabled, skipping labels that are not set.
 */
#include "game/career/TacticsMenuController.h"

#include "game/career/CareerRecords.h"

void TacticsMenuController::OnEnable() { SetTacticsMenuLanguage(); }

void TacticsMenuController::SetTacticsMenuLanguage() {
    // The word is chosen by member pointer, so one lambda serves all the labels.
    auto write = [](const mw::Ref<mw::ui::Text>& text, std::string LanguageSystem::*field) {
        if (text) text->SetText(CareerRecords::Word(field));
    };
    write(transitionTactic, &LanguageSystem::transitionTactic);
    write(offensiveTactic, &LanguageSystem::offensiveTactic);
    write(longPass, &LanguageSystem::longPass);
    write(dribbling, &LanguageSystem::dribbling);
    write(longShoot, &LanguageSystem::longShoot);
    write(crossBall, &LanguageSystem::crossBall);
}
