#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace mw {

// Draws a mesh with a material at its object's pose.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : mesh(std::move(m)), shared_(std::move(mat)) {}
    ~MeshRenderer() override;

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
    void OnDisable() override;

private:
    friend class Renderer;
    std::shared_ptr<Material> shared_;
    bool own_ = false;
    bool seen_ = false;  // inside a camera's view at the last look (see Renderer::EndOfFrame)
};

// The sun: one directional light shining along its transform's +z. Without one the renderer
// uses a default sun from high over the left shoulder of a camera looking along +z.
class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;
    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;
};

// A soft dark disc on the ground under its object (players, the ball): it follows x and z,
// stays on the ground plane, and fades and shrinks a little as the object rises.
class BlobShadow : public Component {
public:
    float radius = 0.45f;
    float opacity = 0.45f;
    float groundY = 0.0f;
    float fadeHeight = 4.0f;  // fully faded this high above the ground
    ~BlobShadow() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mw
