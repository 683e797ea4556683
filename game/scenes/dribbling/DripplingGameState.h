#pragma once

// Whether the dribble is still being played; both end paths look at it first, so the scene
// sends one result.
enum class DripplingGameState : int { Playing = 0, End = 1 };
