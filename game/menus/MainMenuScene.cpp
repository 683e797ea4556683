#include "game/menus/MenuScenes.h"

void BuildMainMenuScene() {}
