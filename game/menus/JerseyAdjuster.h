#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

// Dresses a player model in the career team's shirt: the home kit of the match record becomes
// the main texture of the shirt's material when the object is created.
class JerseyAdjuster : public mw::Behaviour {
public:
    mw::Ref<mw::MeshRenderer> jerseyObject;  // the shirt mesh
    std::shared_ptr<mw::Texture> jerseyTexture;  // the texture applied

    // The pattern's size in pixels; the texture repeats round the body.
    static constexpr int kPatternSize = 256;

    void Awake() override { AjustJersey(); }
    void AjustJersey();
};
