#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Puts the kicking player at a random spot of his area, turned to face the goal.
class OverHeadSceneCreator : public mw::Behaviour {
public:
    mw::Ref<mw::Transform> playerTransform;
    mw::Ref<mw::Transform> goalTransform;
    float minX = 0.0f, maxX = 0.0f;
    float minY = 0.0f, maxY = 0.0f;  // bounds of the player's z

    void Awake() override;
};
