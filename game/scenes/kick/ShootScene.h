#pragma once
#include "game/scenes/kick/KickRig.h"
#include "game/scenes/kick/KickSceneArt.h"
#include "game/scenes/kick/KickScenePieces.h"

#include <glm/glm.hpp>

// Every authored value of the shoot scene (build index 5), for a designer to tune.
//
// The goal line is z = 4 and the ball lies 24.5 to 25.5 units out, on the edge of the "D": the
// footballers the layout puts 15 to 24 units ahead of the ball then stand in the penalty area
// in front of the goal, never on its line or in its net. The camera stands at z = -27, 5.5 to
// 6.5 units behind the ball and 5 up, pitched 25 degrees: the ball sits low in the picture with
// room below it for the longest pull, the goal fills half the screen's width near the top, and
// a pull straight back is still 0.42 along the ground (the aim is measured in the plane facing
// the camera). The ball stays within 2 units of the middle: the camera follows only 0.4 of the
// ball's x, and a portrait view is narrow near the ball.
struct ShootSceneTuning {
    // A full pull straight back leaves at 28 units per second, a driven shot: the ball reaches
    // the goal in about a second, so the keeper's dive stays at football's scale. Under this
    // camera that makes the ball light (about 0.1), and spin and lift act on it through that
    // mass, so both are weaker than in the pass scene: a touch at the small ball's edge curls
    // the shot about 3.5 units, half-way out about 1.8; a touch 27 pixels below the middle
    // lifts a full shot over a defender's head and back under the bar from 25 units. The
    // longest aim is 1.4 rather than 0.9, so that full power is a pull of about 230 pixels and
    // one pixel sideways moves the shot a quarter of a unit at the goal; the aim line is drawn
    // 3.5 times the aim, long enough to show where it points. Retune these together when the
    // camera's pitch changes.
    KickRigTuning ball = [] {
        KickRigTuning t = LiftedKickBall();
        t.fullPullBackSpeed = 28.0f;
        t.maxVectorMag = 1.4f;
        t.lineMagnetude = 3.5f;
        t.spinDegree = 8.5f;
        t.yForce = 6.0f;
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

    float minX = -2.0f, maxX = 2.0f, minZ = -21.5f, maxZ = -20.5f;  // the ball's area
    float cameraHeight = 5.0f;
    float cameraPitch = 25.0f;
    float fieldOfView = 54.0f;
    float cameraMinX = -12.0f, cameraMaxX = 12.0f;  // side limits of the far opponents
};

void BuildShootScene(const ShootSceneTuning& tuning = {});
void RegisterShootScene();
