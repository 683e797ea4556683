#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace mw {
class SpriteRenderer;
}

// The mark left where the spin ball was tapped: it swells while turning, then shrinks while
// turning on (0.8 s with the defaults).
class Effect : public mw::Behaviour {
public:
    std::vector<mw::Ref<mw::SpriteRenderer>> spriteRenderer;  // the mark's sprites and its children's
    float duration = 0.4f;
    glm::vec3 rotateVec{0.0f, 0.0f, -15.0f};
    glm::vec3 newrotateVec{0.0f, 0.0f, -30.0f};
    float MaxSize = 0.65f;
    float MinSize = 0.45f;

    void Awake() override;

    // Shows the mark at the tap, one unit nearer the spin camera than the ball, and animates it.
    void AdjustEffect(const glm::vec3& touchedVector, float ballTransformZ);
    // Hides the sprites; the object stays active and a running animation carries on unseen.
    void DisableEffect();

private:
    void ShowSprites(bool show);
};
