#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace mw {
class Material;
class MeshRenderer;
}  // namespace mw

// The aim's arrowhead takes the aim line's end colour. It colours its own material instance,
// so no other object sharing the material changes with it.
class TriangleController : public mw::Behaviour {
public:
    mw::Ref<mw::MeshRenderer> pointermesh;
    mw::Material* pointerMaterial = nullptr;  // pointermesh's own instance, taken when created

    void Awake() override;

    void ChangePointerColor(const mw::Color& newColor);
};
