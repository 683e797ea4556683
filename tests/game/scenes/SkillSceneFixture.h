#pragma once
// A whole game's services for skill scene tests: the shipped content, the game manager, the
// language and the sound manager, and the practice match (the first two clubs of the first
// league). Scenes are opened by build index exactly as the game opens them, and every result
// they report is recorded as it is reported.
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/ContentStore.h"
#include "game/match/MatchData.h"
#include "game/scenes/SkillScenePractice.h"
#include "game/scenes/kick/SpinController.h"

#include <glm/glm.hpp>

#include <gtest/gtest.h>

#include "engine/system/SystemTestSupport.h"

namespace scenetest {

struct SceneEnd {
    int result;
    float wait;
};

class SkillSceneFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    mw::test::TempDataFolder dataFolder;  // the player's own settings are never read or written
    mw::Engine engine;
    mw::HeadlessDriver driver{engine, kFrame};
    std::vector<SceneEnd> ends;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(GameScenes::LoadContent(MW_CONTENT_DIR, error)) << error;
        GameScenes::RegisterAll();
        GameScenes::BuildPersistentServices();
        ASSERT_TRUE(SkillScenePractice::PrepareMatch());
        Manager().onSceneEnded.AddListener([this](int result, float wait) { ends.push_back({result, wait}); });
    }

    GameManager& Manager() { return *GameManager::Instance(); }
    MatchData& Match() { return *Manager().matchData; }

    // Seeds the draws and opens the scene at once, then runs its first frame.
    void OpenScene(SceneNameEnum scene, uint64_t seed = 1) {
        mw::Random::InitState(seed);
        mw::SceneManager::LoadSceneNow(static_cast<int>(scene));
        driver.Step();
    }

    // Holds the spin stage's small ball still so a tap lands where it is aimed, and taps it at
    // an offset from its middle (engine pixels, +x right, +y down).
    void TapSpin(SpinController& spin, glm::vec2 offset) {
        mw::Rigidbody2D& body = *spin.rb;
        body.SetGravityScale(0.0f);
        body.SetVelocity({0.0f, 0.0f});
        driver.Step(2);
        const glm::vec2 mid = glm::vec2(spin.spinCamera->WorldToScreenPoint(spin.midOfBallPointer->position()));
        driver.Tap(mid + offset);
    }

    // Runs until a result has been reported, or `seconds` have passed.
    bool RunUntilResult(double seconds = 6.0) {
        return driver.RunUntil([&] { return !ends.empty(); }, static_cast<int>(seconds / kFrame));
    }
};

}  // namespace scenetest
