#pragma once
#include "engine/core/Object.h"
#include "game/scenes/kick/Ball.h"
#include "game/scenes/kick/IBall.h"

#include <glm/glm.hpp>

namespace mw {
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

// The ball the player kicks in the pass and shoot scenes. Aimed by a slingshot drag on it (the
// ball goes the opposite way to the drag, harder the longer the drag, up to maxVectorMag), then
// the spin stage, then the kick 0.6 s after the spin tap, bent sideways while it is fast.
class PassBall : public Ball, public IBall {
public:
    glm::vec3 direction{0.0f};               // last drag: pointer's world point − startPosForForceVector
    glm::vec3 startPosForForceVector{0.0f};  // where drags are measured from
    glm::vec3 endPos{0.0f};                  // last pointer position, screen pixels
    glm::vec3 lastEndpos{0.0f};              // the pointer's world point at the ball's depth
    mw::Ref<mw::Rigidbody> rb;
    mw::Ref<mw::GameObject> trianglePointer;  // the arrowhead at the end of the aim line
    mw::Ref<mw::LineRenderer> lineRenderer;
    glm::vec3 forceVector{0.0f};  // the aim: −direction, at most maxVectorMag long
    glm::vec3 lineVector{0.0f};   // the far end of the aim line
    mw::Ref<mw::Transform> triangleTransform;
    bool isForceApplied = false;
    bool isDirectionDetermined = false;
    bool isForceAppliable = false;
    mw::Ref<mw::Camera> mainCamera;
    float maxVectorMag = 0.9f;
    mw::Ref<SpinController> spinController;
    float spinDegree = 35.0f;
    float ballSpeed = 250.0f;
    float yForce = 0.007f;
    float xSpin = 0.0f;
    glm::vec3 spinVector{0.0f};
    bool afterActive = false;
    bool keepSpin = true;
    bool catched = false;
    mw::Ref<mw::Transform> keeperHandPos;
    glm::vec3 startScale{1.0f};
    float posY = 0.0f;
    float afterStopTiming = 0.0f;
    mw::Ref<TriangleController> triangleController;
    mw::Ref<LineController> lineController;
    mw::Ref<mw::SphereCollider> ballCollider;
    float lineMagnetude = 1.4f;
    // The ball object's origin is where it touches the ground, so a ball put at y = 0 lies on
    // the pitch; its centre is this far above the origin (unscaled). Aim, line and ray are
    // measured from the centre.
    float centreHeight = 0.15f;
    // Scales the knock after an interception: 1 is the full (−750..749, 315, −1500) push,
    // which suits a heavy ball; a light ball needs less to fly off at a believable speed.
    float knockScale = 1.0f;
    static constexpr float kKickDelay = 0.6f;  // from the end of the spin stage to the kick

    mw::Transform* KeeperHandPos() const { return keeperHandPos.get(); }
    void KeeperHandPos(mw::Transform* hand) { keeperHandPos = hand; }

    // Aims again from where the ball is now.
    void Restart();
    // Knocks the ball away after an opponent has intercepted it.
    void ForceTheBall();
    void ScaleUp();

    // IBall
    void StopTheBall() override;
    void CatchTheBall() override;
    void SetKeeperHandPos(mw::Transform* handposTransform) override;
    glm::vec3 GetRayPoint(float rayPointDistance) override;

    // Ball
    void AfterBeingActive() override;
    void ActiveBall() override;
    void endSceneBcOfBallStop() override;
    // The kick itself (Kick() calls it kKickDelay after AfterBeingActive).
    void AfterAgainBeingActive();

    // The ball's centre in the world.
    glm::vec3 Centre() const override;
    // Nothing aimed, released or kicked yet.
    bool WaitsForAim() const override;
    // The pointer's world point at the depth that the ball's centre has on the screen.
    glm::vec3 PointerWorldPoint(const glm::vec2& screen) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDrag(const mw::PointerEvent& event) override;
    void OnPointerUp(const mw::PointerEvent& event) override;

protected:
    // Started by AfterBeingActive: waits kKickDelay, then kicks.
    virtual mw::Task Kick();

private:
    void Aim(const glm::vec2& screen);
    void ShowPointer(bool show);
};
