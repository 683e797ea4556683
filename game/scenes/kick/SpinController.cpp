/*
 * Runs the spin stage, where the player touches a moving ball to choose its spin. Awake hides the
 * stage, and ActiveSpinCamera shows it and pushes the ball off. The first press stops the ball and
 * stores the touched point, and a second later SetActiveMainCam hands over to Ball and the main
 * camera. Update keeps spinDirection as the offset from the ball's middle to the touch, and the
 * two getters give it as a share of the screen.
 */
#include "game/scenes/kick/SpinController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SoundManager.h"
#include "game/scenes/kick/Effect.h"
#include "game/scenes/kick/PassSceneLevelManager.h"

// Flips y so that it grows upwards. Both the touch and the ball's middle pass through here, so a
// touch above the middle gives a positive y.
glm::vec3 SpinController::ToStageScreen(const glm::vec3& p) {
    return {p.x, static_cast<float>(mw::Screen::height()) - p.y, p.z};
}

void SpinController::Awake() {
    RotateVector = {0.0f, 0.0f, rotateSpeed};
    AdjustRandomPosition();
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (spinCamera) spinCamera->SetEnabled(false);
    if (rb) rb->SetGravityScale(0.0f);
    if (background) background->SetActive(false);
}

void SpinController::AdjustRandomPosition() {
    // Of the four draws, 0 starts at a random height at minX and 1 at maxX; 2 and 3 keep the point
    // (minX, minY).
    randomLeftOrRight = mw::Random::Range(0, 4);
    const float z = transform().position().z;
    glm::vec3 p{minX, minY, z};
    if (randomLeftOrRight == 0) {
        p = {minX, mw::Random::Range(minY, maxY), z};
    } else if (randomLeftOrRight == 1) {
        p = {maxX, mw::Random::Range(minY, maxY), z};
    }
    transform().SetPosition(p);
}

void SpinController::ActiveSpinCamera() {
    if (PassSceneLevelManager* lm = PassSceneLevelManager::Instance()) lm->ChangeState(PassSceneStates::spinStage);
    isActive = true;
    ForceBall();
    gameObject().SetActive(true);
    if (rb) rb->SetGravityScale(0.1f);
    if (background) background->SetActive(true);
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    if (spinCamera) {
        spinCamera->SetEnabled(true);
        // Computed at once, so that a press before the next Update already has a middle to measure
        // from.
        if (midOfBallPointer)
            midOfBallScreenPosition = ToStageScreen(spinCamera->WorldToScreenPoint(midOfBallPointer->position()));
    }
}

void SpinController::ForceBall() {
    const int a = mw::Random::Range(-60, 30);
    speed += static_cast<float>(a);
    // A speed of 300 with a draw of -50 becomes 250, which turns the ball at 52.5; an up factor of
    // 0.1 adds an upward push of 25.
    rotateSpeed = speed * 0.21f;
    const float up = mw::Random::Range(-0.07f, 0.17f);
    mw::Log::Info("up force:{}", up);
    mw::Log::Info("random speed:{}", a);
    const float x = transform().position().x;
    // The push points inwards from the side the ball starts on, and the turn is reversed with it.
    // Between -1.4 and 1.4 there is no push.
    if (x < -1.4f) {
        if (rb) rb->AddForce({speed, up * speed}, mw::ForceMode2D::Force);
        rotateSpeed = -rotateSpeed;
        RotateVector = {0.0f, 0.0f, rotateSpeed};
    } else if (x > 1.4f) {
        if (rb) rb->AddForce({-speed, up * speed}, mw::ForceMode2D::Force);
        RotateVector = {0.0f, 0.0f, rotateSpeed};
    }
}

void SpinController::AfterTouched() {
    touched = true;
    if (rb) {
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({0.0f, 0.0f});
    }
}

void SpinController::SetActiveMainCam() {
    if (trianglePointer) trianglePointer->SetActive(false);
    if (effect) effect->DisableEffect();
    if (background) background->SetActive(false);
    if (::Ball* ball = Ball.get()) {
        ball->ActiveBall();
        ball->AfterBeingActive();
    }
    gameObject().SetActive(false);
    // The main camera comes on before the spin camera goes off, so the switch leaves no gap
    // between them.
    if (mainCamera) mainCamera->SetEnabled(true);
    if (spinCamera) spinCamera->SetEnabled(false);
}

// A touch 54 pixels right of the middle on a screen 1080 wide gives 0.05, so the value does not
// depend on resolution.
float SpinController::GetSpinVectorX() const { return spinDirection.x / static_cast<float>(mw::Screen::width()); }
float SpinController::GetSpinVectorY() const { return spinDirection.y / static_cast<float>(mw::Screen::height()); }

void SpinController::PrepareAnotherTouch() {
    touched = false;
    touchedScreenPosition = glm::vec3(0.0f);
    // Undoes the freeze that FixedUpdate sets after a touch.
    if (rb) rb->SetFreezeRotation(false);
    AdjustRandomPosition();
}

void SpinController::OnCollisionEnter2D(const mw::Collision2D&) {
    // Each collision turns the ball 15% faster in the same direction: 52.5 becomes about 60.4.
    // RotateVector holds a copy, so it is rebuilt.
    rotateSpeed *= 1.15f;
    RotateVector = {0.0f, 0.0f, rotateSpeed};
}

void SpinController::FixedUpdate() {
    if (touched) {
        if (rb) rb->SetFreezeRotation(true);
    } else {
        transform().Rotate(RotateVector * mw::Time::deltaTime());
    }
}

void SpinController::Update() {
    if (!isActive) return;
    if (spinCamera && midOfBallPointer)
        midOfBallScreenPosition = ToStageScreen(spinCamera->WorldToScreenPoint(midOfBallPointer->position()));
    spinDirection = touchedScreenPosition - midOfBallScreenPosition;
}

void SpinController::OnPointerDown(const mw::PointerEvent& event) {
    // Only one press counts per stage; a second would move the stored touch and schedule another
    // handover.
    if (!isActive || touched) return;
    SoundManager::Play(Sounds::SpinBall);
    AfterTouched();
    touchedScreenPosition = ToStageScreen({event.position, 0.0f});
    if (effect && spinCamera) {
        // Uses the event's own position, not the flipped one, because the flip serves only the
        // spin calculation.
        const glm::vec3 w = spinCamera->ScreenToWorldPoint({event.position, spinCamera->nearClipPlane});
        effect->AdjustEffect(w, transform().position().z);
    }
    Invoke([this] { SetActiveMainCam(); }, 1.0f);
}
