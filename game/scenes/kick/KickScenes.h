#pragma once

// Registers the pass scene (build index 4) and the shoot scene (build index 5).
void RegisterKickScenes();
