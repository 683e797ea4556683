#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Drippling {

class PlayerController;

// Carries its object straight up the pitch (world +z) at the dribbling speed of the player
// settings, every physics step. In this scene it carries the ball, so the footballer has to
// run after it and the tacklers meet it.
class Mover : public mw::Behaviour {
public:
    mw::Ref<PlayerController> playerController;

    void FixedUpdate() override;
};

}  // namespace Drippling
