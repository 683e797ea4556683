#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace mw {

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

}  // namespace mw
