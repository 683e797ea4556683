/*
 * Switches between the play and options panels by toggling their objects, fills the play panel's
 * texts from the current language, and handles play and exit. The scene builder must set the
 * references before Start runs, since Start writes the texts and picks the visible panel.
 */
#include "game/menus/FirstMenuUIController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"

namespace {

void Show(const mw::Ref<mw::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void FirstMenuUIController::Start() {
    AdjustPlayMenuUI();
    Show(playMenu, true);
    Show(optionsMenu, false);
    Show(LanguageMenu, false);
}

void FirstMenuUIController::AdjustPlayMenuUI() {
    const GameManager* gm = GameManager::Instance();
    const LanguageSystem* language = gm ? gm->currentLanguage : nullptr;
    // Without a language the labels keep the text they have.
    if (!language) return;
    if (playText) playText->SetText(language->play);
    if (options) options->SetText(language->options);
    if (exitText) exitText->SetText(language->exit);
}

void FirstMenuUIController::OpenOptionsMenu() {
    SoundManager::Play(Sounds::Click);
    // Hidden too, so that the options open on their main panel even if the language list was left
    // showing.
    Show(LanguageMenu, false);
    Show(playMenu, false);
    Show(optionsMenu, true);
}

void FirstMenuUIController::OpenPlayMenu() {
    SoundManager::Play(Sounds::Click);
    Show(playMenu, true);
    Show(optionsMenu, false);
    // Picks up a language changed while the options were open.
    AdjustPlayMenuUI();
}

void FirstMenuUIController::OnPlayButton() {
    SoundManager::Play(Sounds::Click);
    if (GameManager* gm = GameManager::Instance()) {
        gm->OpenScene(static_cast<int>(SceneNameEnum::StartMenu));
    } else {
        mw::Log::Error("First menu: no game manager to open the career scene with");
    }
}

void FirstMenuUIController::OnExitButton() {
    SoundManager::Play(Sounds::Click);
    mw::Engine::Get().Quit();
}
