/*
 * Puts both kick scenes on the scene list in one call.
 */
#include "game/scenes/kick/KickScenes.h"

#include "game/scenes/kick/PassScene.h"
#include "game/scenes/kick/ShootScene.h"

void RegisterKickScenes() {
    RegisterPassScene();
    RegisterShootScene();
}
