#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The options panel (first menu and hub): the language entry, which opens the language panel,
// and the sound switch. It sits on the options panel's own object.
class OptionsMenuController : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> optionsText;
    mw::Ref<mw::ui::Text> languageText;
    mw::Ref<mw::ui::Image> flagImage;
    mw::Ref<mw::ui::Text> currentLanguageText;
    mw::Ref<mw::ui::Text> soundText;
    mw::Ref<mw::ui::Text> adjustSoundText;  // not used
    mw::Ref<mw::GameObject> LanguageMenu;
    mw::Ref<mw::ui::Text> languageMenuLanguage;

    // The first frame the panel is active: its texts, then the panel shown and the language
    // panel hidden.
    void Start() override;
    void SetOptionsMenu();
    // The language entry: plays the click, titles the language panel and shows it instead.
    void OpenLanguageMenu();
    // Back from the language panel: the options panel again, in the language now current.
    void OpenOptionsMenuCloseLanguageMenu();
    // Every text of both panels in the current language: the options' own, the language
    // panel's title and the sound word. Runs on each language change.
    void RefreshTexts();
};

// The options panel and its language panel as a screen wires them.
struct OptionsMenuParts {
    OptionsMenuController* controller = nullptr;
    mw::GameObject* optionsMenu = nullptr;
    mw::GameObject* languageMenu = nullptr;
    mw::ui::Button* backButton = nullptr;  // the screen decides where back leads
};

// Builds both panels under `parent` as full-screen navy screens: the options panel (title,
// back arrow, language entry with flag and name, sound switch) and the language panel (title,
// back arrow, the seven language buttons). Both start hidden.
OptionsMenuParts CreateOptionsMenu(mw::Transform* parent);
