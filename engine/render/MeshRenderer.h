#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RendererMember.h"

#include <memory>

namespace mw {

// Draws a mesh with a material at its object's pose.
class MeshRenderer : public RendererMember<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)), shared_(std::move(mat)) {}

    std::shared_ptr<Mesh> mesh;
    int layer = Layers::kDefault;

    // The material as shared with other renderers; changing it changes all of them.
    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> m) { shared_ = std::move(m), own_ = false; }
    // This renderer's own material: a copy of the shared one made on first use, so changes
    // here touch no other renderer. (Afterwards sharedMaterial() is that copy.)
    Material& material();
    bool hasOwnMaterial() const { return own_; }

    Bounds bounds() const;  // world space

    void OnEnable() override;

private:
    friend class Renderer;
    std::shared_ptr<Material> shared_;
    bool own_ = false;
    bool seen_ = false;  // inside a camera's view at the last look (see Renderer::EndOfFrame)
};

}  // namespace mw
