#include "game/core/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/ContentStore.h"

namespace GameScenes {

bool LoadContent(const std::string& contentDir, std::string& error) { return Content().Load(contentDir, error); }

void BuildPersistentServices() {
    auto& go = mw::GameObject::Create("GameManager");
    auto& gm = go.AddComponent<GameManager>();
    ContentStore& content = Content();
    gm.careerData = &content.CareerData();
    gm.allLeagues = &content.AllLeagues();
}

void RegisterAll() {
    // Until the first menu exists, the first scene holds only the persistent services.
    mw::SceneManager::Register(static_cast<int>(SceneNameEnum::FirstMenu), "FirstMenu", [] { BuildPersistentServices(); });
}

}  // namespace GameScenes
