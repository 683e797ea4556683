#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RendererMember.h"

#include <glm/glm.hpp>

#include <memory>

namespace mw {

class Texture;

// A picture (or part of one) for sprites and UI images. Its world size is its pixel size
// divided by pixelsPerUnit; the pivot (0..1, from the bottom left) sits at the object.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                      // pixels in the texture, top left origin; empty = whole texture
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::string name;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f,
                                          std::string name = "sprite");
    Rect pixelRect() const;          // rect, or the whole texture
    glm::vec4 uv() const;            // u0, v0, u1, v1
    glm::vec2 worldSize() const;
};

// Draws a sprite in the object's x/y plane, facing -z (towards a camera behind it), blended.
// Sprites of the 2D view sit on Layers::kView2D and are seen by its orthographic camera.
class SpriteRenderer : public RendererMember<SpriteRenderer> {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    int sortingOrder = 0;  // higher draws over lower, before distance
    int layer = Layers::kDefault;

    void OnEnable() override;

private:
    friend class Renderer;
    bool seen_ = false;  // inside a camera's view at the last look (see Renderer::EndOfFrame)
};

}  // namespace mw
