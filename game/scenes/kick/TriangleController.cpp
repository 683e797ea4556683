#include "game/scenes/kick/TriangleController.h"

#include "engine/render/MeshRenderer.h"

void TriangleController::Awake() {
    if (pointermesh) pointerMaterial = &pointermesh->material();
}

void TriangleController::ChangePointerColor(const mw::Color& newColor) {
    // The material lives as long as its renderer; without the renderer there is nothing to colour.
    if (!pointerMaterial || !pointermesh) return;
    pointerMaterial->SetColor(newColor);
}
