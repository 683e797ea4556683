/*
 * Turns the length of the aim into the green channel of the line's end colour, starting from the
 * colour read in Awake.
 */
#include "game/scenes/kick/LineController.h"

#include "engine/render/LineRenderer.h"

void LineController::Awake() {
    if (lineRenderer) endColor = lineRenderer->endColor;
}

void LineController::AdjustColor(float forceVecMag, float maxVectorMag) {
    // maxVectorMag must not be zero, because Remap divides by it; an aim of 0.45 out of 0.9 leaves
    // green at 0.5.
    remapppedG = Remap(forceVecMag, 0.0f, maxVectorMag, 0.0f, 1.0f);
    reversedRemappedG = 1.0f - remapppedG;
    endColor.g = reversedRemappedG;
    if (lineRenderer) lineRenderer->endColor = mw::Color(endColor.r, reversedRemappedG, endColor.b, endColor.a);
}

float LineController::Remap(float from, float fromMin, float fromMax, float toMin, float toMax) {
    return (from - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}
