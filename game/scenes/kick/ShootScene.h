#pragma once
#include "game/scenes/kick/KickRig.h"
#include "game/scenes/kick/KickSceneArt.h"
#include "game/scenes/kick/KickScenePieces.h"

#include <glm/glm.hpp>

// Every authored value of the shoot scene (build index 5), for a designer to tune.
//
// The goal line is z = 0 and the ball lies 22 to 24 units out, a little outside the penalty
// area; the camera stands at z = -27, high enough to look down on the ball (so a pull back is
// mostly along the ground) and still see the whole goal.
struct ShootSceneTuning {
    KickRigTuning ball = LiftedKickBall();
    KickScenePieces::FootballerTuning footballers;
    KickScenePieces::KeeperTuning keeper;
    KickSceneArt::PitchLayout pitch;
    KickSceneArt::GoalLayout goal;

    float minX = -4.0f, maxX = 4.0f, minZ = -24.0f, maxZ = -22.0f;  // the ball's area
    float cameraHeight = 8.0f;
    float cameraPitch = 42.0f;
    float fieldOfView = 72.0f;
    float cameraMinX = -12.0f, cameraMaxX = 12.0f;  // side limits of the far opponents
};

void BuildShootScene(const ShootSceneTuning& tuning = {});
void RegisterShootScene();
