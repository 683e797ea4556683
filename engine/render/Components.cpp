// Joining and leaving the renderer, and the small per-component helpers.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace mw {

// Leaving here too keeps the renderer from holding a component destroyed while still joined.
MeshRenderer::~MeshRenderer() { LeaveRenderer(*this); }
// A renderer switched on again has not been seen since: its next look in view is a becoming visible.
void MeshRenderer::OnEnable() {
    seen_ = false;
    Renderer::Get().Join(*this);
}
void MeshRenderer::OnDisable() { LeaveRenderer(*this); }

Material& MeshRenderer::material() {
    // The first call swaps the shared material for an instance of it, or for a new default when
    // none is set, so edits stay with this renderer. Later calls return that same instance, and
    // even a call meant only for reading makes one.
    if (!own_) {
        shared_ = shared_ ? shared_->Instantiate() : Material::Create("Default (Instance)");
        own_ = true;
    }
    return *shared_;
}

Bounds MeshRenderer::bounds() const {
    // Without a mesh the bounds shrink to a zero-sized box at the object's position, still in
    // world space.
    if (!mesh) return {transform().position(), glm::vec3(0.0f)};
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

Light::~Light() { LeaveRenderer(*this); }
void Light::OnEnable() { Renderer::Get().Join(*this); }
void Light::OnDisable() { LeaveRenderer(*this); }

BlobShadow::~BlobShadow() { LeaveRenderer(*this); }
void BlobShadow::OnEnable() { Renderer::Get().Join(*this); }
void BlobShadow::OnDisable() { LeaveRenderer(*this); }

LineRenderer::~LineRenderer() { LeaveRenderer(*this); }
void LineRenderer::OnEnable() { Renderer::Get().Join(*this); }
void LineRenderer::OnDisable() { LeaveRenderer(*this); }
glm::vec3 LineRenderer::WorldPosition(int index) const {
    const glm::vec3 p = GetPosition(index);
    // Points are stored as given, so local ones follow the object when it moves and world ones
    // stay put.
    return useWorldSpace ? p : transform().TransformPoint(p);
}

SpriteRenderer::~SpriteRenderer() { LeaveRenderer(*this); }
void SpriteRenderer::OnEnable() {
    // Cleared before joining, so the sprite's next time in view counts as becoming visible.
    seen_ = false;
    Renderer::Get().Join(*this);
}
void SpriteRenderer::OnDisable() { LeaveRenderer(*this); }

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    s->name = std::move(name);
    return s;
}

Rect Sprite::pixelRect() const {
    // A rect lacking a positive width or height means the whole texture, and 1 by 1 stands in when
    // there is no texture.
    if (rect.w > 0 && rect.h > 0) return rect;
    return texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Rect{0, 0, 1, 1};
}

glm::vec4 Sprite::uv() const {
    if (!texture || texture->width() == 0) return {0, 0, 1, 1};
    const Rect r = pixelRect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Left, top, right, bottom as fractions: a rect at x = 32, 32 wide, in a 128 pixel wide
    // texture spans u 0.25 to 0.5.
    return {r.x / w, r.y / h, r.right() / w, r.bottom() / h};
}

glm::vec2 Sprite::worldSize() const {
    const Rect r = pixelRect();
    // A zero or negative pixelsPerUnit falls back to 100, which makes 64 pixels 0.64 units.
    return glm::vec2(r.w, r.h) / (pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f);
}

}  // namespace mw
