#include "game/menus/MenuScenes.h"

void BuildFirstMenuScene() {}
