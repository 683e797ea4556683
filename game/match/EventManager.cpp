/*
 * Fills the match feed's rows in order, then recycles them. Awake collects the child rows, blanks
 * them and gives the first to the kick-off. CreateNewEvent takes the next unused row, then the
 * oldest one through Reuse, and builds a row from the template only if Reuse finds none. The
 * events list must follow the child order, since ReadRows rebuilds it from the children.
 */
#include "game/match/EventManager.h"

#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/match/EventControl.h"

#include <algorithm>

void EventManager::Awake() {
    ReadRows();
    for (auto& row : events)
        if (row) row->DisableImage();
    if (!events.empty() && events[0]) {
        GameManager* gm = GameManager::Instance();
        const std::string kickOff = gm && gm->currentLanguage ? gm->currentLanguage->KickOff : std::string();
        events[0]->EnableImage();
        events[0]->AdjustEvent(mw::Color(0.5f, 0.5f, 0.5f, 1.0f), kickOff, false, nullptr);
    }
    // Row 0 belongs to the kick-off, so the next event goes to row 1.
    counter = 1;
    StackRows();
}

void EventManager::CreateNewEvent(const std::string& eventMessage, const mw::Color& color, bool isGoal,
                                  const CrestRecipe* logo) {
    if (counter < static_cast<int>(events.size())) {
        if (EventControl* row = events[static_cast<size_t>(counter)].get()) {
            row->AdjustEvent(color, eventMessage, isGoal, logo);
            row->EnableImage();
        }
    } else if (Reuse(eventMessage, color, isGoal, logo)) {
    } else if (eventTemplate) {
        EventControl& row = mw::Instantiate(eventTemplate, &transform());
        row.transform().SetSiblingIndex(transform().childCount() - 1);
        row.AdjustEvent(color, eventMessage, isGoal, logo);
        if (!events.empty() && events[0]) events[0]->DestroyEvent();
        // The new row is not in the list yet; reading the children again adds it in last place.
        ReadRows();
        StackRows();
    }
    // Keeps growing past the number of rows, which is what sends later events to Reuse.
    counter += 1;
}

bool EventManager::Reuse(const std::string& eventMessage, const mw::Color& color, bool isGoal,
                         const CrestRecipe* logo) {
    // The oldest row becomes the newest: the feed scrolls without making or freeing a row.
    if (events.empty() || !events[0]) return false;
    EventControl& row = *events[0];
    row.transform().SetAsLastSibling();
    // Matches the sibling move above: rows A, B, C become B, C, A in both orders.
    std::rotate(events.begin(), events.begin() + 1, events.end());
    row.AdjustEvent(color, eventMessage, isGoal, logo);
    row.EnableImage();
    StackRows();
    return true;
}

void EventManager::ReadRows() {
    events.clear();
    for (mw::Transform* child : transform().children()) {
        if (child->gameObject().destroyed()) continue;
        if (EventControl* row = child->gameObject().GetComponent<EventControl>()) events.emplace_back(row);
    }
}

void EventManager::StackRows() {
    float y = 0.0f;
    for (auto& row : events) {
        if (!row) continue;
        if (auto* rect = dynamic_cast<mw::ui::RectTransform*>(&row->transform())) {
            rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
            rect->SetPivot({0.5f, 0.0f});
            rect->SetAnchoredPosition({0.0f, y});
            // At a rowHeight of 120, rows start at 0, 120 and 240 and are 108 high, leaving a gap
            // of 12.
            rect->SetSizeDelta({0.0f, rowHeight * 0.9f});
        }
        y += rowHeight;
    }
}
