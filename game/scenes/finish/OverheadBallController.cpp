/*
 * Runs one crossed ball from delivery to result. Start sends it towards the kick point, and while
 * it flies or hangs each drag goes through Aim, whose forceVector Update turns into the aim line
 * and the permission to release. OnPointerUp freezes that aim and opens the spin stage;
 * AfterBeingActive then turns the spin into a sideways force and starts the task that ends in
 * AfterAgainBeingActive, where the ball is really kicked. From then on FixedUpdate bends the
 * flight and Update counts towards the time-out. The steps share forceVector, so it must not
 * change between the release and the kick.
 */
#include "game/scenes/finish/OverheadBallController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/scenes/SceneOutcome.h"
#include "game/scenes/finish/StrikeThenKick.h"
#include "game/scenes/kick/KickBallGeometry.h"
#include "game/scenes/kick/LineController.h"
#include "game/scenes/kick/PassSceneLevelManager.h"
#include "game/scenes/kick/SpinController.h"
#include "game/scenes/kick/TriangleController.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kReleaseSquaredLength = 0.05f;  // a shorter aim cannot be released
constexpr float kBendSquaredSpeed = 9.0f;       // the bend acts above 3 units per second
constexpr float kTimeOut = 4.0f;                // seconds after the release, or after the kick
// Also compared with a squared length: about 0.32 units of aim.
constexpr float kWeakAim = 0.1f;                // a kick weaker than this is boosted
constexpr float kWeakAimBoost = 2.5f;
constexpr float kKickDelay = 0.6f;              // from AfterBeingActive to the kick

}  // namespace

glm::vec3 OverheadBallController::Centre() const { return KickBallGeometry::Centre(transform(), centreHeight); }

bool OverheadBallController::WaitsForAim() const { return !isLineDetermined && !isForceApplied; }

glm::vec3 OverheadBallController::PointerWorldPoint(const glm::vec2& screen) const {
    return KickBallGeometry::PointerWorldPoint(mainCamera.get(), screen, Centre());
}

void OverheadBallController::Awake() {
    if (mw::SphereCollider* c = ballCollider.get()) {
        // The true radius has to be saved before the collider is enlarged, since the kick restores
        // it from radius_.
        radius_ = c->radius();
        c->SetRadius(pressRadius);
    }
    if (lineController) lineRenderer = lineController->lineRenderer;
    if (mw::GameObject* pointer = trianglePointer.get()) {
        triangleController = pointer->GetComponent<TriangleController>();
        triangleTransform = &pointer->transform();
    }
}

void OverheadBallController::Start() {
    if (rb) rb->SetUseGravity(false);
    const glm::vec3 k = playerKickTransfom ? playerKickTransfom->position() : transform().position();
    // The offset already contains k, and k is added again below. With k = (1, 1.5, -8) and a draw
    // of (6, 0.1, 0.3) the offset is (7, 1.6, -7.7) and the ball starts at (8, 3.1, -15.7).
    offset = k + glm::vec3(static_cast<float>(mw::Random::Range(6, 8)), 0.1f * static_cast<float>(mw::Random::Range(0, 3)),
                           0.3f);
    // Twice the kick point plus the draw: the cross comes from behind the player's right.
    transform().SetPosition(k + offset);
    // The target is the kick point as it is now; the delivery does not follow a player who moves
    // later.
    delivery_ = mw::Tween::Move(transform(), k, durattion);
}

void OverheadBallController::ShowPointer(bool show) {
    if (mw::GameObject* pointer = trianglePointer.get(); pointer && pointer->activeSelf() != show) pointer->SetActive(show);
}

// Turns a screen point into the slingshot force, opposite to the drag. With the default tuning a
// drag of (0, -3, -4) is 5 long, so it is scaled by 2/5 to (0, -1.2, -1.6) and forceVector becomes
// (0, 0.36, 1.6): pulling back from the goal shoots towards it.
void OverheadBallController::Aim(const glm::vec2& screen) {
    lastEndpos = PointerWorldPoint(screen);
    glm::vec3 d = lastEndpos - startPosForForceVector;
    if (const float len = glm::length(d); len > maximumForceVectorMag) d *= maximumForceVectorMag / len;
    direction = d;
    forceVector = {-d.x, -d.y * yForce, -d.z};
}

