#pragma once
#include "game/scenes/finish/FinishClips.h"
#include "game/scenes/kick/KickRig.h"
#include "game/scenes/kick/KickSceneArt.h"
#include "game/scenes/kick/KickScenePieces.h"

#include <glm/glm.hpp>

// Every authored value of one finishing scene (overhead kick, header or volley), for a
// designer to tune. The goal line is z = 0; the player stands 6 to 9 units out, and the ball is
// crossed in to a point on him, from behind his right.
struct FinishSceneTuning {
    enum class BallKind {
        Hanging,    // crossed in over `durattion` and left weightless where it is struck
        Delivered,  // a pass ball carried in over `deliveryTime`, kicked like the shot
    };
    FinishClips::Strike strike = FinishClips::Strike::Overhead;
    BallKind ballKind = BallKind::Hanging;
    const char* name = "Overhead";

    KickRigTuning rig;
    // From this close the keeper has less time than in the shoot scene: he slides and
    // commits later, or no shot into a corner would ever beat him.
    KickScenePieces::KeeperTuning keeper = [] {
        KickScenePieces::KeeperTuning k;
        k.keeperSpeed = 1.5f;
        k.keeperAnimationDistance = 2.2f;
        return k;
    }();
    KickSceneArt::PitchLayout pitch;
    KickSceneArt::GoalLayout goal;

    // The player's area (z bounds in minZ..maxZ) and how his figure stands in it: turned by
    // `figureYaw` degrees from facing the goal, feet on the grass (the player's own object is
    // 0.3 below it). The kick point is in the figure's space.
    float minX = -2.5f, maxX = 1.5f, minZ = -9.0f, maxZ = -6.5f;
    float figureYaw = 180.0f;
    glm::vec3 kickPoint{0.0f, 1.8f, -0.15f};

    // The hanging ball.
    float durattion = 1.0f;
    float ballSpeed = 20.0f;
    glm::vec3 lineOffsetVector{0.0f, 0.05f, 0.3f};
    float minimunDirectionY = 0.2f;
    float maximumForceVectorMag = 2.0f;
    float LineVectorMag = 2.0f;
    float yForce = 0.3f;
    float spinDegree = 35.0f;

    // The delivered ball: where it starts, from the kick point, and how long its aim line is
    // per unit of aim. Longer than the shot's: seen from behind at this low angle, a line along
    // the grass towards the goal is foreshortened to half its length.
    float deliveryTime = 2.0f;
    glm::vec3 deliveryFrom{6.0f, 3.0f, -3.5f};
    float deliveredLineMagnetude = 3.0f;

    // The camera, behind the player: x follows him by cameraFollowX, y and z from him.
    // Looking down at about a third of a right angle, so a pull down the screen is a good part
    // along the ground (the kick takes only the aim's ground part).
    glm::vec3 cameraOffset{0.8f, 7.0f, -10.0f};
    float cameraFollowX = 0.5f;
    float cameraPitch = 32.0f;
    float fieldOfView = 64.0f;
};

FinishSceneTuning OverheadSceneTuning();
FinishSceneTuning HeaderSceneTuning();
FinishSceneTuning VolleySceneTuning();

void BuildFinishScene(const FinishSceneTuning& tuning);

// The overhead kick (build index 6), the header (7), the volley (9) and the throw-in drill.
void RegisterFinishScenes();
