#pragma once
#include "game/scenes/kick/KickRig.h"

#include <glm/glm.hpp>

// A small drill for the throw-in ball: the player's footballer on the left touchline with the
// ball over his head and two team-mates in the pitch. The ball is thrown by a drag and a
// release; a few seconds after the throw the drill starts again. It reports no result.
struct ThrowInDrillTuning {
    KickRigTuning rig;
    glm::vec3 throwerAt{-34.4f, 0.0f, -30.0f};  // just outside the touchline, facing into the pitch
    float ballSpeed = 60.0f;  // a full throw leaves at about 24 units a second
    float minimunDirectionY = 0.2f;
    float maximumLineVectorMag = 15.0f;
    float maximumForceVectorMag = 3.0f;
    float againAfter = 3.0f;  // seconds from the throw to the next throw
    // Behind the thrower and high enough to look over the boards behind the touchline (4 units
    // out, 0.9 high): lower, their backs would cover the bottom of the picture.
    glm::vec3 cameraOffset{-6.5f, 5.0f, 0.0f};
    float cameraPitch = 22.0f;
    float fieldOfView = 62.0f;
};

void BuildThrowInDrill(const ThrowInDrillTuning& tuning = {});
