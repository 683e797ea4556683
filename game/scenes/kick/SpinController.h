#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/scenes/kick/Ball.h"

#include <glm/glm.hpp>

namespace mw {
class Camera;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace mw

class Effect;

// The spin stage: between the aim and the kick a second camera shows a separate 2D view in
// which a small ball flies across, falling slowly and turning faster at every bounce. Where
// the player taps it, relative to its middle, is the spin of the kick: left or right gives
// side spin, below lifts. This component sits on the small ball.
class SpinController : public mw::Behaviour {
public:
    bool isActive = true;  // takes a tap and tracks the spin; nothing clears it
    mw::Ref<mw::Camera> spinCamera;
    mw::Ref<mw::Camera> mainCamera;
    mw::Ref<mw::Transform> midOfBallPointer;     // a marker at the middle of the small ball
    // Screen positions here are pixels with the origin at the bottom left, so a tap below the
    // middle gives a negative y.
    glm::vec3 midOfBallScreenPosition{0.0f};
    glm::vec3 touchedScreenPosition{0.0f};       // zero until tapped
    glm::vec3 spinDirection{0.0f};               // touchedScreenPosition − midOfBallScreenPosition
    mw::Ref<::Ball> Ball;                        // the scene's kicked ball
    mw::Ref<mw::GameObject> background;
    mw::Ref<mw::Rigidbody2D> rb;
    mw::Ref<Effect> effect;
    mw::Ref<mw::SpriteRenderer> spriteRenderer;  // the small ball's picture
    mw::Ref<mw::GameObject> trianglePointer;     // hidden when the stage ends
    float rotateSpeed = 1.0f;                    // degrees per second
    glm::vec3 RotateVector{0.0f, 0.0f, 1.0f};
    bool touched = false;
    float minX = -1.9f, maxX = 1.9f, minY = -2.5f, maxY = 1.5f;  // the small ball's start area
    float speed = 150.0f;  // launch force; each launch changes it
    int randomLeftOrRight = 0;

    // Starts the stage (the kicked ball calls it when a valid aim is released).
    void ActiveSpinCamera();
    void ForceBall();
    void AdjustRandomPosition();
    void AfterTouched();
    // Ends the stage, 1.0 s after the tap.
    void SetActiveMainCam();
    float GetSpinVectorX() const;
    float GetSpinVectorY() const;

    // For a scene that hands the ball back for a second kick: the next stage takes a tap again.
    void PrepareAnotherTouch();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const mw::Collision2D& collision) override;
    void OnPointerDown(const mw::PointerEvent& event) override;

    // A screen point of the engine (origin top left) as this stage counts it (origin bottom left).
    static glm::vec3 ToStageScreen(const glm::vec3& engineScreen);
};
