/*
 * Builds the shoot scene in code and registers it with the scene manager. The order matters: the
 * camera, goal and ball rig come first because later objects are wired to them, and the creator
 * comes before the follower, keeper and camera boundary. The positions given here to the ball and
 * camera are provisional, since the creator's Awake draws the final ones. The tuning is constant,
 * so changed values go into local copies.
 */
#include "game/scenes/kick/ShootScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/PauseWhenUnfocused.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneNameEnum.h"
#include "game/scenes/goal/BallFollower.h"
#include "game/scenes/goal/CameraBoundry.h"
#include "game/scenes/goal/GoalKeeperController.h"
#include "game/scenes/kick/NpcManager.h"
#include "game/scenes/kick/PassBall.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/PassText.h"
#include "game/scenes/kick/ShootSceneCreator.h"
#include "game/scenes/kick/ShootSceneManager.h"

void BuildShootScene(const ShootSceneTuning& tuning) {
    // A skill scene stands still while the player is away.
    mw::PauseWhenUnfocused::AddToScene();
    auto& root = mw::GameObject::Create("Shoot scene");
    root.AddComponent<ShootSceneManager>();
    // Without this object OutcomeDecided() reports true from the start, and no result could be
    // given.
    mw::GameObject::Create("LevelManager").AddComponent<PassSceneLevelManager>();
    auto& npc = mw::GameObject::Create("NpcManager").AddComponent<NpcManager>();

    // The middle of the ball's area, -21 by default; the creator later draws the real z between
    // minZ and maxZ.
    const float ballZ = 0.5f * (tuning.minZ + tuning.maxZ);
    mw::Camera& cam = KickScenePieces::CreateMainCamera({0, tuning.cameraHeight, -27.0f}, tuning.cameraPitch,
                                                        tuning.fieldOfView);
    KickScenePieces::CreateSun();
    mw::GameObject& goal = KickScenePieces::CreatePitchWithGoal(tuning.pitch, tuning.goal);

    // Holds the opponents, and the ball too once the creator wakes, so spacing checks against its
    // children include the ball.
    auto& players = mw::GameObject::Create("Players");
    KickRigTuning ballTuning = tuning.ball;
    ballTuning.ballPosition = {0, 0, ballZ};
    KickRig rig = BuildKickRig(cam, ballTuning);
    npc.ballTransform = &rig.ballObject->transform();

    // The creator places the ball before anything below wakes.
    auto& creatorObject = mw::GameObject::Create("ShootSceneCreator");
    auto& creator = creatorObject.AddComponent<ShootSceneCreator>();
    creator.minX = tuning.minX;
    creator.maxX = tuning.maxX;
    creator.minZ = tuning.minZ;
    creator.maxZ = tuning.maxZ;
    creator.cameraTransform = &cam.transform();
    creator.ballTransform = &rig.ballObject->transform();
    creator.opponentTemplate = KickScenePieces::FootballerTemplate(false, tuning.footballers);
    creator.parentPlayer = &players.transform();
    // The creator reads only the x of these two markers, as the side limits for the far opponents.
    auto& minMarker = mw::GameObject::Create("Camera min x");
    minMarker.transform().SetPosition({tuning.cameraMinX, 0, ballZ});
    auto& maxMarker = mw::GameObject::Create("Camera max x");
    maxMarker.transform().SetPosition({tuning.cameraMaxX, 0, ballZ});
    creator.cameraMinxTransform = &minMarker.transform();
    creator.cameraMaxxTransform = &maxMarker.transform();

    auto& follower = mw::GameObject::Create("BallFollower").AddComponent<BallFollower>();
    follower.ball = &rig.ballObject->transform();
    npc.ballFollowerTransform = &follower.transform();

    KickScenePieces::KeeperTuning keeperTuning = tuning.keeper;
    // The keeper's tuned position is relative to the goal line, so the line's z is added, 4 by
    // default.
    keeperTuning.position.z += tuning.goal.lineZ;
    GoalKeeperController& keeper = KickScenePieces::CreateKeeper(nullptr, *rig.ballObject, keeperTuning);
    // The creator aims the lane defenders between ball and keeper, and places none of them without
    // this reference.
    creator.keeperTransform = &keeper.transform();

    KickScenePieces::CreateShotCaptions(goal, tuning.goal, npc);

    auto& boundary = mw::GameObject::Create("CameraBoundry").AddComponent<CameraBoundry>();
    boundary.cam = &cam;
    boundary.ball = &rig.ballObject->transform();
    (void)root;
}

void RegisterShootScene() {
    // The lambda runs the builder with default tuning whenever the scene manager calls it.
    mw::SceneManager::Register(static_cast<int>(SceneNameEnum::Shoot), "Shoot", [] { BuildShootScene(); });
}
