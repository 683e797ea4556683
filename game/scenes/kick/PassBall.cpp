/*
 * Carries a kick from drag to outcome. OnDrag and OnPointerUp turn the pointer into forceVector,
 * and Update draws that aim and decides whether it is long enough to release. After the spin
 * stage, AfterBeingActive works out the sideways bend and starts the delayed Kick, which ends in
 * AfterAgainBeingActive pushing the body. From then on FixedUpdate bends the flight and Update
 * counts the time until the kick is given up. The flags isDirectionDetermined, afterActive and
 * isForceApplied are set in that order, and Restart clears all three.
 */
#include "game/scenes/kick/PassBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/core/SoundManager.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/kick/KickBallGeometry.h"
#include "game/scenes/kick/LineController.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"
#include "game/scenes/kick/TriangleController.h"

#include <algorithm>
#include <cmath>

namespace {

// Compared with a squared length, so the shortest aim that counts is about 0.224 units, a quarter
// of the default maximum of 0.9.
constexpr float kReleaseSquaredLength = 0.05f;  // a shorter aim cannot be released
constexpr float kBendSquaredSpeed = 9.0f;       // the bend acts above 3 units per second
constexpr float kTimeOut = 4.0f;                // seconds of flight before the kick counts as lost

}  // namespace

glm::vec3 PassBall::Centre() const { return KickBallGeometry::Centre(transform(), centreHeight); }

bool PassBall::WaitsForAim() const { return !isDirectionDetermined && !afterActive && !isForceApplied; }

glm::vec3 PassBall::PointerWorldPoint(const glm::vec2& screen) const {
    return KickBallGeometry::PointerWorldPoint(mainCamera.get(), screen, Centre());
}

void PassBall::Awake() {
    startScale = transform().localScale();
    // This is the radius for aiming; AfterBeingActive halves it before the kick.
    if (ballCollider) ballCollider->SetRadius(0.3f);
    if (lineController) lineRenderer = lineController->lineRenderer;
    if (mw::GameObject* pointer = trianglePointer.get()) {
        triangleController = pointer->GetComponent<TriangleController>();
        triangleTransform = &pointer->transform();
    }
}

void PassBall::Start() { Restart(); }

void PassBall::ShowPointer(bool show) {
    if (mw::GameObject* pointer = trianglePointer.get(); pointer && pointer->activeSelf() != show) pointer->SetActive(show);
}

void PassBall::Restart() {
    isDirectionDetermined = false;
    afterActive = false;
    isForceApplied = false;
    // Drags are measured from where the ball lies now, so a ball handed back elsewhere on the
    // pitch aims correctly from there.
    startPosForForceVector = Centre();
    gameObject().SetActive(true);
    if (lineRenderer) lineRenderer->SetEnabled(true);
    ShowPointer(false);
    endPos = glm::vec3(0.0f);
    // A zero aim makes the next Update fold the line back into the ball and refuse a release.
    forceVector = glm::vec3(0.0f);
    lastEndpos = glm::vec3(0.0f);
    direction = glm::vec3(0.0f);
}

void PassBall::Aim(const glm::vec2& screen) {
    endPos = {screen, 0.0f};
    lastEndpos = PointerWorldPoint(screen);
    direction = lastEndpos - startPosForForceVector;
    forceVector = -direction;
    // Shortens the aim without turning it: a drag of 1.2 is scaled by 0.75 to 0.9. direction keeps
    // its full length.
    if (const float len = glm::length(forceVector); len > maxVectorMag) forceVector *= maxVectorMag / len;
}

void PassBall::OnDrag(const mw::PointerEvent& event) {
    Aim(event.position);
    if (lineController) lineController->AdjustColor(glm::length(forceVector), maxVectorMag);
    // Comes after AdjustColor, because the arrowhead copies the colour that call has just given
    // the line.
    if (triangleController && lineRenderer) triangleController->ChangePointerColor(lineRenderer->endColor);
}

void PassBall::OnPointerUp(const mw::PointerEvent& event) {
    // isForceAppliable comes from the last Update, so letting go after too short a drag leaves the
    // ball waiting for a new one. After a valid release the next Update clears it, and a second
    // release does nothing.
    if (!isForceAppliable || afterActive) return;
    Aim(event.position);
    if (spinController) spinController->ActiveSpinCamera();
    if (lineRenderer) lineRenderer->SetEnabled(false);
    ShowPointer(false);
    isDirectionDetermined = true;
}

void PassBall::ScaleUp() {
    // A ball whose origin is 2 units up grows by 0.5 on each axis; at ground level it keeps its
    // starting scale.
    posY = 0.25f * transform().position().y;
    transform().SetLocalScale(startScale + glm::vec3(posY));
}

