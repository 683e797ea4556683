#include "game/menus/JerseyAdjuster.h"

#include "engine/core/Log.h"
#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/match/MatchData.h"

void JerseyAdjuster::AjustJersey() {
    const GameManager* gm = GameManager::Instance();
    const MatchData* match = gm ? gm->matchData : nullptr;
    if (!match || !match->homeTeamJerseyTexture) {
        mw::Log::Warn("Shirt: no home kit in the match record to dress the model in");
        return;
    }
    jerseyTexture = ArtCache::KitPattern(*match->homeTeamJerseyTexture, kPatternSize);
    // The renderer's own material, so other models sharing the material keep their shirt.
    if (jerseyObject) jerseyObject->material().SetMainTexture(jerseyTexture);
}
