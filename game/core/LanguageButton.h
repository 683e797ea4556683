#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/LanguageSystem.h"

namespace mw {
class Transform;
}
class SelectLanguage;

// One button of the language menu: the language's flag and its own name.
class LanguageButton : public mw::Behaviour {
public:
    LanguagesEnum language = LanguagesEnum::English;

    // The button's two backgrounds (authored).
    void SetBackImages(mw::ui::Image* flag, mw::ui::Image* text);
    const mw::ui::Image* flagBackImage() const { return flagBack.get(); }
    const mw::ui::Image* textBackImage() const { return textBack.get(); }

    // The click: plays the click, moves the highlight here, makes the language current and
    // stores it under "Language".
    void EnableLanguage();
    // Paints the two backgrounds in the given colours.
    void DisableLanguage(mw::Color flagNormal, mw::Color textNormal);

    // Pure green marks the chosen button.
    static constexpr mw::Color kChosen{0, 1, 0, 1};

private:
    mw::Ref<mw::ui::Image> flagBack;
    mw::Ref<mw::ui::Image> textBack;
};

// The normal colours of the two backgrounds of a language button.
inline constexpr mw::Color kLanguageFlagBack{0.086f, 0.188f, 0.369f, 1.0f};
inline constexpr mw::Color kLanguageTextBack{0.122f, 0.247f, 0.478f, 1.0f};

// A language button for `language`, 800 × 150 reference units: the flag on its back at the
// left, the language's own name on its back beside it. The flag and name come from the game
// manager's language table (the content store's without one).
LanguageButton& CreateLanguageButton(mw::Transform* parent, LanguagesEnum language);

// The language menu's list: a SelectLanguage with its two normal-colour images and the seven
// buttons in LanguagesEnum order, centred and stacked from the top of a "LanguageList" rect that
// fills `parent` (seven rows take 1194 reference units).
SelectLanguage& CreateLanguageList(mw::Transform* parent);
