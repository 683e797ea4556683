/*
 * Assembles the pass scene in code and registers the function that does so. BuildPassScene makes
 * the managers, the camera, the pitch and the ball, then gives the creator its templates and
 * limits, and links the ball, its ground marker and the caption through NpcManager. The order
 * matters where a later piece needs an earlier one: the rig and the area markers need the camera,
 * and the follower needs the ball.
 */
#include "game/scenes/kick/PassScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/PauseWhenUnfocused.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/scenes/goal/BallFollower.h"
#include "game/scenes/goal/CameraBoundry.h"
#include "game/scenes/goal/CameraController.h"
#include "game/scenes/goal/ParticleController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneCreator.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/PassText.h"

void BuildPassScene(const PassSceneTuning& tuning) {
    // A skill scene stands still while the player is away.
    mw::PauseWhenUnfocused::AddToScene();
    mw::GameObject::Create("LevelManager").AddComponent<PassSceneLevelManager>();
    auto& npc = mw::GameObject::Create("NpcManager").AddComponent<NpcManager>();

    // Authored over a ball at the origin; the creator moves both to the drawn spot.
    mw::Camera& cam = KickScenePieces::CreateMainCamera(tuning.cameraOffset, tuning.cameraPitch, tuning.fieldOfView);
    KickScenePieces::CreateSun();
    KickSceneArt::CreatePitch(nullptr, tuning.pitch);
    KickSceneArt::GoalLayout goalLayout;
    // The goal takes its line from the pitch tuning, so the two stay together when the pitch
    // length changes.
    goalLayout.lineZ = tuning.pitch.goalLineZ;
    // Far up the pitch and only to look at: a pass that rolls that far is out of play.
    KickSceneArt::CreateGoal(nullptr, goalLayout);
    KickScenePieces::CreatePitchBoundaries(nullptr, tuning.pitch, nullptr);

    auto& players = mw::GameObject::Create("Players");
    KickRig rig = BuildKickRig(cam, tuning.ball);
    // Footballers copy this in Awake, so it has to be set before any of them wakes on the pitch.
    npc.ballTransform = &rig.ballObject->transform();

    auto& creatorObject = mw::GameObject::Create("PassSceneCreator");
    auto& creator = creatorObject.AddComponent<PassSceneCreator>();
    creator.cameraTransform = &cam.transform();
    creator.ballTransform = &rig.ballObject->transform();
    creator.teammatePlayerTemplate = KickScenePieces::FootballerTemplate(true, tuning.footballers);
    creator.opponentPlayerTemplate = KickScenePieces::FootballerTemplate(false, tuning.footballers);
    creator.minPitchBoundaryX = tuning.minX;
    creator.maxPitchBoundaryX = tuning.maxX;
    // The creator's Y limits run along the length of the pitch, which is z in the world.
    creator.minPitchBoundaryY = tuning.minZ;
    creator.maxPitchBoundaryY = tuning.maxZ;
    creator.parentPlayer = &players.transform();
    // The footballers' area rides with the camera, level with the ground.
    auto marker = [&](const char* name, const glm::vec3& local) -> mw::Transform* {
        auto& go = mw::GameObject::Create(name, &cam.transform());
        // Set as a world position, so the camera's pitch does not tilt the offset. Taking away the
        // camera's authored height brings the marker down: a camera at height 5 gives 5 - 5 = 0.
        // As a child of the camera, the marker then moves along with it.
        go.transform().SetPosition(cam.transform().position() + local - glm::vec3(0, tuning.cameraOffset.y, 0));
        return &go.transform();
    };
    creator.leftYTransform = marker("Area left", {tuning.areaLeft, 0, 0});
    creator.rigtTransform = marker("Area right", {tuning.areaRight, 0, 0});
    creator.minYTransform = marker("Area near", {0, 0, tuning.areaNear});
    creator.maxYTransform = marker("Area far", {0, 0, tuning.areaFar});

    auto& follower = mw::GameObject::Create("BallFollower").AddComponent<BallFollower>();
    follower.ball = &rig.ballObject->transform();
    // A footballer who woke without this marker would neither turn nor move, since NPCController
    // copies it once and checks it before each step.
    npc.ballFollowerTransform = &follower.transform();

    auto& follow = cam.gameObject().AddComponent<CameraController>();
    // The camera follows the ground marker, so the height of a lofted ball is not part of its
    // target.
    follow.Target = &follower.transform();
    follow.camTransform = &cam.transform();
    follow.SmoothTime = tuning.followSmoothTime;

    ParticleController* burst = nullptr;
    KickScenePieces::Captions captions = KickScenePieces::CreateCaptions({0, 0.3f, goalLayout.lineZ + 1.2f}, &burst);
    // A team-mate who receives the ball moves this caption to his own position.
    npc.passText = captions.pass;

    auto& boundary = mw::GameObject::Create("CameraBoundry").AddComponent<CameraBoundry>();
    boundary.cam = &cam;
    boundary.ball = &rig.ballObject->transform();
}

void RegisterPassScene() {
    // The scene is handed over as a function, so its objects are made when that function runs,
    // with the default tuning.
    mw::SceneManager::Register(static_cast<int>(SceneNameEnum::Pass), "Pass", [] { BuildPassScene(); });
}
