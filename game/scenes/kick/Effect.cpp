/*
 * Gathers the mark's sprites once in Awake, then shows or hides them through their renderers, so
 * hiding does not deactivate the object.
 */
#include "game/scenes/kick/Effect.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>

void Effect::Awake() {
    spriteRenderer.clear();
    for (mw::SpriteRenderer* s : gameObject().GetComponentsInChildren<mw::SpriteRenderer>(true))
        spriteRenderer.emplace_back(s);
}

void Effect::ShowSprites(bool show) {
    for (const auto& s : spriteRenderer)
        if (mw::SpriteRenderer* r = s.get()) r->SetEnabled(show);
}

void Effect::AdjustEffect(const glm::vec3& touchedVector, float ballTransformZ) {
    ShowSprites(true);
    gameObject().SetActive(true);
    transform().SetPosition({touchedVector.x, touchedVector.y, ballTransformZ - 1.0f});

    mw::Transform& t = transform();
    // Each Join runs alongside the Append before it: 0.4 s growing to 0.65 while turning to -15
    // degrees, then 0.4 s shrinking to 0.45 while turning on to -30.
    mw::Tween::Sequence()
        .Append(mw::Tween::Scale(t, MaxSize, duration))
        .Join(mw::Tween::Rotate(t, rotateVec, duration))
        .Append(mw::Tween::Scale(t, MinSize, duration))
        .Join(mw::Tween::Rotate(t, newrotateVec, duration))
        .SetTarget(gameObject());
}

void Effect::DisableEffect() { ShowSprites(false); }
