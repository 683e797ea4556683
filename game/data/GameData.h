#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The save record: what a slot file holds. Plain records, written field by field in
// declaration order; the field names are the keys of the file.

// One team of the saved league table.
struct Team {
    std::string name;  // the team's name when the career started; not read back
    int position = 0;  // never set by the game
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalScored = 0;
    int concededGoal = 0;
    int averaj = 0;
    int point = 0;
    std::vector<int> fixtureTeamIds;  // the opponent's id for each week
};

struct GameData {
    std::string playerName;
    int week = 0;
    int ourTeamId = 0;
    int ourLeagueId = 0;
    std::vector<int> scoredGoal;    // per week
    std::vector<int> concededGoal;  // per week
    int defPower = 0;
    int midPower = 0;
    int atackPower = 0;
    std::vector<Team> teams;  // league list order
    float budget = 0.0f;
    int season = 0;
    std::vector<int> tacticNumbers;
    std::vector<float> nextFloats;
    std::vector<int> nextInt;
    std::vector<std::string> nextStrings;  // an empty string stands for none
    std::string defPlayerName;
    std::string midPlayerName;
    std::string attackPlayerName;
};

// The top-level object of every slot file.
struct JsonWrapper {
    GameData gameData;
};

// What a save must look like to fit the league it names. Reading checks every array against
// these sizes before anything is allocated for it, so a hostile file cannot make us reserve
// more than the league itself needs.
struct SaveShape {
    size_t teams = 0;         // n, the league's team count
    size_t weeks = 0;         // 2n - 2
    size_t tacticGroups = 0;  // the authored length of the career's tactic list
    // The spare lists are not tied to the league; this bounds them instead.
    static constexpr size_t kMaxSpareEntries = 256;
};

namespace savefile {

nlohmann::ordered_json ToJson(const JsonWrapper& wrapper);
// The file text: indented for reading.
std::string Serialize(const JsonWrapper& wrapper);

// Reads a parsed slot file into `out`. Every key that a load puts back into the live records
// must be present with the right type; the keys a load never reads (the spare lists, the
// reserved names, a team's name and position) may be absent, but must have the right type when
// present. Arrays must have the lengths of `shape`; the week, the career team and every fixture
// id must lie inside the league, and every week's fixtures must pair the teams off (each
// team's opponent has that team as its own opponent). On failure `out` is untouched and
// `error` names the first offending key.
bool FromJson(const nlohmann::ordered_json& document, const SaveShape& shape, JsonWrapper& out, std::string& error);

// The league id of a parsed slot file, read before its shape is known; false with `error` set
// when the file does not even have one.
bool PeekLeagueId(const nlohmann::ordered_json& document, int& leagueId, std::string& error);

}  // namespace savefile
