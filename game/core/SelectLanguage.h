#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class LanguageButton;

// The language menu's highlight: which button is chosen (the language in use whenever the
// menu is shown) and the normal colours the buttons return to.
class SelectLanguage : public mw::Behaviour {
public:
    static inline mw::Ref<LanguageButton> currentLanguage;
    static inline mw::Color flagbackNormalColor = mw::Color::White();
    static inline mw::Color textBackNormalColor = mw::Color::White();

    // The two images whose colours are the buttons' normal, unhighlighted ones (authored).
    void SetNormalImages(mw::ui::Image* flagBack, mw::ui::Image* textBack);

    // Records the normal colours for all language buttons and clears the highlight.
    void Awake() override;
    // Each time the menu is shown it marks the language in use.
    void OnEnable() override;
    // Chosen colours on the button of the current language, normal ones on the others.
    void MarkCurrentLanguage();

private:
    mw::Ref<mw::ui::Image> flagBackImage;
    mw::Ref<mw::ui::Image> textBackImage;
};
