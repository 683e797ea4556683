#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace mw {
class Rigidbody;
class Transform;
}  // namespace mw

// Keeps an object turned towards a target every frame (the aim's arrowhead towards the ball).
class ArrowPointer : public mw::Behaviour {
public:
    mw::Ref<mw::Transform> target;
    mw::Ref<mw::Rigidbody> rb;  // authored with the pointer; nothing reads it

    void Update() override;
};
