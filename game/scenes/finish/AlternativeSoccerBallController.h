#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

namespace mw {
class Animator;
class Camera;
class GameObject;
class LineRenderer;
class Rigidbody;
class Transform;
}  // namespace mw

class LineController;
class TriangleController;

// A throw-in: the ball rests in the thrower's hands; 1.5 s after the start a drag on it aims
// (the ball goes the opposite way, a line and an arrowhead show where and how hard) and the
// release throws it. It reports no result and touches no scene state.
class AlternativeSoccerBallController : public mw::Behaviour {
public:
    glm::vec3 direction{0.0f};
    glm::vec3 startPosForForceVector{0.0f};
    glm::vec3 endPos{0.0f};
    glm::vec3 lastEndpos{0.0f};
    mw::Ref<mw::GameObject> trianglePointer;
    mw::Ref<mw::Transform> triangleTransform;
    glm::vec3 forceVector{0.0f};
    glm::vec3 lineVector{0.0f};
    mw::Ref<mw::Rigidbody> rb;
    bool canThrowUseable = false;
    mw::Ref<mw::Transform> handPos;
    mw::Ref<mw::Animator> animator;  // the thrower, with the trigger "throw"
    mw::Ref<mw::Camera> mainCamera;
    bool isForceApplied = false;
    mw::Ref<mw::LineRenderer> lineRenderer;
    float ballSpeed = 20.0f;
    mw::Ref<mw::Transform> playerTransform;
    glm::vec3 lineOffsetVector{0.0f, 0.05f, 0.3f};
    float minimunDirectionY = 0.2f;
    float maximumLineVectorMag = 15.0f;
    float maximumForceVectorMag = 3.0f;
    mw::Ref<TriangleController> triangleController;
    mw::Ref<LineController> lineController;

    float centreHeight = 0.15f;  // the ball's centre above its object's origin

    // Arms the throw; called 1.5 s after the start.
    void ActiveThrowUsable();
    bool armed() const { return armed_; }
    glm::vec3 Centre() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDrag(const mw::PointerEvent& event) override;
    void OnPointerUp(const mw::PointerEvent& event) override;

private:
    void Measure(const glm::vec2& screen);
    void ShowPointer(bool show);
    bool armed_ = false;
};
