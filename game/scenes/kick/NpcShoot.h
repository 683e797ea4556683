#pragma once
#include "game/scenes/kick/NpcPass.h"

// As NpcPass, but a team-mate who gets the ball leaves 0.2 s later and hands it back to the
// player, who aims again from where it stopped.
class NpcShoot : public NpcPass {
public:
    static constexpr float kLeaveDelay = 0.2f;

protected:
    void OnTaken(PassBall& ball) override;
};
