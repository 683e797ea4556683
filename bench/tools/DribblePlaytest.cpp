// Plays the dribbling scene headless with a scripted player and prints how often it keeps the
// ball, for players who react slowly, averagely and quickly, and for one who never touches the
// stick. Not part of the test suite: it plays hundreds of scenes.
//
//   bench_dribble_playtest [--scenes N] [--speed S] [--forcing F] [--run R]
//
// --speed, --forcing and --run try other values of the footballer's chase speed, the push
// length and the dribbling speed of the player settings, for tuning.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/AppIdentity.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"
#include "game/core/GameIdentity.h"
#include "game/core/GameManager.h"
#include "game/core/GameScenes.h"
#include "game/core/SceneNameEnum.h"
#include "game/data/ContentStore.h"
#include "game/data/PlayerSettings.h"
#include "game/scenes/SkillScenePractice.h"
#include "tests/game/scenes/DribblingScriptedPlayer.h"

namespace {

struct Overrides {
    float speed = -1, forcing = -1, run = -1;
};

int PlayOne(mw::HeadlessDriver& driver, uint64_t seed, float reaction, const Overrides& o, int& result) {
    result = -1;
    mw::Random::InitState(seed);
    mw::SceneManager::LoadSceneNow(static_cast<int>(SceneNameEnum::Drippling));
    if (mw::GameObject* p = mw::GameObject::FindWithTag("player")) {
        auto* pc = p->GetComponent<Drippling::PlayerController>();
        if (o.speed >= 0) pc->speed = o.speed;
        if (o.forcing >= 0) pc->forcingValue = o.forcing;
    }
    driver.Step();
    if (reaction >= 0) {
        dribbletest::ScriptedDribbler(reaction).Play(driver);
    } else {
        driver.RunUntil([] { return DripplingLevelManager::Instance()->gameState == DripplingGameState::End; }, 60 * 20);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    mw::SetAppIdentity(GameIdentity());
    int scenes = 200;
    Overrides o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const float v = std::strtof(argv[i + 1], nullptr);
        if (a == "--scenes") scenes = static_cast<int>(v);
        else if (a == "--speed") o.speed = v;
        else if (a == "--forcing") o.forcing = v;
        else if (a == "--run") o.run = v;
    }
    const auto folder = std::filesystem::temp_directory_path() / "matchweek-dribble-playtest";
    std::filesystem::create_directories(folder);
    mw::SetPersistentDataPath(folder.string());
    mw::Prefs::Reload();

    mw::Engine engine;
    mw::HeadlessDriver driver(engine, 1.0 / 60.0);
    std::string error;
    if (!GameScenes::LoadContent(MW_CONTENT_DIR, error)) {
        std::fprintf(stderr, "content: %s\n", error.c_str());
        return 1;
    }
    GameScenes::RegisterAll();
    GameScenes::BuildPersistentServices();
    if (!SkillScenePractice::PrepareMatch()) return 1;
    if (o.run >= 0) Content().DribblingSettings().SetSpeed(o.run);
    int last = -1;
    GameManager::Instance()->onSceneEnded.AddListener([&last](int result, float) { last = result; });

    struct Player {
        const char* name;
        float reaction;
    };
    const Player players[] = {{"no input", -1.0f}, {"slow (0.45 s)", 0.45f}, {"average (0.3 s)", 0.3f},
                              {"quick (0.15 s)", 0.15f}};
    std::printf("dribbling playtest: %d seeded scenes per player\n", scenes);
    for (const Player& p : players) {
        int wins = 0;
        for (int seed = 1; seed <= scenes; ++seed) {
            int unused = 0;
            last = -1;
            PlayOne(driver, static_cast<uint64_t>(seed), p.reaction, o, unused);
            driver.Step(2);
            if (last == 1) ++wins;
        }
        std::printf("  %-16s %3d of %d kept the ball (%.1f %%)\n", p.name, wins, scenes, 100.0 * wins / scenes);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
