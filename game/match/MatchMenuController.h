#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/StaticInstance.h"

// The match screen: teams, score, minute, power bar, boost button, tactics panel and feed.
// Created with the match scene; survives the skill scenes, which hide and show its panel.
class MatchMenuController : public PersistentSingleton<MatchMenuController> {
public:
    // Root of the screen's interface, shown and hidden as a whole.
    mw::Ref<mw::GameObject> MatchMenuUi;

    void OpenMatchaMenuUI();
    void CloseMatchaMenuUI();
};
