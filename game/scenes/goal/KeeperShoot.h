#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/scenes/goal/GoalKeeperController.h"

// A keeper placed from an authored shooting spot instead of the ball.
class KeeperShoot : public GoalKeeperController {
public:
    mw::Ref<mw::Transform> shootPos;

    void AdjustPosition() override;
};
