/*
 * Adds speed times step to the ball's z and leaves x and y alone; without a player or his settings
 * the ball is not carried.
 */
#include "game/scenes/dribbling/Mover.h"

#include "engine/core/Time.h"
#include "game/data/PlayerSettings.h"
#include "game/scenes/dribbling/PlayerController.h"

namespace Drippling {

void Mover::FixedUpdate() {
    const PlayerController* player = playerController.get();
    if (!player || !player->playerSettings) return;
    mw::Transform& t = transform();
    t.SetPosition(t.position() + glm::vec3(0, 0, 1) * mw::Time::deltaTime() * player->playerSettings->Speed());
}

}  // namespace Drippling
