#include "game/core/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/ContentStore.h"
#include "game/match/MatchData.h"
#include "game/match/MatchScene.h"
#include "game/menus/MenuScenes.h"

namespace GameScenes {

bool LoadContent(const std::string& contentDir, std::string& error) { return Content().Load(contentDir, error); }

void BuildPersistentServices() {
    auto& go = mw::GameObject::Create("GameManager");
    auto& gm = go.AddComponent<GameManager>();
    ContentStore& content = Content();
    gm.matchData = &MatchRecord();
    gm.careerData = &content.CareerData();
    gm.allLeagues = &content.AllLeagues();
}

void RegisterAll() {
    using mw::SceneManager;
    SceneManager::Register(static_cast<int>(SceneNameEnum::FirstMenu), "FirstMenu", [] {
        BuildPersistentServices();
        BuildFirstMenuScene();
    });
    SceneManager::Register(static_cast<int>(SceneNameEnum::StartMenu), "StartMenu", [] { BuildStartMenuScene(); });
    RegisterMatchScene();
    SceneManager::Register(static_cast<int>(SceneNameEnum::MainMenu), "MainMenu", [] { BuildMainMenuScene(); });
}

}  // namespace GameScenes
