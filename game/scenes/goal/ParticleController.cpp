/*
 * Starts the assigned effect; without one the call does nothing.
 */
#include "game/scenes/goal/ParticleController.h"

void ParticleController::PlayParticle() {
    if (hitEffect) hitEffect->Play();
}
