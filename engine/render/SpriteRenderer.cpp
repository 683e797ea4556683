/*
 * Turns a sprite's pixel rectangle into what drawing needs: texture coordinates and a size in
 * world units, both built on pixelRect.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Texture.h"

namespace mw {

// A renderer switched on again has not been seen since: its next look in view is a becoming visible.
void SpriteRenderer::OnEnable() {
    seen_ = false;
    RendererMember::OnEnable();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    s->name = std::move(name);
    return s;
}

Rect Sprite::pixelRect() const {
    // A rectangle without area means the whole texture; with no texture either, 1 × 1 pixel.
    if (rect.w > 0 && rect.h > 0) return rect;
    return texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Rect{0, 0, 1, 1};
}

glm::vec4 Sprite::uv() const {
    if (!texture || texture->width() == 0) return {0, 0, 1, 1};
    const Rect r = pixelRect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // In a 200 × 100 texture, x 50, y 0, w 100, h 50 gives 0.25, 0, 0.75, 0.5.
    return {r.x / w, r.y / h, r.right() / w, r.bottom() / h};
}

glm::vec2 Sprite::worldSize() const {
    const Rect r = pixelRect();
    // 200 pixels at 100 per unit span 2 units; zero or less falls back to 100.
    return glm::vec2(r.w, r.h) / (pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f);
}

}  // namespace mw