void PassBall::Update() {
    if (catched) {
        // The ball's centre is carried into the hands, at most 0.7 units a frame.
        if (mw::Transform* hand = keeperHandPos.get()) KickBallGeometry::PullTowardsHand(transform(), Centre(), hand->position());
    }
    if (isForceApplied) {
        afterStopTiming += mw::Time::deltaTime();
        // An outcome already decided, by a footballer's touch for example, must not be followed by
        // a second one.
        if (afterStopTiming > kTimeOut && !PassSceneLevelManager::OutcomeDecided()) {
            mw::Log::Info("zaman asimindan bitti");
            endSceneBcOfBallStop();
        }
        return;
    }
    // Between the spin stage and the kick the aim stays frozen; the code below would hide the
    // pointer that AfterBeingActive has just shown.
    if (afterActive) return;

    const glm::vec3 centre = Centre();
    // The line lies level at the height of the ball's centre. A full aim of 0.9 is drawn at most
    // 1.26 units long.
    lineVector = centre + glm::vec3(forceVector.x * lineMagnetude, 0.0f, forceVector.z * lineMagnetude);
    ScaleUp();
    const float sq = glm::dot(forceVector, forceVector);
    if (sq > kReleaseSquaredLength && !isDirectionDetermined) {
        ShowPointer(true);
        if (lineRenderer) {
            lineRenderer->SetPosition(0, centre);
            lineRenderer->SetPosition(1, lineVector);
        }
        if (mw::Transform* tri = triangleTransform.get()) {
            tri->SetPosition(lineRenderer ? lineRenderer->WorldPosition(1) : lineVector);
            tri->LookAt(centre);
        }
        isForceAppliable = true;
    } else {
        if (lineRenderer) {
            lineRenderer->SetPosition(0, centre);
            lineRenderer->SetPosition(1, centre);
        }
        ShowPointer(false);
        isForceAppliable = false;
    }
}

void PassBall::FixedUpdate() {
    mw::Rigidbody* body = rb.get();
    if (!body || !keepSpin) return;
    const glm::vec3 v = body->velocity();
    // Squared speeds are compared: 5 units per second gives 25 and bends, while exactly 3 gives 9
    // and does not. StopTheBall ends the bend through keepSpin.
    if (glm::dot(v, v) > kBendSquaredSpeed) body->AddForce(spinVector, mw::ForceMode::Force);
}

void PassBall::StopTheBall() {
    if (rb) rb->SetVelocity(glm::vec3(0.0f));
    keepSpin = false;
}

void PassBall::CatchTheBall() {
    StopTheBall();
    catched = true;
    // Held still while it is carried to the hands: gravity would otherwise pull it out of them.
    if (rb) rb->SetIsKinematic(true);
}

void PassBall::SetKeeperHandPos(mw::Transform* handposTransform) { keeperHandPos = handposTransform; }

glm::vec3 PassBall::GetRayPoint(float rayPointDistance) {
    const glm::vec3 centre = Centre();
    const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
    const float len = glm::length(v);
    // A ball at rest has no direction, and dividing by its zero speed would spoil the point.
    if (len <= 0.0f) return centre;
    return centre + v / len * rayPointDistance;
}

void PassBall::ActiveBall() { gameObject().SetActive(true); }

void PassBall::AfterBeingActive() {
    ShowPointer(true);
    if (ballCollider) ballCollider->SetRadius(0.15f);
    afterActive = true;
    const float spinX = spinController ? spinController->spinDirection.x : 0.0f;
    // A spin drag across half the screen width gives 17.5 with the default spinDegree of 35.
    xSpin = spinDegree * (spinX / static_cast<float>(mw::Screen::width()));
    // The aim turned a quarter in the ground plane, so the bend pushes straight across it: an aim
    // of (0, 0, 0.9) with xSpin 17.5 gives (-15.75, 0, 0).
    spinVector = {-xSpin * forceVector.z, 0.0f, xSpin * forceVector.x};
    StartTask(Kick());
}

mw::Task PassBall::Kick() {
    co_await mw::WaitForSeconds{kKickDelay};
    AfterAgainBeingActive();
}

void PassBall::AfterAgainBeingActive() {
    SoundManager::Play(Sounds::Kick);
    ShowPointer(false);
    if (PassSceneLevelManager* lm = PassSceneLevelManager::Instance()) lm->ChangeState(PassSceneStates::afterTouch);
    const float spinY = spinController ? spinController->spinDirection.y : 0.0f;
    // Without an aim the spin must not lift the ball either.
    const float s = glm::length(forceVector) < 0.00001f ? 0.0f : 1.0f;
    const float yPrime = yForce * (spinY / static_cast<float>(mw::Screen::height())) * s;
    if (mw::Rigidbody* body = rb.get()) {
        // The ball rests as a kinematic body while it is aimed (nothing nudges it); kicked, it flies.
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        // Only a negative yPrime lifts. A spinY of minus half the screen height gives -0.0035, so
        // the lift is 0.875 beside a forward push of 225 at full aim.
        body->AddForce({ballSpeed * forceVector.x, -std::min(yPrime, 0.0f) * ballSpeed, ballSpeed * forceVector.z},
                       mw::ForceMode::Force);
    }
    // Starts the flight clock in Update.
    isForceApplied = true;
}

void PassBall::endSceneBcOfBallStop() {
    // With the state at end, a footballer the ball rolls into afterwards leaves the result alone.
    if (PassSceneLevelManager* lm = PassSceneLevelManager::Instance()) lm->state = PassSceneStates::end;
    SoundManager::Play(Sounds::Missed);
    SceneOutcome::GenerateMessage(MessageType::FailCamera);
    SceneOutcome::EndTheScene(0, 1.0f);
}

void PassBall::ForceTheBall() {
    // Clears the old speed and the bend first, so the knock alone sets the new flight.
    StopTheBall();
    if (mw::Rigidbody* body = rb.get()) {
        // A ball intercepted before its kick still rests kinematic; knocked, it must fly.
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
        const int k = mw::Random::Range(-750, 750);
        body->AddForce(glm::vec3(static_cast<float>(k), 315.0f, -1500.0f) * knockScale, mw::ForceMode::Force);
    }
}
