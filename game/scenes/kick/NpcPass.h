#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "game/scenes/kick/NPCTYPE.h"

class NpcManager;

// A simpler footballer to place by hand: he runs at a ball within his reach (a fixed step per
// frame), and the first touch stops the ball and every footballer, but decides nothing: the
// scene goes on.
class NpcPass : public mw::Behaviour {
public:
    float speed = 0.03f;  // units per frame
    float awareDistance = 2.0f;
    mw::Ref<mw::Animator> animator;
    mw::Ref<mw::Rigidbody> rb;
    mw::Ref<mw::Transform> ballFollowerTransform;
    mw::Ref<mw::Transform> ballTransform;
    mw::Ref<NpcManager> npcManager;
    bool hasTakedBallMyself = false;
    NPCTYPE type = NPCTYPE::opponent;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(mw::Collider& other) override;

protected:
    // What the footballer does once he has the ball; the ball is already stopped.
    virtual void OnTaken(class PassBall& ball);
    void Chase();
    // Stops the ball and every footballer; false for anything that is not the ball.
    PassBall* Take(mw::Collider& other);
};
