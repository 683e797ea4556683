#pragma once
#include "engine/core/Behaviour.h"

// On the posts and the crossbar: anything striking them rings the frame.
class PossCollision : public mw::Behaviour {
public:
    void OnCollisionEnter(const mw::Collision& collision) override;
};
