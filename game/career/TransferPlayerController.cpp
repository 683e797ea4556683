/*
 * Turns a line's power into its offer by walking the records with a falling rating and price,
 * writing both into each record and filling the row of the same index, until the rating no longer
 * exceeds the power.
 */
#include "game/career/TransferPlayerController.h"

#include "game/career/CareerRecords.h"
#include "game/career/PlayerButtonController.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/PlayerScriptable.h"

void TransferPlayerController::AdjustTransferWindow(int power) {
    const CareerDataScriptable* career = CareerRecords::Career();
    const float budget = career ? career->budget : 0.0f;
    int r = startingRating;
    float p = startingPrice;
    size_t shown = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        // Starting at 95 and 250 with power 92, rows 95, 94 and 93 are filled at 250, 240 and 230;
        // at 92 the loop ends with three shown and a content height of 765.
        if (power >= r) {
            // Only players rated above the line are offered; the rest of the rows go.
            for (size_t j = i; j < buttons.size(); ++j)
                if (buttons[j]) buttons[j]->gameObject().SetActive(false);
            if (contentImageTransform) {
                const glm::vec2 size = contentImageTransform->sizeDelta();
                contentImageTransform->SetSizeDelta({size.x, kRowHeight * static_cast<float>(shown)});
            }
            if (emptyMarker) emptyMarker->SetActive(shown == 0);
            return;
        }
        PlayerScriptable* record = players[i];
        if (record) {
            record->price = p;
            record->rating = r;
            if (i < buttons.size() && buttons[i]) {
                buttons[i]->gameObject().SetActive(true);
                buttons[i]->SetPlayerButtonController(*record, budget >= p);
            }
        }
        ++shown;
        --r;
        p -= 10.0f;
    }
    if (emptyMarker) emptyMarker->SetActive(shown == 0);
}
