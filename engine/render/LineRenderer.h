#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererMember.h"

#include <glm/glm.hpp>

#include <array>

namespace mw {

// A straight two-point line drawn as a flat strip facing the camera, its width and colour
// running from the start to the end (the aim line).
class LineRenderer : public RendererMember<LineRenderer> {
public:
    static constexpr int positionCount = 2;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    bool useWorldSpace = true;  // false: the points are in the object's local space
    int layer = Layers::kDefault;

    void SetPosition(int index, const glm::vec3& p) {
        if (index >= 0 && index < positionCount) points_[static_cast<size_t>(index)] = p;
    }
    glm::vec3 GetPosition(int index) const { return points_[static_cast<size_t>(index < 0 ? 0 : index > 1 ? 1 : index)]; }
    glm::vec3 WorldPosition(int index) const;

private:
    std::array<glm::vec3, 2> points_{glm::vec3(0.0f), glm::vec3(0, 0, 1)};
};

}  // namespace mw
