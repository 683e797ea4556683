#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace mw {
class LineRenderer;
}

// Colours the aim line by power: the end colour loses its green as the aim grows, so a
// yellow end turns red at full power. The start colour is left alone.
class LineController : public mw::Behaviour {
public:
    mw::Ref<mw::LineRenderer> lineRenderer;
    float remapppedG = 0.0f;         // power fraction 0..1 of the last call
    float reversedRemappedG = 1.0f;  // 1 − remapppedG
    mw::Color endColor;              // the line's authored end colour, read when created

    void Awake() override;

    void AdjustColor(float forceVecMag, float maxVectorMag);
    static float Remap(float from, float fromMin, float fromMax, float toMin, float toMax);
};
