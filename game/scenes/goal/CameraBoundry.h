#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

class PassSceneLevelManager;

// Once the ball has been released, the ball's centre leaving the camera's view is a miss.
class CameraBoundry : public mw::Behaviour {
public:
    mw::Ref<mw::Camera> cam;
    mw::Ref<mw::Transform> ball;
    mw::Ref<PassSceneLevelManager> levelManager;

    void Start() override;
    void Update() override;
    // Whether the ball's centre is on the inner side of all six planes of the view.
    bool IsTargetVisible() const;
};
