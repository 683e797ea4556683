/*
 * Sets the player's height to -0.3 and his spot first, because LookAt turns him from where he
 * stands.
 */
#include "game/scenes/finish/OverHeadSceneCreator.h"

#include "engine/core/Random.h"

void OverHeadSceneCreator::Awake() {
    mw::Transform* player = playerTransform.get();
    if (!player) return;
    player->SetPosition({mw::Random::Range(minX, maxX), -0.3f, mw::Random::Range(minY, maxY)});
    if (mw::Transform* goal = goalTransform.get()) player->LookAt(goal->position());
}
