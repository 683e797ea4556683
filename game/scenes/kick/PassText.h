#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

// The caption shown at a team-mate who receives the pass. It stands at a point of the pitch;
// its text is drawn on the screen over that point (a little above it), so it reads the same
// size wherever the camera is.
class PassText : public mw::Behaviour {
public:
    mw::Ref<mw::ui::Text> passText;
    mw::Ref<mw::ParticleSystem> effect;
    // Where the text sits on the screen relative to the caption's point, in reference units
    // (up is negative y on the canvas).
    glm::vec2 screenOffset{0.0f, -160.0f};

    void Awake() override;
    void LateUpdate() override;

    void EnableText();
    // Shows the caption at a footballer at `pos`; `pass` puts it just in front of him.
    void SetPosition(const glm::vec3& pos, bool pass);
};
