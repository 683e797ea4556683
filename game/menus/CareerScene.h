#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class CareerSceneManager;
class JsonData;

// The career scene's fixture generator, living as long as the scene. When the scene's objects
// are created it points the career at the preselected league and its first team and gives that
// league its fixtures, so the new-career panels have something to show. The save service uses
// it to generate the fixtures of a new career.
class CareerScene : public mw::Behaviour {
public:
    CareerScene();
    ~CareerScene() override;

    int leagueOrder = 0;        // the league preselected, a LeaguesEnum value
    mw::Ref<JsonData> jsonData;  // the save service created with the scene

    void Awake() override;
    void OnDestroy() override;

    CareerSceneManager* manager() const { return manager_.get(); }

private:
    std::unique_ptr<CareerSceneManager> manager_;
};
