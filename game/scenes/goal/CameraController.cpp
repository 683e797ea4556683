#include "game/scenes/goal/CameraController.h"

#include "engine/core/Time.h"

#include <algorithm>

void CameraController::Start() {
    if (!Target || !camTransform) return;
    Offset = camTransform->position() - Target->position();
}

void CameraController::Update() {
    if (!Target || !camTransform) return;
    const glm::vec3 desired = Target->position() + Offset;
    camTransform->SetPosition(SmoothDamp(transform().position(), desired, velocity, SmoothTime, mw::Time::deltaTime()));
}

glm::vec3 CameraController::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& vel,
                                       float smoothTime, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    // The exact solution of a critically damped spring, with its exponential replaced by a
    // cubic that is accurate for the step sizes of a frame.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (vel + omega * change) * deltaTime;
    vel = (vel - omega * temp) * decay;
    glm::vec3 out = target + (change + temp) * decay;
    // Never past the target: a spring that overshoots would make the camera sway back.
    if (glm::dot(target - current, out - target) > 0.0f) {
        out = target;
        vel = (out - target) / deltaTime;
    }
    return out;
}
