#pragma once
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/core/GameStates.h"
#include "game/core/LanguageSystem.h"
#include "game/core/StaticInstance.h"

class MatchData;
class CareerDataScriptable;
class AllLeaguesScriptable;

// The persistent service that holds the shared records, switches scenes and carries the
// end of every skill scene back to the match screen.
class GameManager : public PersistentSingleton<GameManager> {
public:
    // The shared records; they belong to the content store and outlive every GameManager.
    MatchData* matchData = nullptr;
    LanguagesData* languagesData = nullptr;
    LanguageSystem* currentLanguage = nullptr;
    CareerDataScriptable* careerData = nullptr;
    AllLeaguesScriptable* allLeagues = nullptr;

private:
    bool endOfMatch = false;

public:
    GameStates gameState = GameStates::MatchMenu;
    // Told of every EndTheScene call as it is made (result, wait), before the wait: tests and
    // tools watch scene outcomes here.
    mw::Event<int, float> onSceneEnded;
    // Told after every change of the current language, so every screen can rewrite its texts.
    // Static, so screens built in the same scene as the manager can follow it too.
    static inline mw::Event<> onLanguageChanged;

    void OpenScene(int buildIndex);
    void OpenMatchScene(int buildIndex);
    void EndTheScene(int result, float waitTime);
    void ChanceLanguage(LanguagesEnum language);
    bool GetEndOfMatch() const { return endOfMatch; }
    void SetEndOfMatch(bool endOfMatchMenu) { endOfMatch = endOfMatchMenu; }

    // The timed steps behind the operations above; screens may start them directly.
    mw::Task Co_OpenScene(int buildIndex);
    mw::Task Co_OpenMatchScene(int buildIndex);
    mw::Task waitforanims(float waitTime, int result);

    // The wait before a skill scene loads, in game seconds (the float 1.2).
    static constexpr float kSkillSceneDelay = 1.2f;
};
