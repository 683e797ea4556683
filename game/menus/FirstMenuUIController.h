#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The first menu of the game: play, options and exit, and the switch to the options panel.
class FirstMenuUIController : public mw::Behaviour {
public:
    mw::Ref<mw::GameObject> playMenu;
    mw::Ref<mw::GameObject> optionsMenu;
    mw::Ref<mw::GameObject> LanguageMenu;
    // Not used by the first menu; the options panel fills its own.
    mw::Ref<mw::ui::Text> optionsText;
    mw::Ref<mw::ui::Text> languageText;
    mw::Ref<mw::ui::Image> flagImage;
    mw::Ref<mw::ui::Text> soundText;
    mw::Ref<mw::ui::Text> adjustSoundText;
    // The play panel's three button texts.
    mw::Ref<mw::ui::Text> playText;
    mw::Ref<mw::ui::Text> options;
    mw::Ref<mw::ui::Text> exitText;

    // Every visit starts on the play panel.
    void Start() override;
    void AdjustPlayMenuUI();
    void OpenOptionsMenu();
    void OpenPlayMenu();
    void OnPlayButton();
    // Quits the game at once; there is no confirmation.
    void OnExitButton();
};
