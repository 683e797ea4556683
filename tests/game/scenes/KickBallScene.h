#pragma once
// A small kick scene for tests and screenshots: a camera behind the ball looking down at 55°,
// a sun, a wide flat ground (or none), the scene state, NpcManager and the real kick rig. It is
// registered under a build index of its own so a test can open it like any scene.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/art/PitchArt.h"
#include "game/scenes/kick/KickRig.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"

#include <glm/glm.hpp>

namespace kicktest {

constexpr int kSceneIndex = 40;  // test-only build index

struct KickScene {
    KickRig rig;
    mw::Camera* camera = nullptr;
    PassSceneLevelManager* level = nullptr;
    bool ground = true;
};

// The one scene the builder made last.
inline KickScene& Current() {
    static KickScene scene;
    return scene;
}

inline void BuildKickScene(bool withGround, const KickRigTuning& tuning) {
    KickScene& s = Current();
    s = KickScene{};
    s.ground = withGround;
    s.level = &mw::GameObject::Create("LevelManager").AddComponent<PassSceneLevelManager>();
    auto& npc = mw::GameObject::Create("NpcManager").AddComponent<NpcManager>();

    mw::GameObject& camGo = mw::GameObject::Create("MainCamera");
    camGo.SetTag("MainCamera");
    s.camera = &camGo.AddComponent<mw::Camera>();
    s.camera->fieldOfView = 50.0f;
    s.camera->backgroundColor = PitchArt::kSky;
    const glm::vec3 ball = tuning.ballPosition;
    camGo.transform().SetPosition(ball + glm::vec3(0.0f, 6.0f, -4.2f));
    camGo.transform().SetRotation(mw::EulerDegrees({55.0f, 0.0f, 0.0f}));
    mw::GameObject::Create("Sun").AddComponent<mw::Light>().transform().SetRotation(
        mw::EulerDegrees({50.0f, -30.0f, 0.0f}));

    if (withGround) {
        mw::GameObject& g = mw::GameObject::Create("Ground");
        PitchLayout pitch;
        pitch.goalLineZ = ball.z + 20.0f;  // the penalty area just ahead of the ball
        pitch.centreX = ball.x;
        pitch.boards = pitch.stands = pitch.sky = false;
        PitchArt::Create(&g.transform(), pitch);
        auto& box = g.AddComponent<mw::BoxCollider>();
        box.SetSize({400.0f, 1.0f, 400.0f});
        box.SetCenter({0.0f, -0.5f, 0.0f});
    }

    s.rig = BuildKickRig(*s.camera, tuning);
    npc.ballTransform = &s.rig.ballObject->transform();
}

inline void Register(bool withGround = true, KickRigTuning tuning = {}) {
    mw::SceneManager::Register(kSceneIndex, "KickBallTest", [withGround, tuning] { BuildKickScene(withGround, tuning); });
}

}  // namespace kicktest
