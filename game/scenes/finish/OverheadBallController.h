#pragma once
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/scenes/kick/Ball.h"
#include "game/scenes/kick/IBall.h"

#include <glm/glm.hpp>

namespace mw {
class Animator;
class Camera;
class GameObject;
class LineRenderer;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace mw

class LineController;
class SpinController;
class TriangleController;

// The ball of the overhead kick and the header: crossed in to a point on the player, where it
// hangs weightless until he strikes it. While it comes the player aims by a slingshot drag on
// it; the release starts the spin stage, and the kick follows the spin tap: sideways from the
// aim, and up or down from where the small ball was tapped (below its middle lifts, above it
// drives the ball down). The scene is lost 4 s after the release unless something else ends
// it first, or, once the ball is kicked, 4 s after the kick: a shot on its way is never called
// off before it arrives because the tap was slow.
class OverheadBallController : public Ball, public IBall {
public:
    mw::Ref<mw::Transform> playerKickTransfom;  // the kick point on the player
    mw::Ref<mw::Rigidbody> rb;                  // kinematic until the release
    glm::vec3 offset{0.0f};                     // the delivery's start offset
    bool catched = false;
    mw::Ref<mw::Transform> keeperHandPos;
    mw::Ref<mw::Transform> triangleTransform;
    float durattion = 1.0f;  // seconds of the delivery
    bool canBallShotable = false;
    glm::vec3 direction{0.0f};  // last drag, at most maximumForceVectorMag long
    glm::vec3 startPosForForceVector{0.0f};
    glm::vec3 endPos{0.0f};     // screen pixels of the last drag
    glm::vec3 lastEndpos{0.0f};
    mw::Ref<mw::GameObject> trianglePointer;
    mw::Ref<mw::Camera> mainCamera;
    glm::vec3 forceVector{0.0f};
    glm::vec3 lineVector{0.0f};
    bool isForceApplied = false;    // released: the time-out runs
    bool isLineDetermined = false;  // released: the aim display is frozen
    mw::Ref<mw::LineRenderer> lineRenderer;
    float ballSpeed = 20.0f;
    mw::Ref<mw::Animator> animator;  // the kicking player, waiting for "devam"
    glm::vec3 lineOffsetVector{0.0f, 0.05f, 0.3f};
    float minimunDirectionY = 0.2f;
    float maximumForceVectorMag = 2.0f;
    float LineVectorMag = 2.0f;
    float yForce = 0.3f;
    mw::Ref<TriangleController> triangleController;
    mw::Ref<LineController> lineController;
    mw::Ref<SpinController> spinController;
    float xSpin = 0.0f;
    float spinDegree = 35.0f;
    glm::vec3 spinVector{0.0f};
    bool keepSpin = true;
    float afterStopTiming = 0.0f;  // counted by the time-out: from the release, from the kick again

    // The ball object's origin is where it would touch the ground; its centre is this far
    // above it. The aim is measured from the centre, the delivery moves the origin.
    float centreHeight = 0.15f;
    // While it waits for the aim the collider is this big, so a finger finds the small ball
    // high in the picture; at the kick it is the ball's own size again.
    mw::Ref<mw::SphereCollider> ballCollider;
    float pressRadius = 0.3f;
    // How long the kicking player's strike runs before his foot or head meets the ball: "devam"
    // is fired this long before the kick as well as at it, so the ball leaves as he meets it.
    float strikeLead = 0.0f;

    // IBall
    void StopTheBall() override;
    // Only marks the ball as held: it keeps flying while it is pulled to the hands.
    void CatchTheBall() override;
    void SetKeeperHandPos(mw::Transform* handPos) override;
    glm::vec3 GetRayPoint(float rayPointDistance) override;

    // Ball
    void AfterBeingActive() override;
    void ActiveBall() override;
    void endSceneBcOfBallStop() override;
    // The kick, 0.6 s after AfterBeingActive.
    void AfterAgainBeingActive();

    glm::vec3 Centre() const override;
    // Not yet released: the aim hint shows while the cross comes and until the release.
    bool WaitsForAim() const override;
    glm::vec3 PointerWorldPoint(const glm::vec2& screen) const;
    bool delivering() const { return delivery_.IsActive(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDrag(const mw::PointerEvent& event) override;
    void OnPointerUp(const mw::PointerEvent& event) override;

private:
    void Aim(const glm::vec2& screen);
    void ShowPointer(bool show);
    mw::TweenHandle delivery_;
    float radius_ = 0.15f;  // the collider's own radius
};
