#pragma once
// What the screen benchmarks share: the game's content loaded with saves in a fresh folder of
// the program's own, and a new career set up as the new-career panel leaves it.
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"
#include "game/core/GameScenes.h"
#include "game/data/CareerDataScriptable.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"
#include "game/data/LeagueScriptable.h"
#include "game/match/MatchData.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace benchgame {

// Quiet log, no sound device, saves under the temporary folder in `folder`-<pid>, the shipped
// content read. False, with the reason in `error`, when the content cannot be read.
inline bool LoadGame(const std::string& folder, std::string& error) {
    mw::Log::SetLevel(mw::LogLevel::Error);
    mw::Audio::SetHeadless(true);
    const auto dir = std::filesystem::temp_directory_path() / (folder + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    mw::SetPersistentDataPath(dir);
    mw::Prefs::Reload();
    return GameScenes::LoadContent(DefaultContentDir(), error);
}

// A new career of the manager "Ali" with the given club; the hub may be opened next.
inline void StartCareer(int leagueId, int teamId) {
    ContentStore& content = Content();
    CareerDataScriptable& career = content.CareerData();
    LeagueScriptable& league = *content.AllLeagues().leagues[static_cast<size_t>(leagueId)];
    career.careerNumber = 0;
    career.leagueId = leagueId;
    career.league = &league;
    career.teamId = teamId;
    career.team = league.teams[static_cast<size_t>(teamId)].get();
    career.playerName = "Ali";
    if (JsonData* data = JsonData::Instance()) data->InitLeague();
    MatchRecord().team1 = nullptr;
    MatchRecord().team2 = nullptr;
}

}  // namespace benchgame
