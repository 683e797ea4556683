#pragma once
#include "game/scenes/kick/KickRig.h"
#include "game/scenes/kick/KickSceneArt.h"
#include "game/scenes/kick/KickScenePieces.h"

#include <glm/glm.hpp>

// Every authored value of the shoot scene (build index 5), for a designer to tune.
//
// The goal line is z = 4 and the ball lies 24.5 to 26.5 units out, on the edge of the "D":
// the footballers the layout puts 15 to 24 units ahead of the ball then stand in the penalty
// area in front of the goal, never on its line or in its net. The camera stands at z = -27, a
// few units behind the ball, high enough that a pull back is still half along the ground, and
// with a view narrow enough for the goal to fill half the screen's width.
struct ShootSceneTuning {
    // A full pull straight back leaves at 28 units per second, a driven shot: the ball reaches
    // the goal in about a second, so the keeper's dive stays at football's scale. Under this
    // camera that makes the ball light (about 0.06), and spin and lift act on it through that
    // mass, so both are weaker than in the pass scene: a touch at the small ball's edge curls
    // the shot about 3.5 units, half-way out about 1.8; a touch 27 pixels below the middle
    // lifts a full shot over a defender's head and back under the bar from 25 units. Retune
    // the three together when the camera's pitch changes.
    KickRigTuning ball = [] {
        KickRigTuning t = LiftedKickBall();
        t.fullPullBackSpeed = 28.0f;
        t.spinDegree = 8.5f;
        t.yForce = 3.5f;
        return t;
    }();
    // Defenders who can lunge at a ball struck a stride from them, not sprint across to one
    // struck two metres wide of them.
    KickScenePieces::FootballerTuning footballers = [] {
        KickScenePieces::FootballerTuning f;
        f.speed = 2.0f;
        f.reachHeight = 1.9f;
        return f;
    }();
    // Its position is relative to the goal line's middle. He commits to a dive when the shot is
    // 4 units from him: at 5 a driven shot a stride inside the post was still his.
    KickScenePieces::KeeperTuning keeper = [] {
        KickScenePieces::KeeperTuning k;
        k.keeperAnimationDistance = 4.0f;
        return k;
    }();
    KickSceneArt::PitchLayout pitch;
    KickSceneArt::GoalLayout goal = [] {
        KickSceneArt::GoalLayout g;
        g.lineZ = 4.0f;
        return g;
    }();

    float minX = -2.0f, maxX = 2.0f, minZ = -22.5f, maxZ = -20.5f;  // the ball's area
    float cameraHeight = 4.5f;
    float cameraPitch = 22.0f;
    float fieldOfView = 52.0f;
    float cameraMinX = -12.0f, cameraMaxX = 12.0f;  // side limits of the far opponents
};

void BuildShootScene(const ShootSceneTuning& tuning = {});
void RegisterShootScene();
