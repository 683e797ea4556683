/*
 * Ties a refresh callback to its owner through the language-change event.
 */
#include "game/core/FollowLanguage.h"

#include "game/core/GameManager.h"

void FollowLanguage(const mw::Object& owner, std::function<void()> refresh) {
    GameManager::onLanguageChanged.AddListener(owner, std::move(refresh));
}
