#pragma once
#include "engine/core/Color.h"
#include "engine/render/RendererMember.h"

namespace mw {

// The sun: one directional light shining along its transform's +z. Without one the renderer
// uses a default sun from high over the left shoulder of a camera looking along +z.
class Light : public RendererMember<Light> {
public:
    Color color = Color::White();
    float intensity = 1.0f;
};

}  // namespace mw
