#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace mw {

// A renderer switched on again has not been seen since: its next look in view is a becoming visible.
void MeshRenderer::OnEnable() {
    seen_ = false;
    RendererMember::OnEnable();
}

Material& MeshRenderer::material() {
    if (!own_) {
        shared_ = shared_ ? shared_->Instantiate() : Material::Create("Default (Instance)");
        own_ = true;
    }
    return *shared_;
}

Bounds MeshRenderer::bounds() const {
    if (!mesh) return {transform().position(), glm::vec3(0.0f)};
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

}  // namespace mw
