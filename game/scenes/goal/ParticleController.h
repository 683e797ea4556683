/*
 * Holds the effect that the goal detector starts through PlayParticle when a goal counts.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

// The goal's burst of confetti.
class ParticleController : public mw::Behaviour {
public:
    mw::Ref<mw::ParticleSystem> hitEffect;

    void PlayParticle();
};
