/*
 * Holds the save writer's text to a reference: the same data turned into a JSON tree by ToJson and
 * printed with an indent of two. Record builds a filled GameData, a case changes a fresh copy of
 * it, and both Serialize and WriteText have to give the reference text. The last test takes floats
 * for which the two texts differ and compares parsed values instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/GameData.h"

namespace {

using nlohmann::ordered_json;

// A record of `teams` teams whose fixtures and counters differ from team to team.
GameData Record(int teams) {
    GameData g;
    g.playerName = "Bench";
    g.week = 3;
    g.ourTeamId = 1;
    g.ourLeagueId = 2;
    // Enough weeks for each team to meet the others twice: 4 teams give 6 and 20 give 38. The
    // condition keeps the count at 0 for an empty record, where the formula would give -2.
    const int weeks = teams > 1 ? 2 * teams - 2 : 0;
    for (int w = 0; w < weeks; ++w) {
        g.scoredGoal.push_back(w % 4);
        g.concededGoal.push_back((w * 7) % 5);
    }
    g.defPower = 71;
    g.midPower = 0;
    g.atackPower = 100;
    for (int t = 0; t < teams; ++t) {
        Team team;
        team.name = "Team " + std::to_string(t);
        team.played = t;
        team.won = t / 2;
        team.drawn = t % 3;
        team.lost = 1;
        team.goalScored = 3 * t;
        team.concededGoal = 40 - t;
        team.averaj = team.goalScored - team.concededGoal;
        team.point = 3 * team.won + team.drawn;
        // The ids only have to vary, as this is no playable schedule: in a record of 4, team 0
        // gets 1, 2, 3, 0, 1, 2, which includes itself.
        for (int w = 0; w < weeks; ++w) team.fixtureTeamIds.push_back((t + w + 1) % teams);
        g.teams.push_back(team);
    }
    g.budget = 12.5f;
    g.season = 4;
    g.tacticNumbers = {0, 1, 1};
    g.nextFloats.assign(10, 0.0f);
    g.nextInt.assign(10, 0);
    g.nextStrings.assign(10, "");
    return g;
}

// The saved text is the tree's indented dump, byte for byte, whatever the names and numbers
// hold; a string that held a longer save before is overwritten, not appended to.
TEST(SaveText, IsTheTreesDumpByteForByte) {
    std::string controls;
    for (int c = 1; c < 0x20; ++c) controls += static_cast<char>(c);
    struct Case {
        const char* what;
        std::function<void(GameData&)> change;
    };
    const std::vector<Case> cases = {
        {"a plain record", [](GameData&) {}},
        {"names with quotes, backslashes and control characters",
         [&](GameData& g) {
             g.playerName = "\"The\" \\Boss\\";
             g.teams[0].name = "tab\there, line\nbreak, " + controls;
             // The length is given because a string built from the bare literal would stop at the
             // embedded NUL and keep three characters instead of six.
             g.defPlayerName = std::string("nul\0in", 6);
             // JSON demands an escape for characters below 0x20, so for the last three here, but
             // not for 0x7f.
             g.nextStrings[2] = "\x7f\b\f\r";
         }},
        {"names in other scripts",
         [](GameData& g) {
             g.playerName = "Çağlar Söyüncü";
             g.teams[1].name = "Ψ København 東京 \xF0\x9F\x8F\x86";
             g.midPlayerName = "Łukasz";
             g.attackPlayerName = "Ünal";
         }},
        {"a tenth", [](GameData& g) { g.budget = 0.1f; }},
        {"a tiny budget", [](GameData& g) { g.budget = 1e-7f; }},
        {"a large budget with decimals", [](GameData& g) { g.budget = 123456.789f; }},
        {"the largest budget", [](GameData& g) { g.budget = SaveRanges::kMaxBudget; }},
        {"the lowest budget", [](GameData& g) { g.budget = SaveRanges::kMinBudget; }},
        {"a negative budget", [](GameData& g) { g.budget = -0.75f; }},
        {"a zero budget", [](GameData& g) { g.budget = 0.0f; }},
        {"a negative zero budget", [](GameData& g) { g.budget = -0.0f; }},
        {"spare floats at the edges",
         [](GameData& g) {
             // Among these are the largest finite float, the smallest subnormal (1e-45f rounds to
             // it) and the negated smallest normal one. Nine entries replace the record's ten, so
             // the array's length changes too.
             g.nextFloats = {0.1f, 1e-7f, 123456.789f, -198.0f, 3.4028235e38f, 1e-45f, -1.1754944e-38f, 2.14f, 19.0f};
         }},
        {"negative counters", [](GameData& g) { g.teams[2].averaj = -400; g.nextInt = {-2147483647 - 1, 2147483647}; }},
        {"empty arrays",
         [](GameData& g) {
             g.teams.clear();
             g.scoredGoal.clear();
             g.concededGoal.clear();
             g.tacticNumbers.clear();
             g.nextFloats.clear();
             g.nextInt.clear();
             g.nextStrings.clear();
         }},
        {"empty strings everywhere",
         [](GameData& g) {
             g.playerName.clear();
             for (Team& t : g.teams) t.name.clear();
         }},
        {"long arrays",
         [](GameData& g) {
             // Replaces the whole record, so the match arrays grow from 6 to 38 entries along with
             // the spare ones.
             g = Record(20);
             g.nextFloats.assign(SaveShape::kMaxSpareEntries, 0.3f);
             g.nextInt.assign(SaveShape::kMaxSpareEntries, 7);
             g.nextStrings.assign(SaveShape::kMaxSpareEntries, "spare");
         }},
        {"the largest career",
         [](GameData& g) {
             std::vector<std::string> names;
             for (int i = 0; i < 24; ++i) names.push_back("Club " + std::to_string(i));
             g = savefile::LargestCareer(names, 3, 10).gameData;
         }},
    };
    std::string kept(200000, 'x');  // a longer text than any case: each save replaces it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData g = Record(4);
        c.change(g);
        // dump ends without a line break, so the closing newline is added by hand.
        const std::string expected = savefile::ToJson({g}).dump(2) + "\n";
        EXPECT_EQ(savefile::Serialize({g}), expected);
        // kept isn't cleared between cases: from the second on it holds the text of the case
        // before, so a short save after a longer one shows whether the old tail is gone.
        savefile::WriteText(g, kept);
        EXPECT_EQ(kept, expected);
    }
}

// Where the tree's own number printing does not find the shortest digits of a float's double,
// the text has the shortest instead: a different text, but the same JSON value, and the float
// reads back bit for bit.
TEST(SaveText, FloatsTheTreePrintsLongerReadBackTheSame) {
    for (float budget : {100.00244f, 1.0000637f}) {
        GameData g = Record(4);
        g.budget = budget;
        const std::string text = savefile::Serialize({g});
        const std::string dumped = savefile::ToJson({g}).dump(2) + "\n";
        EXPECT_LT(text.size(), dumped.size()) << budget;
        EXPECT_EQ(ordered_json::parse(text), ordered_json::parse(dumped));
        // The number is read as a double, and narrowing it has to land on the very float that was
        // saved, so the comparison has no tolerance.
        EXPECT_EQ(static_cast<float>(ordered_json::parse(text)["gameData"]["budget"].get<double>()), budget);
    }
}

}  // namespace
