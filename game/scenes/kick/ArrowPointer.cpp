/*
 * Re-aims at the target's current position each frame; without a target the rotation stays.
 */
#include "game/scenes/kick/ArrowPointer.h"

#include "engine/core/Transform.h"

void ArrowPointer::Update() {
    if (mw::Transform* t = target.get()) transform().LookAt(t->position());
}
