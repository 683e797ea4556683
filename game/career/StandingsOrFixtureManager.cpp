/*
 * Shows either the table or the fixture list and turns off the button of the view on show, leaving
 * the other one to press; each method sets all four parts, so it works from whatever state came
 * before.
 */
#include "game/career/StandingsOrFixtureManager.h"

#include "game/core/SoundManager.h"

namespace {
void Show(const mw::Ref<mw::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Interactable(const mw::Ref<mw::ui::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}
}  // namespace

void StandingsOrFixtureManager::OpenStandingsPanel() {
    SoundManager::Play(Sounds::Click);
    Show(standings, true);
    Show(fixture, false);
    Interactable(standingButton, false);
    Interactable(fixtureButton, true);
}

void StandingsOrFixtureManager::OpenFixtureTeams() {
    SoundManager::Play(Sounds::Click);
    Show(fixture, true);
    Show(standings, false);
    Interactable(standingButton, true);
    Interactable(fixtureButton, false);
}
