#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "game/scenes/kick/NPCTYPE.h"
#include "game/scenes/kick/STATE.h"

#include <memory>

class NpcManager;
class PassSceneLevelManager;
struct KitRecipe;

// A footballer of the pass and shoot scenes, team-mate or opponent. While the ball is being
// spun or is in flight he runs at it once it comes within his reach; the first footballer the
// ball touches decides the scene: a team-mate has received the pass, an opponent has cut it out.
class NPCController : public mw::Behaviour {
public:
    float speed = 0.03f;         // units per second
    float awareDistance = 2.0f;  // grows with the distance to the ball before the first frame
    mw::Ref<mw::Animator> animator;
    mw::Ref<mw::Rigidbody> rb;
    mw::Ref<mw::Transform> ballFollowerTransform;
    mw::Ref<mw::Transform> ballTransform;
    bool hasTakedBallMyself = false;
    mw::Ref<NpcManager> npcManager;
    NPCTYPE type = NPCTYPE::opponent;
    bool dividedSpeed = false;
    STATE state = STATE::wait;
    mw::Ref<mw::GameObject> jersey;
    std::shared_ptr<mw::Material> jerseyMaterial;
    mw::Ref<mw::GameObject> haloParent;
    mw::Ref<PassSceneLevelManager> levelManager;

    // A ball this much higher than the footballer, or more, is out of his reach.
    static constexpr float kReachHeight = 4.0f;
    // The share of the distance to the ball added to awareDistance before the first frame.
    static constexpr float kAwarePerUnit = 0.08f;
    // An opponent the ball has passed runs at this share of his speed, once.
    static constexpr float kPassedSlowdown = 0.8f;

    // Dresses him: a team-mate with the halo, the kit's pattern on the shirt, or with no kit the
    // opponent's second colour.
    void AdjustJersey(const KitRecipe* jerseyTexture, bool teammate);
    void OpenHaloEffect();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(mw::Collider& other) override;

private:
    void FaceBallFollower();
    void SetRun(bool run);
};

// The pure yaw a footballer is given when he takes the ball: its angle in degrees is the y
// component of his orientation quaternion, so it is within a degree of facing straight up the pitch.
glm::quat TakenBallYaw(const glm::quat& rotation);
