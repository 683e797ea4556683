#pragma once
#include <memory>
#include <vector>

#include "game/data/LeagueScriptable.h"

// The table of all leagues, indexed by LeaguesEnum value.
class AllLeaguesScriptable {
public:
    AllLeaguesScriptable() = default;
    AllLeaguesScriptable(const AllLeaguesScriptable&) = delete;
    AllLeaguesScriptable& operator=(const AllLeaguesScriptable&) = delete;

    std::vector<std::unique_ptr<LeagueScriptable>> leagues;
};
