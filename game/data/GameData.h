#pragma once
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/JsonLimits.h"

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

    // The shape of a league of n teams.
    static SaveShape ForLeague(size_t teams, size_t tacticGroups) { return {teams, 2 * teams - 2, tacticGroups}; }
};

// The largest numbers that play can put into a save. A file holding anything outside them was
// not written by the game, and its numbers would overflow once played on, so it is refused.
struct SaveRanges {
    // Line powers: authored ratings and bought players' ratings are 0..100.
    static constexpr int kMaxPower = 100;
    // Goals of one side in one match: at most 45 chances come from the clock and at most 100
    // from boosts (the settings' limit), each worth one goal.
    static constexpr int kMaxGoalsPerMatch = 200;
    // Seasons and money stop counting there (no career gets near either).
    static constexpr int kMaxSeason = 100000;
    static constexpr float kMaxBudget = 1.0e9f;
    // A career starts with its ratings' sum less 198 (at least -198), and a purchase needs the
    // money, so the budget never falls below that start or zero.
    static constexpr float kMinBudget = -198.0f;
    // Every tactic group offers two options, 0 and 1.
    static constexpr int kTacticOptions = 2;
};

namespace savefile {

// Slot files are refused past these before they are parsed; the largest save of the shipped
// leagues is far smaller, and content whose saves would not fit is refused at start-up.
inline constexpr mw::JsonLimits kLimits{1 << 20, 16};

// The slot file as a JSON tree (what the file's text holds, for checks that compare values).
nlohmann::ordered_json ToJson(const JsonWrapper& wrapper);
// The file text: indented for reading, the same text as ToJson(...).dump(2) and a line break,
// but for a float whose double the tree prints with more digits than it needs (here the
// shortest digits of that double, the same value) and a name that is not UTF-8 (U+FFFD for
// each broken sequence, where the tree's dump would throw).
std::string Serialize(const JsonWrapper& wrapper);
// The same text written into `out`, whose old contents it replaces: nothing is built on the
// way and `out` keeps its capacity, so a save into a string kept from the last one allocates
// nothing.
void WriteText(const GameData& data, std::string& out);

// Reads a parsed slot file into `out`. Every key that a load puts back into the live records
// must be present with the right type; the keys a load never reads (the spare lists, the
// reserved names, a team's name and position) may be absent, but must have the right type when
// present. Arrays must have the lengths of `shape`; the week, the career team and every fixture
// id must lie inside the league, and every week's fixtures must pair the teams off (each
// team's opponent has that team as its own opponent). Every number the game plays with must
// lie in the range play can reach (SaveRanges, and a season's counters within what its weeks
// allow). The player name is kept as PlayerName::Clean leaves it, as a typed one is. On failure
// `out` is untouched and `error` names the first offending key.
bool FromJson(const nlohmann::ordered_json& document, const SaveShape& shape, JsonWrapper& out, std::string& error);

// The league id of a parsed slot file, read before its shape is known; false with `error` set
// when the file does not even have one.
bool PeekLeagueId(const nlohmann::ordered_json& document, int& leagueId, std::string& error);

// The shape a league id calls for; nullopt, with `error` set, when there is no such league.
using ShapeOf = std::function<std::optional<SaveShape>(int leagueId, std::string& error)>;

// A whole slot file from its text: the limits, the JSON, the league it names and then
// FromJson against that league's shape. On failure `out` is untouched and `error` says why.
bool Read(std::string_view text, const ShapeOf& shapeOf, JsonWrapper& out, std::string& error);

// The largest save a career in a league of these teams can write: the longest name, every
// number at its widest within SaveRanges, the tactic and spare lists as the content sizes them.
JsonWrapper LargestCareer(const std::vector<std::string>& teamNames, size_t tacticGroups, size_t spareEntries);

// Whether the largest save of such a league would load back: written, it keeps to kLimits and
// passes FromJson. Otherwise false with `error` saying why (for the content's error line).
bool LargestCareerLoadsBack(const std::vector<std::string>& teamNames, size_t tacticGroups, size_t spareEntries,
                            std::string& error);

}  // namespace savefile
