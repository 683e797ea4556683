#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/core/LanguageSystem.h"

namespace mw {
class Transform;
}

// Restores the language the player chose last time, before the first menu fills its texts.
// It belongs to the first scene.
class LanguageController : public mw::Behaviour {
public:
    static inline const std::string languageKey = "Language";
    // The table of languages; the same one the game manager holds.
    LanguagesData* languagesData = nullptr;

    // The language a first start shows: the table's entry 2.
    static constexpr int kDefaultLanguage = 2;

    // Points the game manager at the table and makes the stored language current (the default
    // entry without a stored one). A stored value that names no language falls back to the
    // default entry and is logged; the store is left as it is.
    void Awake() override;
};

// The loader's object, "LanguageController", over the content store's language table.
LanguageController& CreateLanguageController(mw::Transform* parent = nullptr);
