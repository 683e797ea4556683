#include "game/match/PositionManager.h"

void PositionManager::GetSceneResult(int /*result*/) {}