void OverheadBallController::OnDrag(const mw::PointerEvent& event) {
    // Kept in pixels so that OnPointerUp can aim again from the same screen point.
    endPos = {event.position, 0.0f};
    // Measured from where the ball is now: it may still be flying in.
    startPosForForceVector = Centre();
    Aim(event.position);
    if (lineController) lineController->AdjustColor(glm::length(direction), maximumForceVectorMag);
    if (triangleController && lineRenderer) triangleController->ChangePointerColor(lineRenderer->endColor);
}

void OverheadBallController::OnPointerUp(const mw::PointerEvent&) {
    // canBallShotable comes from the latest Update, so a release counts only if the aim was long
    // enough and not too high in that frame. Otherwise nothing changes and the player can drag
    // again.
    if (!canBallShotable || isLineDetermined) return;
    if (rb) rb->SetIsKinematic(false);  // gravity stays off: it hangs where it is struck
    // The last drag decides, not where the finger is lifted.
    Aim(glm::vec2(endPos));
    if (spinController) spinController->ActiveSpinCamera();
    if (lineRenderer) lineRenderer->SetEnabled(false);
    ShowPointer(false);
    // This moves Update from drawing the aim to counting the time-out, while isLineDetermined
    // turns away a second release.
    isForceApplied = true;
    isLineDetermined = true;
}

void OverheadBallController::Update() {
    // Held by the keeper: the centre goes towards his hands by at most 0.7 units a frame, while
    // the ball keeps its own velocity.
    if (catched)
        if (mw::Transform* hand = keeperHandPos.get()) KickBallGeometry::PullTowardsHand(transform(), Centre(), hand->position());
    if (!isForceApplied) {
        const glm::vec3 centre = Centre();
        // The height of the aim is dropped, so the line stays level with the ball's centre. A
        // forceVector of (-1.2, 0, 1.6) with LineVectorMag 2 ends 2.4 to the side and 3.2 ahead.
        lineVector = centre + glm::vec3(forceVector.x * LineVectorMag, 0.0f, forceVector.z * LineVectorMag);
        const float sq = glm::dot(forceVector, forceVector);
        // Both tests must pass: the force is long enough, and the drag does not rise
        // minimunDirectionY or more above the ball, measured after Aim has limited its length.
        if (sq > kReleaseSquaredLength && !isLineDetermined && direction.y < minimunDirectionY) {
            canBallShotable = true;
            ShowPointer(true);
            if (lineRenderer) {
                lineRenderer->SetPosition(0, centre + lineOffsetVector);
                lineRenderer->SetPosition(1, lineVector + lineOffsetVector);
            }
            if (mw::Transform* tri = triangleTransform.get()) {
                tri->SetPosition(lineRenderer ? lineRenderer->WorldPosition(1) : lineVector + lineOffsetVector);
                tri->LookAt(centre);
            }
        } else {
            canBallShotable = false;
            if (lineRenderer) {
                // Both ends on one point leave a line of no length, which hides it without
                // disabling the renderer, so the next valid drag shows it again.
                lineRenderer->SetPosition(0, centre + lineOffsetVector);
                lineRenderer->SetPosition(1, centre + lineOffsetVector);
            }
            ShowPointer(false);
        }
        return;
    }
    afterStopTiming += mw::Time::deltaTime();
    // An outcome that is already decided must not be overwritten by a miss.
    if (afterStopTiming > kTimeOut && !PassSceneLevelManager::OutcomeDecided()) {
        mw::Log::Info("zaman asimindan bitti");
        endSceneBcOfBallStop();
    }
}

void OverheadBallController::FixedUpdate() {
    mw::Rigidbody* body = rb.get();
    if (!body || !keepSpin) return;
    const glm::vec3 v = body->velocity();
    // spinVector is zero until AfterBeingActive, so nothing bends before that. Its direction is
    // fixed, so it does not turn with the ball's path.
    if (glm::dot(v, v) > kBendSquaredSpeed) body->AddForce(spinVector, mw::ForceMode::Force);
}

