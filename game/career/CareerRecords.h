#pragma once
#include <string>

#include "game/core/GameManager.h"
#include "game/core/LanguageSystem.h"

class CareerDataScriptable;

// The shared records the career panels work on, reached through the game manager; null (or
// an empty text) when there is no manager or no such record, so a panel shown without a
// running career stays empty instead of failing.
namespace CareerRecords {

inline CareerDataScriptable* Career() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->careerData : nullptr;
}

inline const LanguageSystem* Language() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->currentLanguage : nullptr;
}

inline std::string Word(std::string LanguageSystem::*field) {
    const LanguageSystem* language = Language();
    return language ? language->*field : std::string();
}

}  // namespace CareerRecords
