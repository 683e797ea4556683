#include "game/core/GameScenes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/BackControl.h"
#include "game/core/GameManager.h"
#include "game/core/LanguageController.h"
#include "game/core/SceneNameEnum.h"
#include "game/core/SoundManager.h"
#include "game/data/ContentStore.h"
#include "game/match/MatchData.h"
#include "game/match/MatchScene.h"
#include "game/match/MatchSound.h"
#include "game/menus/MenuScenes.h"
#include "game/scenes/SkillScenePractice.h"
#include "game/scenes/dribbling/DribblingScene.h"
#include "game/scenes/finish/FinishScenes.h"
#include "game/scenes/kick/KickRig.h"
#include "game/scenes/kick/KickScenes.h"

#include <algorithm>
#include <array>

namespace {

// A career is under way: the pass and shot scenes' big pictures are painted on workers while
// the player is on the hub, rather than in the opening frame of the first of those scenes.
// Started on the hub's second frame, so the workers do not compete with its opening one.
class PaintKickPicturesAhead : public mw::Behaviour {
public:
    void Update() override {
        PaintKickRigPicturesAhead();
        mw::Destroy(gameObject());
    }
};

}  // namespace

namespace GameScenes {

bool LoadContent(const std::string& contentDir, std::string& error) { return Content().Load(contentDir, error); }

void BuildPersistentServices() {
    ContentStore& content = Content();
    auto& gm = mw::GameObject::Create("GameManager").AddComponent<GameManager>();
    gm.matchData = &MatchRecord();
    gm.languagesData = &content.Languages();
    gm.careerData = &content.CareerData();
    gm.allLeagues = &content.AllLeagues();
    // Sets the current language when the scene's objects wake, before the first menu fills its
    // texts.
    CreateLanguageController();
    // One sound manager for the whole run: coming back to the first menu keeps the one that
    // is playing, so the music does not start over.
    if (!SoundManager::Instance()) CreateSoundManager();
    // The back key lives as long as the game manager.
    gm.gameObject().AddComponent<BackKey>();
    MatchSound::SetPlayer([](int index) { SoundManager::Play(static_cast<Sounds>(index)); },
                          [](int index) { SoundManager::Stop(static_cast<Sounds>(index)); });
}

bool IsSkillScene(int buildIndex) {
    constexpr std::array<SceneNameEnum, 7> kSkillScenes = {SceneNameEnum::Drippling, SceneNameEnum::Pass,
                                                           SceneNameEnum::Shoot,     SceneNameEnum::Overhead,
                                                           SceneNameEnum::Head,      SceneNameEnum::Vole,
                                                           SceneNameEnum::ThrowIn};
    const bool skill = std::find(kSkillScenes.begin(), kSkillScenes.end(), static_cast<SceneNameEnum>(buildIndex)) !=
                       kSkillScenes.end();
    return skill && mw::SceneManager::IsRegistered(buildIndex);
}

bool BeginPractice(int buildIndex) {
    if (!IsSkillScene(buildIndex)) return false;
    if (!GameManager::Instance()) BuildPersistentServices();
    mw::GameObject::Create("SkillScenePractice").AddComponent<SkillScenePractice>().Begin(buildIndex);
    return true;
}

void RegisterAll() {
    using mw::SceneManager;
    SceneManager::Register(static_cast<int>(SceneNameEnum::FirstMenu), "FirstMenu", [] {
        BuildPersistentServices();
        BuildFirstMenuScene();
    });
    SceneManager::Register(static_cast<int>(SceneNameEnum::StartMenu), "StartMenu", [] { BuildStartMenuScene(); });
    RegisterMatchScene();
    RegisterDribblingScene();
    RegisterKickScenes();
    RegisterFinishScenes();
    SceneManager::Register(static_cast<int>(SceneNameEnum::MainMenu), "MainMenu", [] {
        BuildMainMenuScene();
        mw::GameObject::Create("PaintAhead").AddComponent<PaintKickPicturesAhead>();
    });
}

}  // namespace GameScenes
