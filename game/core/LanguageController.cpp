/*
 * Chooses the language shown at start-up and gives the game manager both the table and the current
 * record. The factory sets the content store's table on the component, and Awake then reads the
 * preference that LanguageButton writes. The game manager must exist before Awake runs, or nothing
 * is set.
 */
#include "game/core/LanguageController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Prefs.h"
#include "game/core/GameManager.h"
#include "game/data/ContentStore.h"

void LanguageController::Awake() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        mw::Log::Warn("LanguageController: no game manager to set the language on");
        return;
    }
    if (!languagesData) languagesData = gm->languagesData;
    if (!languagesData) {
        mw::Log::Error("LanguageController: no language table");
        return;
    }
    gm->languagesData = languagesData;

    int index = kDefaultLanguage;
    if (mw::Prefs::HasKey(languageKey)) {
        // The fallback of -1 fails the range test, so it leads to the default entry too.
        const int stored = mw::Prefs::GetInt(languageKey, -1);
        if (stored >= 0 && stored < kLanguageCount) {
            index = stored;
        } else {
            // A hand-edited or foreign store must not index past the table.
            mw::Log::Warn("Stored language {} names no language; showing language {}", stored, kDefaultLanguage);
        }
    }
    // This points into the table rather than copying, so the table must outlive its use by the
    // manager.
    gm->currentLanguage = &languagesData->languages[static_cast<size_t>(index)];
}

LanguageController& CreateLanguageController(mw::Transform* parent) {
    // Built as a prefab, so the table is set before Awake runs.
    const mw::Prefab<LanguageController> prefab = [](mw::Transform* under) -> LanguageController& {
        auto& controller = mw::GameObject::Create("LanguageController", under).AddComponent<LanguageController>();
        controller.languagesData = &Content().Languages();
        return controller;
    };
    return mw::Instantiate(prefab, parent);
}
