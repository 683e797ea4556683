#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"

#include <glm/glm.hpp>

class IBall;

// The goalkeeper. While the ball is far he watches its ground marker; within 6 units, and
// while the ball has not crossed his plane, he slides along his line towards the point the
// ball is heading for and, once it is within keeperAnimationDistance, dives to the side it is
// going (more than 0.9 units off him) or saves in front of him, low or high. A ball entering
// his hands is caught: that ends the scene as a failure, unless its outcome is already decided.
class GoalKeeperController : public mw::Behaviour {
public:
    mw::Ref<mw::GameObject> ball;
    mw::Ref<mw::Transform> ballTransform;
    IBall* ballController = nullptr;  // lives on `ball`; read only while `ball` is alive
    glm::vec3 movementDirection{0.0f};
    float transformZ = 0.0f;  // the goal-line plane the ball approaches from smaller z
    float transormY = 0.0f;   // reference height for the high or low save
    mw::Ref<mw::Animator> keeperAnimator;
    mw::Ref<mw::Transform> handPos;
    bool cathed = false;
    glm::vec3 rayVector{0.0f};
    bool dontMove = false;
    float keeperSpeed = 5.0f;
    float distanceBtwBall = 0.0f;
    mw::Ref<mw::Transform> ballFollowerTransform;
    float keeperAnimationDistance = 5.0f;
    float rayVectorX = 0.0f;

    // Beyond this distance the keeper only watches the ball.
    static constexpr float kTrackDistance = 6.0f;
    // A predicted point further than this to either side is a dive, nearer a save in front.
    static constexpr float kDiveThreshold = 0.9f;
    // A ball this much higher than the keeper's feet, or more, is saved with both hands up.
    static constexpr float kHighSave = 2.6f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(mw::Collider& other) override;

    // Start-up place on the line: a little towards the ball's side.
    virtual void AdjustPosition();
    // For the keeper's animation data: lets the animation stop moving him.
    void DeactiveRootMotion();

private:
    IBall* Ball() const { return ball ? ballController : nullptr; }
};
