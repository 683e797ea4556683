#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/ArtRecipes.h"
#include "game/data/LeaguesEnum.h"
#include "game/data/TeamsScriptable.h"

// A league owns its team records. The list may be reordered (the table sort does, and puts
// it back in id order); the records themselves never move, so references to them stay valid.
using TeamList = std::vector<std::unique_ptr<TeamsScriptable>>;

class LeagueScriptable {
public:
    LeagueScriptable() = default;
    LeagueScriptable(const LeagueScriptable&) = delete;
    LeagueScriptable& operator=(const LeagueScriptable&) = delete;

    LeaguesEnum leagueEnum = LeaguesEnum::England;
    int id = 0;  // index in the table of all leagues
    CrestRecipe logo;
    std::string leagueName;  // authored name; screens show the localised one
    TeamList teams;
};
