#pragma once
#include "game/core/StaticInstance.h"

// Practice: one skill scene opened again and again, for a match between the first two clubs of
// the first league (`matchweek --scene N`). Each result is logged and the scene opens again with
// fresh draws. This is how a player practises a scene and how we look at one.
class SkillScenePractice : public PersistentSingleton<SkillScenePractice> {
public:
    // Sets the game manager's match record up for the practice match: the first club of the
    // first league is the career team, the second its opponent (kit clash rule included).
    static bool PrepareMatch();
    // Prepares the match and opens `buildIndex` at once (from start-up, never from a notification).
    void Begin(int buildIndex);
    // The game manager hands every scene result here while practising.
    void OnSceneResult(int result);

    int buildIndex = -1;
    int played = 0;
    int successes = 0;
};
