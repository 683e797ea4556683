#include "game/menus/MenuScenes.h"

void BuildStartMenuScene() {}
