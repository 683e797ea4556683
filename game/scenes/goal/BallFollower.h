#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// A marker on the ground under the ball: the keeper watches it while the ball is far, the
// footballers run at it and the follow camera tracks it, so a rising ball does not lift them.
class BallFollower : public mw::Behaviour {
public:
    mw::Ref<mw::Transform> ball;

    void Awake() override { Update(); }  // in place before anyone reads it at the start
    void Update() override;
};
