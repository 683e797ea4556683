/*
 * Paints the language buttons below this object in one of two looks and keeps the chosen one in a
 * static reference. Awake samples the colours of the images given to SetNormalImages, so those
 * must be set first; MarkCurrentLanguage then hands the sampled colours to the buttons that don't
 * match.
 */
#include "game/core/SelectLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageButton.h"

void SelectLanguage::SetNormalImages(mw::ui::Image* flagBack, mw::ui::Image* textBack) {
    flagBackImage = flagBack;
    textBackImage = textBack;
}

void SelectLanguage::Awake() {
    if (flagBackImage) flagbackNormalColor = flagBackImage->color();
    if (textBackImage) textBackNormalColor = textBackImage->color();
    if (!flagBackImage || !textBackImage) mw::Log::Warn("SelectLanguage: normal background images are missing");
    currentLanguage.reset();
}

void SelectLanguage::OnEnable() { MarkCurrentLanguage(); }

void SelectLanguage::MarkCurrentLanguage() {
    const GameManager* gm = GameManager::Instance();
    const LanguageSystem* language = gm ? gm->currentLanguage : nullptr;
    // Cleared before the search, so with no language set or no matching button nothing stays
    // chosen and the buttons all get the normal colours.
    currentLanguage.reset();
    for (LanguageButton* button : gameObject().GetComponentsInChildren<LanguageButton>(true)) {
        if (language && button->language == language->languageEnum) {
            button->DisableLanguage(LanguageButton::kChosen, LanguageButton::kChosen);
            currentLanguage = button;
        } else {
            button->DisableLanguage(flagbackNormalColor, textBackNormalColor);
        }
    }
}
