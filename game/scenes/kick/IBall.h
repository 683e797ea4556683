#pragma once
#include <glm/glm.hpp>

namespace mw {
class Transform;
}

// How the goal and the keeper see a kicked ball.
class IBall {
public:
    virtual ~IBall() = default;
    // Velocity to zero, spin off.
    virtual void StopTheBall() = 0;
    // The keeper has it: from now on the ball is carried to the keeper's hand point.
    virtual void CatchTheBall() = 0;
    virtual void SetKeeperHandPos(mw::Transform* handPos) = 0;
    // The point `rayPointDistance` ahead of the ball along its velocity (the ball itself when
    // it does not move).
    virtual glm::vec3 GetRayPoint(float rayPointDistance) = 0;
};
