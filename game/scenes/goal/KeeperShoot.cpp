/*
 * Scales the spot's x by 0.2: x = 5 places him at 1.
 */
#include "game/scenes/goal/KeeperShoot.h"

void KeeperShoot::AdjustPosition() {
    if (!shootPos) return;
    glm::vec3 p = transform().position();
    p.x = 0.2f * shootPos->position().x;
    transform().SetPosition(p);
}
