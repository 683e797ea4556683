#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/ArtRecipes.h"

class EventControl;

// The match feed: a fixed number of rows filled from the top, one per event; once all are
// used, the newest row is added at the end and the oldest dropped. The first row is the
// kick-off.
class EventManager : public mw::Behaviour {
public:
    std::vector<mw::Ref<EventControl>> events;  // the rows, in their order under the feed
    mw::Prefab<EventControl> eventTemplate;
    float rowHeight = 120.0f;  // reference units between rows, newest last

    void Awake() override;
    void CreateNewEvent(const std::string& eventMessage, const mw::Color& color, bool isGoal, const CrestRecipe* logo);

    int Counter() const { return counter; }

private:
    bool Reuse(const std::string& eventMessage, const mw::Color& color, bool isGoal, const CrestRecipe* logo);
    void ReadRows();
    void StackRows();

    int counter = 0;
};
