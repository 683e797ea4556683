#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace mw {

class Collider2D;

// The 2D world lies in the x/y plane of the scene: one world unit is one unit of the 2D
// physics (a metre to the solver), bodies ignore z and turn about the z axis. Pictures are
// drawn at kPixelsPerUnit pixels per unit, so a 100-pixel sprite covers one unit.
// Angles of 2D bodies are in degrees, counter-clockwise with x right and y up.
class Physics2D {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    static glm::vec2 gravity();  // (0, -9.81) unless changed
    static void SetGravity(const glm::vec2& g);

    // A 2D volume containing the point (layers as in 3D), or null. Trigger volumes count.
    static Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask = 0xffffffffu);
};

}  // namespace mw
