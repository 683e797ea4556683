#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class PlayerButtonController;
class PlayerScriptable;

// The offer of one line: players from startingRating downwards, one per rating point, each
// 10 M cheaper than the one above; only players rated above the line's power are shown.
class TransferPlayerController : public mw::Behaviour {
public:
    std::vector<PlayerScriptable*> players;               // the line's records, in list order
    std::vector<mw::Ref<PlayerButtonController>> buttons;  // one row per record, same order
    float startingPrice = 250.0f;
    int startingRating = 95;
    mw::ui::RectRef contentImageTransform;  // the scrolling content that holds the rows
    // Shown instead of the rows when the line is already at the top of the market.
    mw::Ref<mw::GameObject> emptyMarker;

    static constexpr float kRowHeight = 255.0f;  // reference units per row

    // Rewrites the records' ratings and prices and fills the rows for a line of `power`.
    void AdjustTransferWindow(int power);
};
