#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

// Keeps a camera at the offset it starts with from a target, following it with a critically
// damped spring so the view glides after the ball instead of jerking with it.
class CameraController : public mw::Behaviour {
public:
    mw::Ref<mw::Transform> Target;
    mw::Ref<mw::Transform> camTransform;
    glm::vec3 Offset{0.0f};
    float SmoothTime = 0.3f;
    glm::vec3 velocity{0.0f};

    void Start() override;
    void Update() override;

    // One step of the spring from `current` towards `target`; `velocity` carries between steps.
    static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                                float smoothTime, float deltaTime);
};
