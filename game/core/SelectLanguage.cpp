#include "game/core/SelectLanguage.h"

#include "engine/core/Log.h"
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
