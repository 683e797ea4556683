#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GoalText;
class ParticleController;
class SoundManager;

// The goal. The ball entering the goal mouth's trigger is a goal, unless the scene's outcome
// is already decided; the ball striking the net or the frame dies there.
class GoalDetectScript : public mw::Behaviour {
public:
    mw::Ref<GoalText> goalText;
    mw::Ref<ParticleController> particleController;
    mw::Ref<SoundManager> soundManager;

    void Start() override;
    void OnTriggerEnter(mw::Collider& other) override;
    void OnCollisionEnter(const mw::Collision& collision) override;
};
