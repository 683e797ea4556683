/*
 * Tests the career save files from end to end: what a new career writes, what later saves change,
 * what a load restores and which files it refuses. LiveRecords stands for the game's memory in one
 * run, so saving from one and loading into another acts out a restart. The SaveFiles fixture
 * points the game manager and a JsonData service at such a set and collects the warnings that are
 * logged. Saves land in the background, so the tests read a slot through SlotText, which waits for
 * them. Capture takes a comparable snapshot of the live records, used to show that a refused load
 * changed nothing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <csignal>
#include <cstdlib>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "game/core/GameManager.h"
#include "game/data/CareerSceneManager.h"
#include "game/data/JsonData.h"
#include "tests/game/data/DataFixtures.h"
#include "support/TestDataFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The live records of one run: two leagues (eight and four teams) and the career record.
struct LiveRecords {
    AllLeaguesScriptable all;
    CareerDataScriptable career;
    // Must stay below the two records it is constructed from, as members are built in declaration
    // order.
    CareerSceneManager generator{career, all};

    LiveRecords() {
        // Two sizes give two season lengths, 2 * 7 = 14 weeks and 2 * 3 = 6, so a file that mixes
        // up the leagues does not fit.
        for (int n : {8, 4}) {
            auto league = std::make_unique<LeagueScriptable>();
            // Read before the league is added, so the id equals the position it is about to take.
            league->id = static_cast<int>(all.leagues.size());
            league->leagueEnum = static_cast<LeaguesEnum>(league->id);
            league->leagueName = "League " + std::to_string(league->id);
            // Distinct ratings, so the ratings restored for the career team are noticed.
            for (int i = 0; i < n; ++i) league->teams.push_back(datatest::MakeTeam(i, 190 + 7 * i));
            all.leagues.push_back(std::move(league));
        }
        // The list lengths must be set before a save or load: the loader compares the file's
        // tactics with the length found here.
        career.tacticNumbers.assign(3, 0);
        career.nextFloats.assign(10, 0.0f);
        career.nextInt.assign(10, 0);
        career.nextStrings.assign(10, "");
    }

    // The new-career screens' choices: slot, league, team and name.
    void Choose(int slot, int leagueId, int teamId, std::string name) {
        // The ids and the pointers describe the same choice twice and have to agree. The league is
        // set before the team, because the team is looked up in it.
        career.careerNumber = slot;
        career.leagueId = leagueId;
        career.league = all.leagues[static_cast<size_t>(leagueId)].get();
        career.teamId = teamId;
        career.team = career.league->teams[static_cast<size_t>(teamId)].get();
        career.playerName = std::move(name);
    }
    TeamList& Teams() { return career.league->teams; }
};

// Everything a load may write, to show that a refused load wrote nothing.
struct TeamState {
    int attack, midrange, defense, position, played, won, drawn, lost, goalScored, concededGoal, averaj, point;
    std::vector<int> fixtureTeamsId;
    // Compares all members in turn, so a field added to the struct is compared without further
    // work, but it still has to be filled in Capture.
    bool operator==(const TeamState&) const = default;
};
struct LiveState {
    int careerNumber, week, leagueId, teamId, season, defPower, midPower, attackPower;
    std::string playerName;
    // Compared by address. Two snapshots are equal only if they come from the same LiveRecords, so
    // the round-trip test compares field by field instead.
    const LeagueScriptable* league;
    const TeamsScriptable* team;
    std::vector<int> scoredGoal, concededGoal, tacticNumbers;
    float budget;
    std::vector<std::vector<TeamState>> leagues;
    bool operator==(const LiveState&) const = default;
};

// Copies the values out, so later changes to the live records do not reach the snapshot.
LiveState Capture(const LiveRecords& live) {
    const CareerDataScriptable& c = live.career;
    // Filled by position. The order must follow the declaration of LiveState, since two swapped
    // ints would still compile. The same goes for the team values below.
    LiveState s{c.careerNumber, c.week, c.leagueId, c.teamId, c.season, c.defPower, c.midPower, c.attackPower,
                c.playerName, c.league, c.team, c.scoredGoal, c.concededGoal, c.tacticNumbers, c.budget, {}};
    // Takes in every league, not just the career's, so a load that writes to the wrong one is
    // noticed.
    for (const auto& league : live.all.leagues) {
        std::vector<TeamState> teams;
        for (const auto& t : league->teams)
            teams.push_back({t->attack, t->midrange, t->defense, t->position, t->played, t->won, t->drawn, t->lost,
                             t->goalScored, t->concededGoal, t->averaj, t->point, t->fixtureTeamsId});
        s.leagues.push_back(std::move(teams));
    }
    return s;
}

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        mw::Log::SetLevel(mw::LogLevel::Info);
        // Keeps warnings and anything more severe, so that a test can count the lines of a failed
        // load and look at their text.
        mw::Log::SetSink([this](mw::LogLevel level, std::string_view line) {
            if (level >= mw::LogLevel::Warn) warnings_.emplace_back(line);
        });
        // A fixed seed, so that the simulated matches start from the same random state in every
        // test.
        mw::Random::InitState(7);

        manager_ = &mw::GameObject::Create("GameManager").AddComponent<GameManager>();
        Attach(live_);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture. It has to go before the members do, or a line
        // logged during their destruction would reach a destroyed list.
        mw::Log::SetSink({});
    }

    // Points the game manager at `live` and brings a new save service, as a visit to the
    // career scene does.
    JsonData& Attach(LiveRecords& live) {
        // The manager holds plain pointers, so `live` must stay alive for as long as the service
        // is used. Tests that attach a local set do so for their last steps, or attach live_
        // again.
        manager_->careerData = &live.career;
        manager_->allLeagues = &live.all;
        JsonData& data = mw::GameObject::Create("JsonData").AddComponent<JsonData>();
        data.careerSceneManager = &live.generator;
        std::vector<std::string> paths;
        // One path for each of the three slots, in slot order, as the slot number is the index.
        for (int slot = 0; slot < 3; ++slot) paths.push_back(JsonData::SlotPath(slot));
        data.paths = paths;
        return data;
    }
    JsonData& Data() { return *JsonData::Instance(); }

    // The file as it is once the saves on their way have landed.
    std::string SlotText(int slot) {
        JsonData::WaitForSaves();
        // A file that cannot be read gives an empty text, which SlotJson then cannot parse, so the
        // test fails there instead of going on.
        return mw::Files::ReadAllText(JsonData::SlotPath(slot)).value_or("");
    }
    ordered_json SlotJson(int slot) { return ordered_json::parse(SlotText(slot)); }

    // Plays `weeks` weeks: every pairing simulated, the career team's scores written into its
    // per-week arrays, the week advanced and the revenue booked, then saved as the hub does.
    void PlayWeeks(LiveRecords& live, int weeks) {
        TeamList& teams = live.Teams();
        for (int w = 0; w < weeks; ++w) {
            const size_t week = static_cast<size_t>(live.career.week);
            for (size_t i = 0; i < teams.size(); ++i) {
                // The fixture list holds team ids, and they serve as indexes here because MakeTeam
                // gives each team its list position as its id.
                const size_t j = static_cast<size_t>(teams[i]->fixtureTeamsId[week]);
                // Each match is listed by both teams. T0-T7 is played when i is 0 and skipped when
                // i is 7, so it counts once.
                if (j < i) continue;
                // The first number belongs to the team that calls, the second to its opponent.
                // That is why the two branches below read them the other way round.
                const MatchScore score = teams[i]->PlayMatch(*teams[j]);
                if (teams[i].get() == live.career.team) {
                    live.career.scoredGoal[week] = score[0][0];
                    live.career.concededGoal[week] = score[0][1];
                } else if (teams[j].get() == live.career.team) {
                    live.career.scoredGoal[week] = score[0][1];
                    live.career.concededGoal[week] = score[0][0];
                }
            }
            // Advanced only after the whole round, since the loop above uses the week as it was at
            // the start.
            live.career.week += 1;
            live.career.budget += 1.35f;
            // A failed ASSERT leaves only this helper; the calling test carries on.
            ASSERT_TRUE(Data().SaveLeague());
        }
    }

    // Declared first, so it is set up before the engine and destroyed after it.
    testsupport::TestDataFolder data_{"mw-saves"};
    const fs::path dir_ = data_.path();
    // Declared above the engine, so it outlives it.
    std::vector<std::string> warnings_;
    mw::Engine engine_;
    mw::HeadlessDriver driver_{engine_};
    GameManager* manager_ = nullptr;
    LiveRecords live_;
};

// The order is part of the check, as the file's keys are compared with this list one by one. The
// spelling is the file's own, "atackPower" included; changing it in the code would make existing
// saves unreadable.
const std::vector<std::string> kGameDataKeys = {
    "playerName", "week",    "ourTeamId",     "ourLeagueId", "scoredGoal", "concededGoal",  "defPower",
    "midPower",   "atackPower", "teams",      "budget",      "season",     "tacticNumbers", "nextFloats",
    "nextInt",    "nextStrings", "defPlayerName", "midPlayerName", "attackPlayerName"};
const std::vector<std::string> kTeamKeys = {"name", "position", "played", "won", "drawn", "lost",
                                            "goalScored", "concededGoal", "averaj", "point", "fixtureTeamIds"};

// Works because ordered_json keeps the order of the file, while plain json would return the keys
// sorted.
std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// ---- A new career ---------------------------------------------------------------------------

TEST_F(SaveFiles, NewCareerInAnEightTeamLeagueWritesTheWholeSeason) {
    // Counters and tactics left over from an earlier career in the same run.
    for (auto& t : live_.all.leagues[0]->teams) t->won = 4, t->point = 12, t->played = 5;
    live_.career.tacticNumbers = {1, 0, 1};
    live_.all.leagues[0]->teams[3]->teamName = "Lions";
    TeamsScriptable& lions = *live_.all.leagues[0]->teams[3];
    lions.attack = 75, lions.midrange = 72, lions.defense = 70;
    live_.Choose(1, 0, 3, "Ali");

    ASSERT_TRUE(Data().InitLeague());

    // Only the chosen slot may be written.
    EXPECT_FALSE(mw::Files::Exists(JsonData::SlotPath(0)));
    const std::string text = SlotText(1);
    // Indented for reading, one key per line, in declaration order.
    EXPECT_EQ(text.rfind("{\n  \"gameData\": {\n    \"playerName\": \"Ali\",\n    \"week\": 0,\n    \"ourTeamId\": 3,\n", 0), 0u)
        << text.substr(0, 200);
    const ordered_json file = ordered_json::parse(text);
    EXPECT_EQ(Keys(file), std::vector<std::string>{"gameData"});
    const ordered_json& g = file["gameData"];
    EXPECT_EQ(Keys(g), kGameDataKeys);
    EXPECT_EQ(g["ourLeagueId"], 0);
    EXPECT_EQ(g["season"], 0);
    // Eight teams play 2 * 7 = 14 weeks, one entry for each.
    EXPECT_EQ(g["scoredGoal"], ordered_json(std::vector<int>(14, 0)));
    EXPECT_EQ(g["concededGoal"], ordered_json(std::vector<int>(14, 0)));
    EXPECT_EQ(g["tacticNumbers"], ordered_json(std::vector<int>(3, 0)));
    // The powers are taken from the ratings of the chosen team: defence 70, midrange 72 and attack
    // 75, three different numbers so that a swap shows.
    EXPECT_EQ(g["defPower"], 70);
    EXPECT_EQ(g["midPower"], 72);
    EXPECT_EQ(g["atackPower"], 75);
    EXPECT_EQ(g["budget"].get<double>(), 19.0);
    EXPECT_EQ(g["nextInt"], ordered_json(std::vector<int>(10, 0)));

    ASSERT_EQ(g["teams"].size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const ordered_json& t = g["teams"][i];
        EXPECT_EQ(Keys(t), kTeamKeys) << i;
        EXPECT_EQ(t["name"], live_.Teams()[i]->teamName);
        for (const char* counter : {"position", "played", "won", "drawn", "lost", "goalScored", "concededGoal", "averaj", "point"})
            EXPECT_EQ(t[counter], 0) << i << " " << counter;
        ASSERT_EQ(t["fixtureTeamIds"].size(), 14u) << i;
        // The file must hold the schedule that was generated in memory, not a second one made for
        // the save.
        EXPECT_EQ(t["fixtureTeamIds"], ordered_json(live_.Teams()[i]->fixtureTeamsId));
    }
    // The circle method's first half, repeated.
    EXPECT_EQ(g["teams"][0]["fixtureTeamIds"], ordered_json(std::vector<int>{7, 6, 5, 4, 3, 2, 1, 7, 6, 5, 4, 3, 2, 1}));

    // The slot's label is kept in the preferences under the slot number, next to the save and not
    // inside it.
    EXPECT_EQ(mw::Prefs::GetString("career1"), "Ali - Lions");
    EXPECT_FALSE(mw::Prefs::HasKey("career0"));
    // The live records were started too.
    EXPECT_EQ(live_.career.budget, 19.0f);
    EXPECT_EQ(live_.career.attackPower, 75);
    // The four wins set at the top must be gone from memory as well as from the file.
    for (auto& t : live_.Teams()) EXPECT_EQ(t->won, 0);
}

TEST_F(SaveFiles, ASecondNewCareerOnTheSameServiceDoesNotAppendTeams) {
    live_.Choose(0, 0, 0, "First");
    ASSERT_TRUE(Data().InitLeague());
    // The same slot and service again, now with the small league. If the record were not emptied
    // first, the file would hold 8 + 4 = 12 teams.
    live_.Choose(0, 1, 2, "Second");
    ASSERT_TRUE(Data().InitLeague());
    const ordered_json g = SlotJson(0)["gameData"];
    EXPECT_EQ(g["playerName"], "Second");
    EXPECT_EQ(g["teams"].size(), 4u);
    // Four teams play 2 * 3 = 6 weeks, so the 14 entries of the first career must be cut as well.
    EXPECT_EQ(g["scoredGoal"].size(), 6u);
}

// ---- Saves after a transfer, a tactic and a match -------------------------------------------

TEST_F(SaveFiles, ATransferAndATacticReachTheFile) {
    live_.Choose(2, 0, 5, "Kim");
    ASSERT_TRUE(Data().InitLeague());
    // Two weeks are played so that the standings and budget are no longer zero or at their start,
    // and a save that lost them would be noticed.
    PlayWeeks(live_, 2);

    // A bought attacker replaces the line power and is paid for.
    live_.career.attackPower = 93;
    live_.career.budget -= 17.5f;
    ASSERT_TRUE(Data().SaveTransfer());
    ordered_json afterTransfer = SlotJson(2)["gameData"];
    EXPECT_EQ(afterTransfer["atackPower"], 93);
    // Read back as a float, the type the career uses, so that the comparison is exact.
    EXPECT_EQ(afterTransfer["budget"].get<float>(), live_.career.budget);

    live_.career.tacticNumbers[1] = 1;
    ASSERT_TRUE(Data().SaveTactic());
    ordered_json afterTactic = SlotJson(2)["gameData"];
    EXPECT_EQ(afterTactic["tacticNumbers"], ordered_json(std::vector<int>{0, 1, 0}));
    // Nothing but the tactics changed.
    afterTactic.erase("tacticNumbers");
    afterTransfer.erase("tacticNumbers");
    // With the tactics taken out of both documents, the rest has to be equal down to the last
    // value.
    EXPECT_EQ(afterTactic, afterTransfer);

    // Loading the slot again gives the career team the bought player's rating.
    LiveRecords fresh;
    // The load takes its slot from the career record, so the number has to be set before it.
    fresh.career.careerNumber = 2;
    JsonData& loader = Attach(fresh);
    ASSERT_TRUE(loader.LoadLeague());
    // The team was built with 190 + 7 * 5 = 225 points, 75 for each line, so 93 can only have come
    // from the file.
    EXPECT_EQ(fresh.career.team->attack, 93);
    EXPECT_EQ(fresh.career.attackPower, 93);
    EXPECT_EQ(fresh.career.tacticNumbers, (std::vector<int>{0, 1, 0}));
}

TEST_F(SaveFiles, TheSeasonsEndClearsTheSavedTacticsAndWeeks) {
    live_.Choose(0, 1, 1, "Noa");  // four teams, six weeks
    ASSERT_TRUE(Data().InitLeague());
    // Set and saved first, so that the zeros at the end prove a reset rather than a value that
    // never changed.
    live_.career.tacticNumbers[2] = 1;
    ASSERT_TRUE(Data().SaveTactic());
    PlayWeeks(live_, 3);
    // The hub's end of season: the career record starts over in place, then the league is saved.
    live_.career.OnEndOfSeason(6);
    // OnEndOfSeason works on the career record alone, and the standings of the teams need this
    // step of their own. Without it the file would start season 1 with old points.
    for (auto& t : live_.Teams()) t->ResetTeamStats();
    ASSERT_TRUE(Data().SaveLeague());
    const ordered_json g = SlotJson(0)["gameData"];
    EXPECT_EQ(g["season"], 1);
    EXPECT_EQ(g["week"], 0);
    EXPECT_EQ(g["tacticNumbers"], ordered_json(std::vector<int>(3, 0)));
    EXPECT_EQ(g["scoredGoal"], ordered_json(std::vector<int>(6, 0)));
    for (const auto& t : g["teams"]) EXPECT_EQ(t["point"], 0);
}

// ---- Round trip ---------------------------------------------------------------------------

TEST_F(SaveFiles, ALoadRestoresTheStandingsAndTheNextOpponentExactly) {
    live_.Choose(0, 0, 2, "Sam");
    ASSERT_TRUE(Data().InitLeague());
    PlayWeeks(live_, 5);
    live_.career.tacticNumbers = {1, 1, 0};
    ASSERT_TRUE(Data().SaveTactic());
    const LiveState saved = Capture(live_);
    // The opponent of the first week not yet played, which is what the player sees next after a
    // load.
    const int nextOpponent = live_.career.team->fixtureTeamsId[static_cast<size_t>(live_.career.week)];

    // A fresh run: authored records only, nothing of the career in memory.
    LiveRecords fresh;
    fresh.career.careerNumber = 0;
    JsonData& loader = Attach(fresh);
    ASSERT_TRUE(loader.LoadLeague());

    const LiveState loaded = Capture(fresh);
    EXPECT_EQ(loaded.week, 5);
    EXPECT_EQ(loaded.week, saved.week);
    EXPECT_EQ(loaded.season, saved.season);
    EXPECT_EQ(loaded.leagueId, saved.leagueId);
    EXPECT_EQ(loaded.teamId, saved.teamId);
    EXPECT_EQ(loaded.playerName, "Sam");
    EXPECT_EQ(loaded.scoredGoal, saved.scoredGoal);
    EXPECT_EQ(loaded.concededGoal, saved.concededGoal);
    EXPECT_EQ(loaded.tacticNumbers, saved.tacticNumbers);
    EXPECT_EQ(loaded.budget, saved.budget);  // bit for bit
    EXPECT_EQ(loaded.defPower, saved.defPower);
    EXPECT_EQ(loaded.midPower, saved.midPower);
    EXPECT_EQ(loaded.attackPower, saved.attackPower);
    // The pointers must lead into the fresh records. They are checked against those here because
    // the saved snapshot holds addresses from the other set.
    EXPECT_EQ(fresh.career.league, fresh.all.leagues[0].get());
    EXPECT_EQ(fresh.career.team, fresh.all.leagues[0]->teams[2].get());
    // Standings and schedules of the career's league; positions are the hub's to recompute.
    ASSERT_EQ(loaded.leagues[0].size(), saved.leagues[0].size());
    // Every field of every team, the schedule included, so a single wrong counter names its team
    // in the output.
    for (size_t i = 0; i < saved.leagues[0].size(); ++i) EXPECT_EQ(loaded.leagues[0][i], saved.leagues[0][i]) << i;
    // The other league is not touched.
    EXPECT_TRUE(fresh.all.leagues[1]->teams[0]->fixtureTeamsId.empty());
    EXPECT_EQ(fresh.career.team->fixtureTeamsId[static_cast<size_t>(fresh.career.week)], nextOpponent);
    EXPECT_EQ(loader.lastLoadedPath(), JsonData::SlotPath(0));
}

TEST_F(SaveFiles, BudgetsComeBackBitForBit) {
    live_.Choose(1, 1, 0, "Bo");
    ASSERT_TRUE(Data().InitLeague());
    // The largest budget play reaches stands in for the largest float, which no load takes.
    for (float budget : {0.1f, -7.25f, 123.456f, 1e-7f, SaveRanges::kMaxBudget, 987654.3f, 16777217.0f, -0.0f, 2.6500001f}) {
        // The list covers values with no exact binary form, a very small one, a negative zero and
        // 16777217, which as a float is already 16777216.
        live_.career.budget = budget;
        ASSERT_TRUE(Data().SaveTransfer());
        LiveRecords fresh;
        fresh.career.careerNumber = 1;
        ASSERT_TRUE(Attach(fresh).LoadLeague());
        // The bits are compared because == takes 0.0 and -0.0 for equal and would hide a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fresh.career.budget), std::bit_cast<std::uint32_t>(budget))
            << budget << " came back as " << fresh.career.budget;
        // Back to the running career, with a service of its own.
        ASSERT_TRUE(Attach(live_).LoadLeague());
    }
}

TEST_F(SaveFiles, ReadersTakeKeysByNameInAnyOrderAndWithoutTheUnreadOnes) {
    live_.Choose(0, 0, 4, "Eli");
    ASSERT_TRUE(Data().InitLeague());
    PlayWeeks(live_, 3);
    const LiveState saved = Capture(live_);

    // Keys reversed, the spare lists, reserved names and team names and positions left out.
    const ordered_json g = SlotJson(0)["gameData"];
    ordered_json reordered = ordered_json::object();
    // Walking backwards and adding to an ordered object turns the key order round, so a reader
    // that relied on the order would fail.
    for (auto it = g.rbegin(); it != g.rend(); ++it) {
        const std::string key = it.key();
        // "defPlayerName", "midPlayerName" and "attackPlayerName" end in "PlayerName" and are
        // dropped. "playerName" begins with a small p, does not match and stays, as a load needs
        // it.
        if (key == "nextFloats" || key == "nextInt" || key == "nextStrings" || key.ends_with("PlayerName")) continue;
        if (key != "teams") {
            reordered[key] = it.value();
            continue;
        }
        ordered_json teams = ordered_json::array();
        for (const auto& t : it.value()) {
            ordered_json copy = ordered_json::object();
            for (auto k = t.rbegin(); k != t.rend(); ++k)
                if (k.key() != "name" && k.key() != "position") copy[k.key()] = k.value();
            teams.push_back(copy);
        }
        reordered["teams"] = teams;
    }
    // Written without indentation, so the layout of the text does not matter to the reader either.
    ASSERT_TRUE(mw::Files::WriteAllText(JsonData::SlotPath(0), ordered_json{{"gameData", reordered}}.dump()));

    LiveRecords fresh;
    JsonData& loader = Attach(fresh);
    ASSERT_TRUE(loader.LoadLeague());
    const LiveState loaded = Capture(fresh);
    EXPECT_EQ(loaded.leagues[0], saved.leagues[0]);
    EXPECT_EQ(loaded.scoredGoal, saved.scoredGoal);
    EXPECT_EQ(loaded.budget, saved.budget);
}

// ---- Broken and hostile slot files ----------------------------------------------------------

struct BrokenFile {
    // A name for the trace and a function that makes the damaged text out of a valid save.
    std::string name;
    // Gets the valid text and a parsed copy that it may change. Edit works on the copy, Raw on the
    // text.
    std::function<std::string(const std::string& text, ordered_json& doc)> make;
};

// Edits the valid document and returns its text.
BrokenFile Edit(std::string name, std::function<void(ordered_json& g)> edit) {
    // `edit` is captured by copy because the function runs long after this call has returned. It
    // gets a reference into the document, so its changes are in the text dumped below.
    return {std::move(name), [edit](const std::string&, ordered_json& doc) {
                edit(doc["gameData"]);
                return doc.dump(2);
            }};
}
BrokenFile Raw(std::string name, std::function<std::string(const std::string&)> make) {
    return {std::move(name), [make](const std::string& text, ordered_json&) { return make(text); }};
}

// Builds the list of files that a load has to refuse: broken text first, then valid JSON with
// wrong types, sizes or references, then numbers out of range and last the missing keys. Apart
// from the raw texts, each case changes one thing in an otherwise valid save, so the check it aims
// at is the one that must catch it.
std::vector<BrokenFile> BrokenFiles() {
    std::vector<BrokenFile> cases = {
        Raw("empty", [](const std::string&) { return std::string(); }),
        Raw("truncated", [](const std::string& t) { return t.substr(0, t.size() / 2); }),
        Raw("truncated by one byte", [](const std::string& t) { return t.substr(0, t.rfind('}')); }),
        Raw("not JSON", [](const std::string&) { return std::string("Ali - Lions, week 3"); }),
        Raw("binary", [](const std::string&) { return std::string("\x00\xff\xfe{\"gameData\"", 14); }),
        Raw("an array", [](const std::string&) { return std::string("[1, 2, 3]"); }),
        Raw("a number", [](const std::string&) { return std::string("42"); }),
        Raw("no gameData", [](const std::string&) { return std::string("{\"save\": {}}"); }),
        Raw("gameData not an object", [](const std::string&) { return std::string("{\"gameData\": [1]}"); }),
        Raw("deeply nested", [](const std::string&) { return std::string(100000, '[') + std::string(100000, ']'); }),
        Raw("larger than any save", [](const std::string& t) { return t + std::string(JsonData::kMaxSaveBytes, ' '); }),
        Edit("week as text", [](ordered_json& g) { g["week"] = "3"; }),
        Edit("week as a fraction", [](ordered_json& g) { g["week"] = 2.5; }),
        Edit("week past the season", [](ordered_json& g) { g["week"] = 14; }),
        Edit("negative week", [](ordered_json& g) { g["week"] = -1; }),
        Edit("budget as text", [](ordered_json& g) { g["budget"] = "19M $"; }),
        Edit("budget beyond a float", [](ordered_json& g) { g["budget"] = 1e300; }),
        Edit("season beyond an int", [](ordered_json& g) { g["season"] = 99999999999LL; }),
        Edit("player name a number", [](ordered_json& g) { g["playerName"] = 7; }),
        Edit("unknown league", [](ordered_json& g) { g["ourLeagueId"] = 9; }),
        Edit("negative league", [](ordered_json& g) { g["ourLeagueId"] = -1; }),
        Edit("league id as text", [](ordered_json& g) { g["ourLeagueId"] = "0"; }),
        Edit("the four-team league with eight teams", [](ordered_json& g) { g["ourLeagueId"] = 1; }),
        Edit("team index out of range", [](ordered_json& g) { g["ourTeamId"] = 8; }),
        Edit("negative team index", [](ordered_json& g) { g["ourTeamId"] = -3; }),
        Edit("one team too few", [](ordered_json& g) { g["teams"].erase(7); }),
        Edit("one team too many", [](ordered_json& g) { g["teams"].push_back(g["teams"][0]); }),
        Edit("teams not an array", [](ordered_json& g) { g["teams"] = ordered_json::object(); }),
        Edit("a team not an object", [](ordered_json& g) { g["teams"][3] = 3; }),
        Edit("a counter as bool", [](ordered_json& g) { g["teams"][2]["point"] = true; }),
        Edit("a counter null", [](ordered_json& g) { g["teams"][2]["won"] = nullptr; }),
        Edit("fixture id past the league", [](ordered_json& g) { g["teams"][1]["fixtureTeamIds"][4] = 8; }),
        Edit("negative fixture id", [](ordered_json& g) { g["teams"][1]["fixtureTeamIds"][0] = -1; }),
        Edit("fixture id as text", [](ordered_json& g) { g["teams"][1]["fixtureTeamIds"][0] = "6"; }),
        Edit("a team meets itself", [](ordered_json& g) { g["teams"][5]["fixtureTeamIds"][2] = 5; }),
        Edit("pairings that do not match", [](ordered_json& g) {
            // T0 then claims T6 in week 0 and T7 in week 1, while those teams name others. Both
            // ids are in range and neither is its own, so only a check from both sides finds this.
            std::swap(g["teams"][0]["fixtureTeamIds"][0], g["teams"][0]["fixtureTeamIds"][1]);
        }),
        Edit("fixtures one week short", [](ordered_json& g) { g["teams"][6]["fixtureTeamIds"].erase(13); }),
        Edit("scores one week long", [](ordered_json& g) { g["scoredGoal"].push_back(0); }),
        Edit("conceded not an array", [](ordered_json& g) { g["concededGoal"] = 0; }),
        Edit("tactics one group short", [](ordered_json& g) { g["tacticNumbers"].erase(0); }),
        Edit("huge score array", [](ordered_json& g) { g["scoredGoal"] = std::vector<int>(200000, 1); }),
        Edit("huge fixture array", [](ordered_json& g) { g["teams"][0]["fixtureTeamIds"] = std::vector<int>(200000, 1); }),
        Edit("huge spare array", [](ordered_json& g) { g["nextInt"] = std::vector<int>(100000, 1); }),
        Edit("huge team list", [](ordered_json& g) {
            ordered_json teams = ordered_json::array();
            // Far more entries than the league has teams, and all of them empty, so the list has
            // to be refused by its size or by its first entry.
            for (int i = 0; i < 20000; ++i) teams.push_back(ordered_json::object());
            g["teams"] = teams;
        }),
        Edit("spare floats as text", [](ordered_json& g) { g["nextFloats"][0] = "0"; }),
        // Numbers no play reaches: they would overflow once played on.
        Edit("season at the largest int", [](ordered_json& g) { g["season"] = INT_MAX; }),
        Edit("season past the last", [](ordered_json& g) { g["season"] = SaveRanges::kMaxSeason + 1; }),
        Edit("negative season", [](ordered_json& g) { g["season"] = -1; }),
        Edit("points at the largest int", [](ordered_json& g) { g["teams"][2]["point"] = INT_MAX; }),
        Edit("more points than three a week", [](ordered_json& g) { g["teams"][2]["point"] = 3 * 14 + 1; }),
        Edit("more matches than weeks", [](ordered_json& g) { g["teams"][3]["played"] = 15; }),
        Edit("negative wins", [](ordered_json& g) { g["teams"][3]["won"] = -1; }),
        Edit("draws at the largest int", [](ordered_json& g) { g["teams"][3]["drawn"] = INT_MAX; }),
        Edit("losses past the season", [](ordered_json& g) { g["teams"][3]["lost"] = 15; }),
        Edit("goals at the largest int", [](ordered_json& g) { g["teams"][1]["goalScored"] = INT_MAX; }),
        Edit("conceded at the smallest int", [](ordered_json& g) { g["teams"][1]["concededGoal"] = INT_MIN; }),
        Edit("goal difference at the smallest int", [](ordered_json& g) { g["teams"][1]["averaj"] = INT_MIN; }),
        Edit("a position past the league", [](ordered_json& g) { g["teams"][1]["position"] = 9; }),
        Edit("a power past 100", [](ordered_json& g) { g["defPower"] = 101; }),
        Edit("a power at the largest int", [](ordered_json& g) { g["midPower"] = INT_MAX; }),
        Edit("a negative power", [](ordered_json& g) { g["atackPower"] = -1; }),
        Edit("a week's goals at the largest int", [](ordered_json& g) { g["scoredGoal"][2] = INT_MAX; }),
        Edit("a week's goals negative", [](ordered_json& g) { g["concededGoal"][0] = -1; }),
        Edit("a budget past what play reaches", [](ordered_json& g) { g["budget"] = 3.0e38; }),
        Edit("a budget below any start", [](ordered_json& g) { g["budget"] = -1.0e30; }),
        Edit("a tactic no group offers", [](ordered_json& g) { g["tacticNumbers"][1] = 2; }),
        Edit("a tactic one below the largest int", [](ordered_json& g) { g["tacticNumbers"][0] = INT_MAX - 1; }),
        Edit("a tactic at the largest int", [](ordered_json& g) { g["tacticNumbers"][0] = INT_MAX; }),
        Edit("a negative tactic", [](ordered_json& g) { g["tacticNumbers"][2] = -1; }),
        Edit("reserved name a list", [](ordered_json& g) { g["defPlayerName"] = ordered_json::array(); }),
    };
    // The keys a load cannot do without. The spare lists and the three reserved names are not in
    // the list, because a file without them still loads.
    for (std::string key : {"playerName", "week", "ourTeamId", "ourLeagueId", "scoredGoal", "concededGoal", "defPower",
                                   "midPower", "atackPower", "teams", "budget", "season", "tacticNumbers"})
        cases.push_back(Edit("missing " + key, [key](ordered_json& g) { g.erase(key); }));
    // The same for a team, where only the name and the position may be missing.
    for (std::string key : {"played", "won", "drawn", "lost", "goalScored", "concededGoal", "averaj", "point", "fixtureTeamIds"})
        cases.push_back(Edit("missing team " + key, [key](ordered_json& g) { g["teams"][4].erase(key); }));
    return cases;
}

TEST_F(SaveFiles, BrokenAndHostileFilesChangeNothing) {
    // A saved career, then more play that is not saved: a load that went through, even in
    // part, would show in the live records.
    live_.Choose(0, 0, 1, "Ria");
    ASSERT_TRUE(Data().InitLeague());
    PlayWeeks(live_, 3);
    // The text of the week 3 save, from which every broken file is made.
    const std::string valid = SlotText(0);
    // From here on memory differs from the file in week, budget, tactics, name, standings, ratings
    // and schedule, so a load that stopped halfway would leave a trace in one of them.
    live_.career.week = 9;
    live_.career.budget = -3.0f;
    live_.career.tacticNumbers = {1, 1, 1};
    live_.career.playerName = "Changed";
    for (auto& t : live_.Teams()) t->point += 100, t->attack += 1;
    live_.Teams()[0]->fixtureTeamsId.assign(14, 1);

    const LiveState before = Capture(live_);
    // The service keeps its own copy of the career, which the next save builds on, so it must
    // survive a refused load too. Its text form makes it easy to compare.
    const std::string recordBefore = savefile::Serialize({Data().record()});

    for (const BrokenFile& broken : BrokenFiles()) {
        SCOPED_TRACE(broken.name);
        // Parsed anew in each round, so that the damage of one case does not stay for the next.
        ordered_json doc = ordered_json::parse(valid);
        ASSERT_TRUE(mw::Files::WriteAllText(JsonData::SlotPath(0), broken.make(valid, doc)));
        // Emptied just before the load, so that the count below covers this load alone.
        warnings_.clear();
        EXPECT_FALSE(Data().LoadLeague());
        EXPECT_EQ(Capture(live_), before);
        EXPECT_EQ(savefile::Serialize({Data().record()}), recordBefore);
        // One line for each refused file, neither silence nor a line for every bad value.
        ASSERT_EQ(warnings_.size(), 1u);
        EXPECT_NE(warnings_[0].find("Unable to read the save data"), std::string::npos) << warnings_[0];
    }

    // The same file, untouched, still loads.
    ASSERT_TRUE(mw::Files::WriteAllText(JsonData::SlotPath(0), valid));
    // The counter-check: the service still works after all the refusals, and week 3 from the file
    // replaces week 9.
    EXPECT_TRUE(Data().LoadLeague());
    EXPECT_EQ(live_.career.week, 3);
}

// The widest numbers play can reach still load, and come back as they were.
TEST_F(SaveFiles, NumbersAtTheEdgesOfWhatPlayReachesLoad) {
    live_.Choose(0, 0, 1, "Ria");
    ASSERT_TRUE(Data().InitLeague());
    ordered_json doc = SlotJson(0);
    // A reference into doc, so the changes below end up in the text that is written, and again
    // when the budget is changed later on.
    ordered_json& g = doc["gameData"];
    g["season"] = SaveRanges::kMaxSeason;
    g["budget"] = SaveRanges::kMinBudget;
    g["defPower"] = 0;
    g["midPower"] = SaveRanges::kMaxPower;
    // Index 13 is the last of the 14 weeks.
    g["scoredGoal"][13] = SaveRanges::kMaxGoalsPerMatch;
    g["tacticNumbers"] = {1, 0, 1};
    // A win in each of the 14 weeks, the most a team can reach; the broken files show that 15
    // matches are refused.
    g["teams"][1]["played"] = g["teams"][1]["won"] = 14;
    // Three points for 14 wins. One more, 43, is among the refused files.
    g["teams"][1]["point"] = 42;
    g["teams"][1]["goalScored"] = 14 * SaveRanges::kMaxGoalsPerMatch;
    // All goals scored and none conceded gives the largest goal difference, and the next team
    // holds its mirror image below zero.
    g["teams"][1]["averaj"] = 14 * SaveRanges::kMaxGoalsPerMatch;
    g["teams"][2]["concededGoal"] = 14 * SaveRanges::kMaxGoalsPerMatch;
    g["teams"][2]["averaj"] = -14 * SaveRanges::kMaxGoalsPerMatch;
    // Position 8 is the last place in this league of eight, while 9 is refused.
    g["teams"][3]["position"] = 8;
    ASSERT_TRUE(mw::Files::WriteAllText(JsonData::SlotPath(0), doc.dump(2)));
    // On failure the last warning is shown, as it names the key that was turned down.
    ASSERT_TRUE(Data().LoadLeague()) << (warnings_.empty() ? "" : warnings_.back());
    EXPECT_EQ(live_.career.season, SaveRanges::kMaxSeason);
    EXPECT_EQ(live_.career.budget, SaveRanges::kMinBudget);
    EXPECT_EQ(live_.career.tacticNumbers, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(live_.Teams()[1]->point, 42);
    EXPECT_EQ(live_.Teams()[2]->averaj, -14 * SaveRanges::kMaxGoalsPerMatch);

    // The other end of the budget needs a load of its own, since the first one held the lowest
    // value.
    g["budget"] = SaveRanges::kMaxBudget;
    ASSERT_TRUE(mw::Files::WriteAllText(JsonData::SlotPath(0), doc.dump(2)));
    ASSERT_TRUE(Data().LoadLeague());
    EXPECT_EQ(live_.career.budget, SaveRanges::kMaxBudget);
}

// A name from a file obeys the rule of a typed one: twenty letters, no control characters.
TEST_F(SaveFiles, ALoadedNameKeepsToTheTypedNamesRule) {
    live_.Choose(0, 0, 1, "Ria");
    ASSERT_TRUE(Data().InitLeague());
    const std::string valid = SlotText(0);
    struct Case {
        // The name as it stands in the file, and as it must be after the load.
        std::string stored, loaded;
    };
    // The limit counts letters, not bytes. In the third name "Çağlar Öztürk — the " is exactly 20
    // letters with its last space, though it takes more bytes in UTF-8. In the second the line
    // break, the tab and the 0x7f are dropped and the rest moves together.
    const std::vector<Case> cases = {
        {std::string(1000000, 'a'), std::string(20, 'a')},
        {"Ada\nLove\tlace\x7f", "AdaLovelace"},
        {"Çağlar Öztürk — the longest of names", "Çağlar Öztürk — the "},
        {"Ria", "Ria"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        ordered_json doc = ordered_json::parse(valid);
        doc["gameData"]["playerName"] = c.stored;
        ASSERT_TRUE(mw::Files::WriteAllText(JsonData::SlotPath(0), doc.dump(2)));
        ASSERT_TRUE(Data().LoadLeague());
        EXPECT_EQ(live_.career.playerName, c.loaded);
        // The service's record is checked apart from the career, because it is what the next save
        // writes.
        EXPECT_EQ(Data().record().playerName, c.loaded) << "the next save writes the kept name";
    }
}

TEST_F(SaveFiles, FailuresNameTheOffendingKey) {
    live_.Choose(0, 0, 1, "Ria");
    ASSERT_TRUE(Data().InitLeague());
    ordered_json doc = SlotJson(0);
    // Ids in a league of eight run from 0 to 7, so 11 belongs to no team.
    doc["gameData"]["teams"][6]["fixtureTeamIds"][3] = 11;
    ASSERT_TRUE(mw::Files::WriteAllText(JsonData::SlotPath(0), doc.dump()));
    warnings_.clear();
    EXPECT_FALSE(Data().LoadLeague());
    ASSERT_EQ(warnings_.size(), 1u);
    // The path gives both indexes, counted from zero: the seventh team and its fourth week.
    EXPECT_NE(warnings_[0].find("gameData.teams[6].fixtureTeamIds[3]"), std::string::npos) << warnings_[0];
}

TEST_F(SaveFiles, AMissingFileIsAFailedLoadThatChangesNothing) {
    live_.Choose(1, 0, 6, "Jo");
    ASSERT_TRUE(Data().InitLeague());
    PlayWeeks(live_, 1);
    const LiveState before = Capture(live_);
    const std::string recordBefore = savefile::Serialize({Data().record()});

    live_.career.careerNumber = 2;  // a slot never used
    warnings_.clear();
    EXPECT_FALSE(Data().LoadLeague());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0], "Unable to read the save data, file does not exist");
    // Put back before the comparison, because the snapshot includes the slot number that the test
    // itself changed.
    live_.career.careerNumber = 1;
    EXPECT_EQ(Capture(live_), before);
    EXPECT_EQ(savefile::Serialize({Data().record()}), recordBefore);
    // A single space is the value before any load has succeeded, and the failed one must not store
    // its path here.
    EXPECT_EQ(Data().lastLoadedPath(), " ");
}

TEST_F(SaveFiles, WithoutAGameManagerNothingIsSavedOrLoaded) {
    live_.Choose(0, 0, 0, "X");
    // Goes through the manager's game object, and manager_ must not be used after this.
    mw::DestroyImmediate(manager_->gameObject());
    EXPECT_FALSE(Data().InitLeague());
    EXPECT_FALSE(Data().LoadLeague());
    EXPECT_FALSE(mw::Files::Exists(JsonData::SlotPath(0)));
    // InitLeague has to give up before it generates a schedule, not just before it writes the
    // file.
    EXPECT_TRUE(live_.Teams()[0]->fixtureTeamsId.empty());
}

// A child process saves in a loop and is killed at a random moment, over and over: after every
// kill the slot loads, as the career of the last save that completed, and the temporaries the
// kills leave behind are swept by the next save that completes. MATCHWEEK_SAVE_KILLS sets the
// number of kills (scripts/save-soak.sh runs thousands).
TEST_F(SaveFiles, KilledWhileSavingTheSlotAlwaysLoadsAsTheOldOrTheNewCareer) {
    live_.Choose(0, 0, 1, "Ria");
    ASSERT_TRUE(Data().InitLeague());
    // The two careers the child alternates between.
    auto become = [this](int which) {
        // The three values sit in different parts of the file. A slot mixed from both careers, or
        // cut off between them, would match neither text.
        live_.career.week = which == 0 ? 5 : 9;
        live_.career.budget = which == 0 ? 12.5f : -3.25f;
        live_.Teams()[2]->point = which == 0 ? 7 : 21;
    };
    std::string texts[2];
    for (int which : {0, 1}) {
        become(which);
        ASSERT_TRUE(Data().SaveLeague());
        // The exact bytes of each complete save, read after the write has landed.
        texts[which] = SlotText(0);
    }
    const char* env = std::getenv("MATCHWEEK_SAVE_KILLS");
    // 40 kills unless the environment gives a number.
    const int kills = env ? std::atoi(env) : 40;
    // Seeded with the process id, so that each run tries other moments for the kill.
    std::mt19937 rng(static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<int> wait(0, 4000);  // microseconds
    for (int k = 0; k < kills; ++k) {
        // The child gets a copy of the memory but shares the folder, so its changes to live_ stay
        // its own and only the files reach the parent.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Has no end on purpose. The child leaves only by being killed, so it never runs the
            // rest of the test or the teardown of the shared folder.
            for (int i = 0;; ++i) {
                become(i % 2);
                Data().SaveLeague();
            }
        }
        ::usleep(static_cast<useconds_t>(wait(rng)));
        ::kill(child, SIGKILL);
        // Waits until the child is really gone, so that nobody is writing any more when the slot
        // is read, and no dead process is left behind.
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        const std::string text = SlotText(0);
        // The whole text is compared, so a partly written file fails even if it could still be
        // parsed.
        ASSERT_TRUE(text == texts[0] || text == texts[1]) << "kill " << k << " left a slot of " << text.size() << " bytes";
        ASSERT_TRUE(Data().LoadLeague()) << "kill " << k;
        // Follows the parent's own load, which took over whichever of the two careers was in the
        // slot.
        ASSERT_TRUE(live_.career.week == 5 || live_.career.week == 9);
    }
    // The last kill may have left temporaries, and only a save that completes removes them.
    ASSERT_TRUE(Data().SaveLeague());
    JsonData::WaitForSaves();  // the write sweeps once it is done
    std::set<std::string> entries;
    for (const auto& e : fs::directory_iterator(dir_)) entries.insert(e.path().filename().string());
    // The complete content of the folder: the one slot used and the preferences with its label. A
    // single leftover makes the sets differ.
    EXPECT_EQ(entries, (std::set<std::string>{"careerOne.json", "prefs.json"})) << "every leftover swept";
}

// The saves keep their slot's file from one to the next, yet follow the slot screen's path for
// it and the data folder when either changes, and a save after one that failed because the data
// folder had gone makes the folder again.
TEST_F(SaveFiles, SavesFollowTheSlotsPathAndTheDataFolderAndMakeAGoneOneAgain) {
    live_.Choose(0, 1, 1, "Ada");
    ASSERT_TRUE(Data().InitLeague());
    const auto tacticIn = [](const fs::path& file) {
        // Waits before it reads, otherwise it might see the file as it was before the save.
        JsonData::WaitForSaves();
        const auto text = mw::Files::ReadAllText(file);
        // A missing file gives -1, which is no tactic the test writes, so it cannot pass for a
        // saved value.
        return text ? ordered_json::parse(*text)["gameData"]["tacticNumbers"][0].get<int>() : -1;
    };
    const auto saveTactic = [&](int tactic) {
        live_.career.tacticNumbers[0] = tactic;
        EXPECT_TRUE(Data().SaveTactic());
    };

    const fs::path elsewhere = dir_ / "elsewhere.json";
    // Changes the path after the slot was already saved once, so a service that held on to the
    // earlier file would write to the wrong place.
    Data().paths[0] = elsewhere.string();
    saveTactic(1);
    EXPECT_EQ(tacticIn(elsewhere), 1);
    // Still the 0 that InitLeague wrote, while the save with tactic 1 went to the other file.
    EXPECT_EQ(tacticIn(JsonData::SlotPath(0)), 0) << "the old file is left as it was";

    Data().paths.clear();  // the slot's own file in the data folder
    saveTactic(1);
    EXPECT_EQ(tacticIn(JsonData::SlotPath(0)), 1);
    testsupport::TempFolder other("mw-saves-other");
    const fs::path otherData = other.path() / "data";
    // The folder "data" does not exist yet, and the save that follows has to create it.
    mw::SetPersistentDataPath(otherData);
    // Back to 0, which differs from the last value saved, so the file in the new folder is known
    // to come from this save.
    saveTactic(0);
    EXPECT_EQ(tacticIn(otherData / JsonData::kSlotFileNames[0]), 0);

    // Takes the folder away underneath a service that has already saved there.
    fs::remove_all(otherData);
    saveTactic(1);
    // SaveTactic itself returned true, as saveTactic expects, so the lost write shows only here.
    EXPECT_TRUE(Data().hasUnsavedChanges()) << "the folder had gone";
    // The same tactic again: the save must go through although the value has not changed, since
    // the one before never reached the disk.
    saveTactic(1);
    EXPECT_FALSE(Data().hasUnsavedChanges());
    EXPECT_EQ(tacticIn(otherData / JsonData::kSlotFileNames[0]), 1);
    // Back to the fixture's folder before `other` goes out of scope.
    mw::SetPersistentDataPath(dir_);
}

TEST_F(SaveFiles, SlotNamesAndLabels) {
    EXPECT_EQ(fs::path(JsonData::SlotPath(0)), dir_ / "careerOne.json");
    EXPECT_EQ(fs::path(JsonData::SlotPath(1)), dir_ / "careerTwo.json");
    EXPECT_EQ(fs::path(JsonData::SlotPath(2)), dir_ / "careerThree.json");
    // There are three slots, 0 to 2, and a number past them gets no path.
    EXPECT_EQ(JsonData::SlotPath(3), "");
    // The label keys count from zero and the file names from One, so slot 2 is "career2" here but
    // careerThree.json on disk.
    EXPECT_EQ(JsonData::SlotLabelKey(2), "career2");
    EXPECT_EQ(JsonData::SlotLabel("Ali", "Lions"), "Ali - Lions");
}

}  // namespace
