/*
 * Holds a ball at the thrower's hand, turns a drag into an aim and the release into a push. OnDrag
 * stores the aim in direction and forceVector; Update draws it each frame and decides, through
 * canThrowUseable, whether a release counts; OnPointerUp acts on that last decision. The aim is
 * accepted only once armed_ is set, 1.5 s after the start. Once isForceApplied is set the ball is
 * no longer held to the hand, and nothing here sets it back.
 */
#include "game/scenes/finish/AlternativeSoccerBallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/scenes/kick/KickBallGeometry.h"
#include "game/scenes/kick/LineController.h"
#include "game/scenes/kick/TriangleController.h"

namespace {
// Compared with a squared length, so the shortest aim that counts is about 0.07 long.
constexpr float kAimSquaredLength = 0.005f;  // a shorter aim shows nothing and cannot be thrown
constexpr float kLineStretch = 2.2f;

glm::vec3 Limited(glm::vec3 v, float maxLength) {
    if (const float len = glm::length(v); len > maxLength) v *= maxLength / len;
    return v;
}
}  // namespace

glm::vec3 AlternativeSoccerBallController::Centre() const { return KickBallGeometry::Centre(transform(), centreHeight); }

void AlternativeSoccerBallController::Awake() {
    if (lineController) lineRenderer = lineController->lineRenderer;
    if (mw::GameObject* pointer = trianglePointer.get()) {
        triangleController = pointer->GetComponent<TriangleController>();
        triangleTransform = &pointer->transform();
    }
}

void AlternativeSoccerBallController::Start() {
    Invoke([this] { ActiveThrowUsable(); }, 1.5f);
}

void AlternativeSoccerBallController::ActiveThrowUsable() {
    startPosForForceVector = Centre();
    canThrowUseable = true;
    armed_ = true;
    if (rb) rb->SetIsKinematic(true);
}

void AlternativeSoccerBallController::ShowPointer(bool show) {
    if (mw::GameObject* pointer = trianglePointer.get(); pointer && pointer->activeSelf() != show) pointer->SetActive(show);
}

void AlternativeSoccerBallController::Measure(const glm::vec2& screen) {
    lastEndpos = KickBallGeometry::PointerWorldPoint(mainCamera.get(), screen, Centre());
    direction = lastEndpos - startPosForForceVector;
}

void AlternativeSoccerBallController::OnDrag(const mw::PointerEvent& event) {
    endPos = {event.position, 0.0f};
    startPosForForceVector = Centre();
    Measure(event.position);
    forceVector = Limited(-direction, maximumForceVectorMag);
    if (lineController) lineController->AdjustColor(glm::length(forceVector), maximumForceVectorMag);
    if (triangleController && lineRenderer) triangleController->ChangePointerColor(lineRenderer->endColor);
}

void AlternativeSoccerBallController::Update() {
    if (!isForceApplied) {
        // Lowers the origin so that the ball's centre, not its origin, sits at the hand.
        if (mw::Transform* hand = handPos.get()) transform().SetPosition(hand->position() - glm::vec3(0.0f, centreHeight, 0.0f));
    }
    const glm::vec3 centre = Centre();
    // At the default limits a full flat aim of 3 draws 6.6 long, so the cap of 15 is not reached.
    const glm::vec2 flat = glm::vec2(forceVector.x, forceVector.z) * kLineStretch;
    const glm::vec2 reach = glm::length(flat) > maximumLineVectorMag ? flat * (maximumLineVectorMag / glm::length(flat)) : flat;
    lineVector = centre + glm::vec3(reach.x, 0.0f, reach.y);
    // Before the throw is armed nothing can be aimed: the thrower is still picking the ball up.
    if (armed_ && glm::dot(forceVector, forceVector) > kAimSquaredLength && !isForceApplied &&
        direction.y < minimunDirectionY) {
        // Decided afresh each frame, so shortening the aim again before the release calls the
        // throw off.
        canThrowUseable = true;
        if (mw::Transform* player = playerTransform.get()) {
            const glm::vec3 face{-direction.x, 0.0f, -direction.z};
            // A drag straight up or down leaves no flat direction to face, so he keeps his
            // heading.
            if (glm::dot(face, face) > 1e-8f) player->LookAt(player->position() + face);
        }
        ShowPointer(true);
        if (lineRenderer) {
            lineRenderer->SetPosition(0, centre + lineOffsetVector);
            lineRenderer->SetPosition(1, lineVector + lineOffsetVector);
        }
        if (mw::Transform* tri = triangleTransform.get()) {
            tri->SetPosition(lineVector + lineOffsetVector);
            tri->LookAt(centre);
        }
    } else {
        canThrowUseable = false;
        if (lineRenderer) {
            lineRenderer->SetPosition(0, centre + lineOffsetVector);
            lineRenderer->SetPosition(1, centre + lineOffsetVector);
        }
        ShowPointer(false);
    }
}

void AlternativeSoccerBallController::OnPointerUp(const mw::PointerEvent&) {
    // Thrown once: a second release in the same frame finds the ball already gone.
    if (!canThrowUseable || isForceApplied) return;
    // Has to come before AddForce, since a kinematic body does not answer to forces.
    if (rb) rb->SetIsKinematic(false);
    if (mw::Animator* a = animator.get()) a->SetTrigger("throw");
    // Uses the last drag position, as the release event's own is not read.
    Measure(glm::vec2(endPos));
    // The throw is weighted differently from the drawn aim and capped after the weighting: a
    // direction of (0, -1, -1) gives (0, 0.5, 1.5), about 1.58 long, so the default cap of 3
    // leaves it alone and a ball speed of 20 makes the force (0, 10, 30).
    const glm::vec3 throwVector =
        Limited({-direction.x, -0.5f * direction.y, -1.5f * direction.z}, maximumForceVectorMag);
    forceVector = throwVector;
    if (rb) rb->AddForce(throwVector * ballSpeed, mw::ForceMode::Force);
    if (lineRenderer) lineRenderer->SetEnabled(false);
    ShowPointer(false);
    isForceApplied = true;
}
