#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace mw {

LineRenderer::~LineRenderer() { LeaveRenderer(*this); }
void LineRenderer::OnEnable() { Renderer::Get().Join(*this); }
void LineRenderer::OnDisable() { LeaveRenderer(*this); }

glm::vec3 LineRenderer::WorldPosition(int index) const {
    const glm::vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace mw
