#pragma once
// The flow tests play menus, matches and the career by touch, not the skill scenes (those have
// their own tests in tests/game/scenes). Every skill scene this build has is stood in for by one
// that misses the chance at once, logged the way the chance manager logs a scene the build lacks,
// so a match always reaches its whistle.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"

namespace e2e {

class SkillSceneStandIn : public mw::Behaviour {
public:
    int index = 0;
    void Start() override {
        mw::Log::Warn("e2e: skill scene {} is not in this build for the flow tests; the chance fails", index);
        GameManager::Instance()->EndTheScene(0, GameManager::kSkillSceneDelay);
    }
};

inline void StandInForSkillScenes() {
    for (int index : {3, 4, 5, 6, 7, 9}) {
        if (!mw::SceneManager::IsRegistered(index)) continue;
        mw::SceneManager::Register(index, "SkillStandIn", [index] {
            mw::GameObject::Create("SkillStandIn").AddComponent<SkillSceneStandIn>().index = index;
        });
    }
}

}  // namespace e2e
