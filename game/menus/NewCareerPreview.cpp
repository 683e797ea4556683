/*
 * Looks up the running career and asks the art cache for pictures of its league and team; without
 * a career nothing changes.
 */
#include "game/menus/NewCareerPreview.h"

#include "game/art/ArtCache.h"
#include "game/core/GameManager.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/LeagueScriptable.h"
#include "game/data/TeamsScriptable.h"
#include "game/menus/LeagueButton.h"

void NewCareerPreview::Refresh() {
    const GameManager* gm = GameManager::Instance();
    const CareerDataScriptable* career = gm ? gm->careerData : nullptr;
    if (!career) return;
    if (leagueFlag && career->league)
        leagueFlag->SetSprite(ArtCache::Flag(LeagueFlagKey(career->league->leagueEnum), 192, 128));
    // With no team yet, the crest and kit keep whatever they showed before.
    if (career->team) {
        if (teamLogo) teamLogo->SetSprite(ArtCache::Crest(career->team->logo, 160));
        if (teamKit) teamKit->SetSprite(ArtCache::Kit(career->team->JerseyTexture, 384, 384));
    }
}