void OverheadBallController::StopTheBall() {
    if (rb) rb->SetVelocity(glm::vec3(0.0f));
    // Without this, a stopped ball that picks up speed again would go on curving.
    keepSpin = false;
}

void OverheadBallController::CatchTheBall() { catched = true; }

void OverheadBallController::SetKeeperHandPos(mw::Transform* handPos) { keeperHandPos = handPos; }

glm::vec3 OverheadBallController::GetRayPoint(float rayPointDistance) {
    const glm::vec3 centre = Centre();
    const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
    const float len = glm::length(v);
    // A ball at rest has no direction, and dividing by its zero speed would give an invalid point.
    if (len <= 0.0f) return centre;
    return centre + v / len * rayPointDistance;
}

void OverheadBallController::ActiveBall() { gameObject().SetActive(true); }

void OverheadBallController::AfterBeingActive() {
    ShowPointer(true);
    const float spinX = spinController ? spinController->spinDirection.x : 0.0f;
    // The spin is taken as a share of the screen width, so it does not depend on the resolution. A
    // quarter of the width with spinDegree 35 gives 8.75.
    xSpin = spinDegree * (spinX / static_cast<float>(mw::Screen::width()));
    // At right angles to the aim on the ground. With xSpin 8.75 and an aim of (0, 0, 1.6) it is
    // (-14, 0, 0), a purely sideways push.
    spinVector = {-xSpin * forceVector.z, 0.0f, xSpin * forceVector.x};
    StartTask(StrikeThenKick(animator, strikeLead, kKickDelay, [this] { AfterAgainBeingActive(); }));
}

void OverheadBallController::AfterAgainBeingActive() {
    SoundManager::Play(Sounds::Kick);
    ShowPointer(false);
    if (mw::Animator* a = animator.get()) a->SetTrigger("devam");
    if (PassSceneLevelManager* lm = PassSceneLevelManager::Instance()) lm->ChangeState(PassSceneStates::afterTouch);
    const float spinY = spinController ? spinController->spinDirection.y : 0.0f;
    const float s = glm::length(forceVector) < 0.00001f ? 0.0f : 1.0f;
    // The height of the shot comes from the spin point alone; forceVector.y is not used in the
    // kick. A spin y of a quarter of the screen height gives 0.3 * 0.25 = 0.075, which at
    // ballSpeed 20 is a downward force of 1.5. With no aim, s removes this part too.
    const float yPrime = yForce * (spinY / static_cast<float>(mw::Screen::height())) * s;
    // Struck where it is: a cross still on its way stops being carried in.
    delivery_.Kill();
    if (mw::SphereCollider* c = ballCollider.get()) c->SetRadius(radius_);
    if (mw::Rigidbody* body = rb.get()) {
        // The body must be dynamic before the force is added below, because a kinematic body
        // ignores forces.
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    const float b = yPrime * yPrime + forceVector.x * forceVector.x + forceVector.z * forceVector.z;
    mw::Log::Info("{}", b);
    // An aim of (0, 0, 0.3) gives b = 0.09, so ballSpeed goes from 20 to 50 and the force from 6
    // to 15. The field itself is changed, which relies on one kick per ball.
    if (b < kWeakAim) ballSpeed *= kWeakAimBoost;
    if (mw::Rigidbody* body = rb.get())
        body->AddForce({forceVector.x * ballSpeed, -yPrime * ballSpeed, forceVector.z * ballSpeed}, mw::ForceMode::Force);
    isForceApplied = true;
    // The time-out counts again from the kick: a kicked ball has its own 4 s, or a tap a second
    // and a half after the release would lose a shot that is still on its way to the goal.
    afterStopTiming = 0.0f;
}

void OverheadBallController::endSceneBcOfBallStop() {
    // The miss is still played and reported when there is no level manager.
    if (PassSceneLevelManager* lm = PassSceneLevelManager::Instance()) lm->state = PassSceneStates::end;
    SoundManager::Play(Sounds::Missed);
    SceneOutcome::GenerateMessage(MessageType::FailCamera);
    SceneOutcome::EndTheScene(0, 1.0f);
}
