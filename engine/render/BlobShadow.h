#pragma once
#include "engine/render/RendererMember.h"

namespace mw {

// A soft dark disc on the ground under its object: it follows x and z,
// stays on the ground plane, and fades and shrinks a little as the object rises.
class BlobShadow : public RendererMember<BlobShadow> {
public:
    float radius = 0.45f;
    float opacity = 0.45f;
    float groundY = 0.0f;
    float fadeHeight = 4.0f;  // fully faded this high above the ground
};

}  // namespace mw
