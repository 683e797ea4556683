/*
 * Owns the fixture generator for the scene's lifetime and lends the save service a raw pointer to
 * it, set in Awake and withdrawn in OnDestroy.
 */
#include "game/menus/CareerScene.h"

#include <span>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/data/CareerSceneManager.h"
#include "game/data/JsonData.h"

// Defined here, where CareerSceneManager is a complete type, because the unique_ptr member must be
// able to delete it.
CareerScene::CareerScene() = default;
CareerScene::~CareerScene() = default;

void CareerScene::Awake() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->careerData || !gm->allLeagues) {
        mw::Log::Error("Career scene: no game manager with a career record and leagues");
        return;
    }
    manager_ = std::make_unique<CareerSceneManager>(*gm->careerData, *gm->allLeagues);
    manager_->leagueOrder = leagueOrder;
    std::span<const std::string> names;
    // Without a language the span stays empty and the setup still runs.
    if (gm->currentLanguage) names = gm->currentLanguage->leagueNames;
    manager_->SetAwakeLeagueAndTeam(names);
    manager_->RoundRobinFixture();
    if (jsonData) jsonData->careerSceneManager = manager_.get();
}

void CareerScene::OnDestroy() {
    // The save service outlives the scene; it must not keep a generator that is gone.
    if (jsonData && jsonData->careerSceneManager == manager_.get()) jsonData->careerSceneManager = nullptr;
}
