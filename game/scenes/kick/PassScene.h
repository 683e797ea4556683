#pragma once
#include "game/scenes/kick/KickRig.h"
#include "game/scenes/kick/KickSceneArt.h"
#include "game/scenes/kick/KickScenePieces.h"

#include <glm/glm.hpp>

// Every authored value of the pass scene (build index 4), for a designer to tune.
struct PassSceneTuning {
    KickRigTuning ball = LiftedKickBall();  // the ball, its aim line and the spin stage
    KickScenePieces::FootballerTuning footballers;
    KickSceneArt::PitchLayout pitch;  // the attacked goal line at z = 0, the pass goes towards +z

    // The ball's area (x from minX to maxX, z from minZ to maxZ).
    float minX = -30.0f, maxX = 30.0f, minZ = -66.0f, maxZ = -30.0f;
    // The camera as authored over a ball at the origin: high behind it, looking down, so the
    // team-mates ahead are on the screen and a pull back on the ball is mostly along the ground.
    // 6 behind keeps the ball between the middle and the lower sixth of the picture wherever
    // the layout's last nudge (2 back to 5 on) leaves it, with room below it to pull.
    glm::vec3 cameraOffset{0.0f, 12.0f, -6.0f};
    float cameraPitch = 47.0f;
    float fieldOfView = 70.0f;
    float followSmoothTime = 0.3f;
    // The footballers' area, relative to the camera (it moves with it): x from left to right,
    // z from near to far.
    float areaLeft = -11.0f, areaRight = 11.0f, areaNear = 11.0f, areaFar = 33.0f;
};

void BuildPassScene(const PassSceneTuning& tuning = {});
void RegisterPassScene();
