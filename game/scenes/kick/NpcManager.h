#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/StaticInstance.h"

class PassText;

// What the footballers and the keeper of a kick scene share: the ball, its ground marker, the
// pass caption, and whether a footballer already has the ball (then nobody runs any more).
class NpcManager : public StaticInstance<NpcManager> {
public:
    mw::Ref<mw::Transform> ballFollowerTransform;  // the ball's ground projection
    mw::Ref<mw::Transform> ballTransform;
    bool hasTakenBall = false;
    mw::Ref<PassText> passText;
};
