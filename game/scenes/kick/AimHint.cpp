#include "game/scenes/kick/AimHint.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/kick/Ball.h"
#include "game/scenes/kick/PassSceneLevelManager.h"

#include <algorithm>
#include <cmath>

void AimHint::Update() {
    Ball* b = ball.get();
    const PassSceneLevelManager* lm = PassSceneLevelManager::Instance();
    const bool aiming = b && b->WaitsForAim() && (!lm || lm->state == PassSceneStates::wait);
    const bool show = aiming && !pressed;
    const float t = static_cast<float>(mw::Time::time());
    // 0.3 s on the ball, 0.9 s pulling back, then the hand fades away and starts again.
    const float handPhase = std::fmod(t, 1.8f);
    const float pull = std::clamp((handPhase - 0.3f) / 0.9f, 0.0f, 1.0f);
    const float eased = pull * pull * (3 - 2 * pull);
    if (show && facesCamera)
        if (const mw::Camera* cam = camera.get()) PlaceFacingCamera(*cam, eased);
    if (mw::SpriteRenderer* r = ring.get()) {
        r->SetEnabled(show);
        const float phase = std::fmod(t, 1.2f) / 1.2f;
        r->transform().SetLocalScale(glm::vec3(0.7f + 0.5f * phase));
        r->color = mw::Color(1, 1, 1, 0.9f * (1 - phase));
    }
    for (size_t i = 0; i < chevrons.size(); ++i) {
        mw::SpriteRenderer* c = chevrons[i].get();
        if (!c) continue;
        c->SetEnabled(show);
        const float wave = 0.5f + 0.5f * std::sin(t * 5.0f - static_cast<float>(i) * 1.1f);
        c->color = mw::Color(1, 1, 1, 0.25f + 0.65f * wave);
    }
    if (mw::SpriteRenderer* h = hand.get()) {
        const mw::Camera* cam = camera.get();
        h->SetEnabled(show && cam);
        if (!h->enabled()) return;
        const float fade = std::clamp((1.8f - handPhase) / 0.5f, 0.0f, 1.0f);
        h->color = mw::Color(1, 1, 1, 0.95f * fade);
        if (facesCamera) return;
        mw::Transform& ht = h->transform();
        // Nearer the camera than the ball, so the hand stays clear of the grass it hangs over.
        const mw::Transform& ct = cam->transform();
        ht.SetPosition(b->Centre() + glm::vec3(0.0f, 0.0f, -pullLength * eased) - ct.forward() * 0.6f);
        ht.SetRotation(ct.rotation());  // faces the camera
    }
}

void AimHint::PlaceFacingCamera(const mw::Camera& cam, float pull) {
    Ball* b = ball.get();
    if (!b) return;
    const mw::Transform& ct = cam.transform();
    const glm::vec3 centre = b->Centre();
    // Towards the camera along the line of sight: still over the ball on the screen.
    const glm::vec3 front = centre + glm::normalize(ct.position() - centre) * 0.6f;
    const glm::vec3 down = -ct.up();
    const glm::quat facing = ct.rotation();
    if (mw::SpriteRenderer* r = ring.get()) {
        r->transform().SetPosition(front);
        r->transform().SetRotation(facing);
    }
    // Spread along the pull, just outside the ring, at least 0.3 apart.
    const float step = std::max(0.3f, (pullLength - 0.45f) / static_cast<float>(chevrons.size()));
    for (size_t i = 0; i < chevrons.size(); ++i)
        if (mw::SpriteRenderer* c = chevrons[i].get()) {
            c->transform().SetPosition(front + down * (0.45f + step * static_cast<float>(i)));
            c->transform().SetRotation(facing);
        }
    if (mw::SpriteRenderer* h = hand.get()) {
        h->transform().SetPosition(front + down * (pullLength * pull));
        h->transform().SetRotation(facing);
    }
}
