/*
 * Tests the loading of the game's content, first the files the game ships and then small documents
 * built in memory. The ShippedContent tests share one store that is loaded once, and check that
 * the data is balanced and consistent enough to play with. Files holds a minimal valid set of
 * documents; each BrokenCase damages one thing in a copy, and the load must then fail with a
 * one-line error naming the file and field. A failed load must also leave the records from the
 * earlier load in place. The last test goes through real files in a temporary folder and removes
 * one at a time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "game/core/LanguageContent.h"
#include "game/data/ContentStore.h"
#include "game/data/GameData.h"

namespace {

using nlohmann::json;

// ---- The shipped content -------------------------------------------------------------

class ShippedContent : public ::testing::Test {
protected:
    // Runs once before the first ShippedContent test, so the content is read a single time. The
    // tests share the store and must only read from it.
    static void SetUpTestSuite() {
        store_ = std::make_unique<ContentStore>();
        std::string error;
        loaded_ = store_->Load(DefaultContentDir(), error);
        error_ = error;
    }
    // Frees the store when the last test of the suite is done, rather than during the destruction
    // of statics at exit.
    static void TearDownTestSuite() { store_.reset(); }
    // A fatal failure here skips the test body, so after a failed load each test reports the load
    // error instead of reading from a store without content.
    void SetUp() override { ASSERT_TRUE(loaded_) << error_; }

    static std::unique_ptr<ContentStore> store_;
    static bool loaded_;
    static std::string error_;
};
std::unique_ptr<ContentStore> ShippedContent::store_;
bool ShippedContent::loaded_ = false;
std::string ShippedContent::error_;

TEST_F(ShippedContent, HoldsTheEightLeaguesInOrderWithTheirTeamCounts) {
    const AllLeaguesScriptable& all = store_->AllLeagues();
    // Team counts by league position. They must be even, as the schedule pairs the whole league
    // every week.
    const int counts[] = {20, 20, 20, 18, 18, 20, 18, 18};
    ASSERT_EQ(all.leagues.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        const LeagueScriptable& league = *all.leagues[k];
        EXPECT_EQ(static_cast<size_t>(league.leagueEnum), k);
        EXPECT_EQ(static_cast<size_t>(league.id), k);
        ASSERT_EQ(league.teams.size(), static_cast<size_t>(counts[k])) << league.leagueName;
        // Team ids have to equal list positions, because schedules store ids and these are used as
        // indexes into the team list.
        for (size_t i = 0; i < league.teams.size(); ++i) EXPECT_EQ(static_cast<size_t>(league.teams[i]->id), i);
    }
}

TEST_F(ShippedContent, TeamsAreDistinctAndRatedFromFavouritesToStrugglers) {
    std::set<std::string> names;
    for (const auto& league : store_->AllLeagues().leagues) {
        // Starting values outside the allowed ratings of 58 to 92, so the first team of the league
        // replaces both best and worst.
        int best = 0, worst = 300, inDebt = 0;
        for (const auto& team : league->teams) {
            // insert reports false for a name already in the set. The set is declared outside the
            // league loop, so a club may not appear in two leagues either.
            EXPECT_TRUE(names.insert(team->teamName).second) << "duplicate club " << team->teamName;
            for (int rating : {team->attack, team->midrange, team->defense}) {
                EXPECT_GE(rating, 58) << team->teamName;
                EXPECT_LE(rating, 92) << team->teamName;
            }
            // For example 70 + 71 + 72 = 213 gives 71, while 215 gives 71.67 and rounds up to 72.
            const int sum = team->attack + team->midrange + team->defense;
            // totalPower is the rounded mean of the three lines.
            EXPECT_EQ(team->totalPower, static_cast<int>(std::lround(sum / 3.0))) << team->teamName;
            best = std::max(best, team->totalPower);
            worst = std::min(worst, team->totalPower);
            if (team->CalculateFirstBudget() < 0.0f) ++inDebt;
        }
        EXPECT_GE(best, 85) << league->leagueName;
        EXPECT_LE(worst, 64) << league->leagueName;
        // Most clubs start a career with money; a few start in debt.
        EXPECT_GE(inDebt, 1) << league->leagueName;
        // Fewer than a third of the clubs, written as a product to avoid integer division. With 18
        // teams five may be in debt (15 < 18) but not six.
        EXPECT_LT(inDebt * 3, static_cast<int>(league->teams.size())) << league->leagueName;
    }
}

TEST_F(ShippedContent, EveryLeagueHasKitClashesAndEveryChangeColourDiffers) {
    for (const auto& league : store_->AllLeagues().leagues) {
        std::map<ColorsEnum, int> classes;
        for (const auto& team : league->teams) {
            // A colour class seen for the first time starts from a count of zero.
            ++classes[team->firstColorType];
            EXPECT_NE(team->secondColor, team->teamColor) << team->teamName;
            EXPECT_EQ(team->JerseyTexture.primary, team->teamColor) << team->teamName;
            EXPECT_FALSE(team->logo.initials.empty()) << team->teamName;
        }
        int clashingClasses = 0;
        // The comparison adds 1 for a class shared by two or more clubs and 0 otherwise.
        for (const auto& [type, count] : classes) clashingClasses += count >= 2;
        EXPECT_GE(clashingClasses, 2) << league->leagueName;
    }
}

TEST_F(ShippedContent, TransferLinesNeverOfferAFreeOrNegativePrice) {
    const TransferMarket& market = store_->Transfers();
    // Both sets live across the three lines, so a face or a name may not be repeated in another
    // line either.
    std::set<uint32_t> seeds;
    std::set<std::string> names;
    for (const TransferLine* line : {&market.defense, &market.mid, &market.attack}) {
        ASSERT_EQ(line->players.size(), 25u);
        EXPECT_EQ(line->startingRating, 95);
        EXPECT_EQ(line->startingPrice, 250.0f);
        // Row i is offered at startingPrice - 10 i; the last row must still cost something.
        const float lowest = line->startingPrice - 10.0f * static_cast<float>(line->players.size() - 1);
        // With 25 players the last row is 24, and 250 - 10 * 24 leaves 10.
        EXPECT_GT(lowest, 0.0f);
        for (const auto& player : line->players) {
            EXPECT_TRUE(seeds.insert(player->face.seed).second) << player->playerName;
            EXPECT_TRUE(names.insert(player->playerName).second) << player->playerName;
        }
    }
}

TEST_F(ShippedContent, SettingsAndTheCareerRecordAreReady) {
    EXPECT_EQ(store_->Settings().initNumberOfBoost, 3);
    EXPECT_GT(store_->DribblingSettings().Speed(), 0.0f);
    const CareerDataScriptable& career = store_->CareerData();
    EXPECT_FALSE(career.tacticNumbers.empty());
    // Ten is the length the career record's restart works on, so the shipped lists must not start
    // out shorter.
    EXPECT_GE(career.nextFloats.size(), 10u);
    EXPECT_GE(career.nextInt.size(), 10u);
    EXPECT_GE(career.nextStrings.size(), 10u);
    // leagueOrder is an index into the league list. The load has already pointed the career at
    // that league and at its first team.
    const auto& preselected = store_->AllLeagues().leagues[static_cast<size_t>(store_->Settings().leagueOrder)];
    EXPECT_EQ(career.league, preselected.get());
    EXPECT_EQ(career.team, preselected->teams[0].get());
    // Every language names every shipped league.
    for (const LanguageSystem& language : store_->Languages().languages)
        EXPECT_EQ(language.leagueNames.size(), store_->AllLeagues().leagues.size());
}

// ---- Broken content -------------------------------------------------------------------

json Team(int id, const std::string& name) {
    // Every required field is present and in range, so a case that removes or changes one value
    // fails for that reason alone. The id must match the position the team is given in the list.
    return {{"id", id},
            {"teamName", name},
            {"teamColor", "#C8102E"},
            {"sliderColor", "#E8384F"},
            {"secondColor", "#FFFFFF"},
            {"firstColorType", "Red"},
            {"crest", {{"shape", "shield"}, {"initials", "TC"}, {"primary", "#C8102E"}, {"secondary", "#FFFFFF"}}},
            {"kit", {{"pattern", "stripes"}, {"primary", "#C8102E"}, {"secondary", "#FFFFFF"}}},
            {"attack", 70},
            {"midrange", 71},
            {"defense", 72},
            {"totalPower", 71}};
}

// The smallest content that loads: one league of two teams, one player in each transfer line and
// the settings. Tests edit a fresh copy, so damage never carries over from one case to the next.
struct Files {
    json leagues = {{"leagues",
                     {{{"leagueEnum", "England"},
                       {"id", 0},
                       {"leagueName", "Test Division"},
                       {"logo", {{"shape", "roundel"}, {"initials", "TD"}, {"primary", "#112233"}, {"secondary", "#FFFFFF"}}},
                       {"teams", {Team(0, "Alpha Town"), Team(1, "Beta Rovers")}}}}}};
    json transfers = {
        {"defense", {{"startingRating", 95}, {"startingPrice", 250}, {"players", {{{"playerName", "A Back"}, {"face", {{"seed", 1}}}}}}}},
        {"mid", {{"startingRating", 95}, {"startingPrice", 250}, {"players", {{{"playerName", "A Mid"}, {"face", {{"seed", 2}}}}}}}},
        {"attack", {{"startingRating", 95}, {"startingPrice", 250}, {"players", {{{"playerName", "A Striker"}, {"face", {{"seed", 3}}}}}}}},
    };
    json settings = {{"playerSettings", {{"speed", 3.0}}},
                     {"initNumberOfBoost", 3},
                     {"leagueOrder", 0},
                     {"careerData", {{"tacticGroups", 3}, {"spareEntries", 10}}},
                     {"adverts", {{"interstitialId", "i"}, {"rewardedId", "r"}}}};
    // Raw text for what a json value cannot hold, such as a document cut off in the middle. Each
    // one that is set replaces the dump of its own document, and the other two stay valid.
    std::string leaguesText, transfersText, settingsText;  // used instead when set

    bool Load(ContentStore& store, std::string& error) const {
        // The order of the arguments is leagues, transfers, settings; all are strings, so a swap
        // would still compile.
        return store.LoadFromText(leaguesText.empty() ? leagues.dump() : leaguesText,
                                  transfersText.empty() ? transfers.dump() : transfersText,
                                  settingsText.empty() ? settings.dump() : settingsText, error);
    }
};

TEST(ContentStore, SmallFixtureContentLoads) {
    ContentStore store;
    std::string error;
    ASSERT_TRUE(Files{}.Load(store, error)) << error;
    ASSERT_EQ(store.AllLeagues().leagues.size(), 1u);
    const TeamsScriptable& beta = *store.AllLeagues().leagues[0]->teams[1];
    EXPECT_EQ(beta.teamName, "Beta Rovers");
    // The colour arrives as the text "#C8102E" and must come out equal to the same hex number.
    EXPECT_EQ(beta.teamColor, mw::Color::Hex(0xC8102E));
    EXPECT_EQ(beta.JerseyTexture.pattern, KitPattern::stripes);
    EXPECT_EQ(beta.defense, 72);
    EXPECT_EQ(store.Transfers().attack.players[0]->face.seed, 3u);
    // The settings give only a count, tacticGroups 3, from which the load sizes the career's list.
    EXPECT_EQ(store.CareerData().tacticNumbers.size(), 3u);
    EXPECT_FLOAT_EQ(store.DribblingSettings().Speed(), 3.0f);
}

// One way to damage the content, together with what the error has to say about it.
struct BrokenCase {
    const char* what;
    // Receives a fresh, valid Files and changes it in place.
    std::function<void(Files&)> breakIt;
    const char* file;   // the error names this file
    const char* field;  // ... and this field
};

// The field texts count from zero, so teams[1] is the second team. The first text of each row also
// becomes the test's name, so two rows must not differ by punctuation alone.
const BrokenCase kBroken[] = {
    {"leagues not JSON", [](Files& f) { f.leaguesText = "{\"leagues\": ["; }, "leagues.json", "not valid JSON"},
    {"no league list", [](Files& f) { f.leagues.erase("leagues"); }, "leagues.json", "leagues: missing"},
    {"odd team count", [](Files& f) { f.leagues["leagues"][0]["teams"].push_back(Team(2, "Gamma City")); },
     "leagues.json", "leagues[0].teams: holds 3 teams"},
    {"team id off its position", [](Files& f) { f.leagues["leagues"][0]["teams"][1]["id"] = 0; }, "leagues.json",
     "leagues[0].teams[1].id"},
    {"missing rating", [](Files& f) { f.leagues["leagues"][0]["teams"][0].erase("attack"); }, "leagues.json",
     "leagues[0].teams[0].attack: missing"},
    {"rating as text", [](Files& f) { f.leagues["leagues"][0]["teams"][1]["midrange"] = "70"; }, "leagues.json",
     "leagues[0].teams[1].midrange"},
    {"rating out of range", [](Files& f) { f.leagues["leagues"][0]["teams"][1]["defense"] = 140; }, "leagues.json",
     "leagues[0].teams[1].defense"},
    {"bad colour", [](Files& f) { f.leagues["leagues"][0]["teams"][0]["sliderColor"] = "red"; }, "leagues.json",
     "leagues[0].teams[0].sliderColor"},
    {"unknown colour class", [](Files& f) { f.leagues["leagues"][0]["teams"][0]["firstColorType"] = "Pink"; },
     "leagues.json", "leagues[0].teams[0].firstColorType"},
    {"bad crest shape", [](Files& f) { f.leagues["leagues"][0]["teams"][1]["crest"]["shape"] = "star"; },
     "leagues.json", "leagues[0].teams[1].crest.shape"},
    {"missing kit", [](Files& f) { f.leagues["leagues"][0]["teams"][0].erase("kit"); }, "leagues.json",
     "leagues[0].teams[0].kit: missing"},
    {"league out of order", [](Files& f) { f.leagues["leagues"][0]["leagueEnum"] = "Italy"; }, "leagues.json",
     "leagues[0].leagueEnum"},
    {"league id off its position", [](Files& f) { f.leagues["leagues"][0]["id"] = 1; }, "leagues.json",
     "leagues[0].id"},
    {"transfers not JSON", [](Files& f) { f.transfersText = "[1, 2"; }, "transfers.json", "not valid JSON"},
    {"missing transfer line", [](Files& f) { f.transfers.erase("mid"); }, "transfers.json", "mid: missing"},
    {"prices would reach zero",
     [](Files& f) {
         // Rows cost 10 less each. The two players added below make three rows at 20, 10 and 0,
         // and the last would be free.
         f.transfers["defense"]["startingPrice"] = 20;
         for (int i = 0; i < 2; ++i)
             f.transfers["defense"]["players"].push_back({{"playerName", "Extra"}, {"face", {{"seed", 9 + i}}}});
     },
     "transfers.json", "defense.players"},
    {"missing face seed", [](Files& f) { f.transfers["attack"]["players"][0]["face"].erase("seed"); },
     "transfers.json", "attack.players[0].face.seed: missing"},
    {"missing player name", [](Files& f) { f.transfers["mid"]["players"][0].erase("playerName"); }, "transfers.json",
     "mid.players[0].playerName: missing"},
    {"settings not JSON", [](Files& f) { f.settingsText = "speed = 3"; }, "settings.json", "not valid JSON"},
    {"missing speed", [](Files& f) { f.settings["playerSettings"].erase("speed"); }, "settings.json",
     "playerSettings.speed: missing"},
    {"missing boosts", [](Files& f) { f.settings.erase("initNumberOfBoost"); }, "settings.json",
     "initNumberOfBoost: missing"},
    {"preselected league not shipped", [](Files& f) { f.settings["leagueOrder"] = 3; }, "settings.json",
     "leagueOrder"},
    {"too few spare entries", [](Files& f) { f.settings["careerData"]["spareEntries"] = 5; }, "settings.json",
     "careerData.spareEntries"},
    // A save holds the spare lists at their authored length; a load reads at most 256.
    {"more spare entries than a load reads",
     [](Files& f) { f.settings["careerData"]["spareEntries"] = SaveShape::kMaxSpareEntries + 1; }, "settings.json",
     "careerData.spareEntries"},
    // Its saves would be larger than the loader reads.
    {"a league whose saves could not be loaded back",
     [](Files& f) {
         // 200 is even and the ids follow the positions, so the checks for pairing and ids have
         // nothing to object to and only the size is left. Such a season has 2 * 199 = 398 weeks,
         // which makes 200 * 398 = 79600 fixture ids in one save.
         json teams = json::array();
         for (int i = 0; i < 200; ++i) teams.push_back(Team(i, "Club " + std::to_string(i)));
         f.leagues["leagues"][0]["teams"] = teams;
     },
     "leagues.json", "leagues[0].teams: holds 200 teams, so a career in this league could be saved but never loaded back"},
    {"leagues nested too deep",
     [](Files& f) { f.leaguesText = "{\"leagues\": " + std::string(60000, '[') + std::string(60000, ']') + "}"; },
     "leagues.json", "nested more than"},
    {"settings larger than any content",
     [](Files& f) { f.settingsText = "{\"x\": \"" + std::string(kContentFileLimits.maxBytes, ' ') + "\"}"; },
     "settings.json", "more than the"},
};

// Runs the test below once for each row of kBroken.
class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, FailsWithOneLineNamingFileAndField) {
    const BrokenCase& c = GetParam();
    ContentStore store;
    std::string error;
    // A good load comes first, so that there are records for the failed load to leave alone.
    ASSERT_TRUE(Files{}.Load(store, error)) << error;
    // The address is remembered, not the contents: a career points straight at these objects, and
    // rebuilding equal ones would leave it pointing at freed memory.
    const TeamsScriptable* before = store.AllLeagues().leagues[0]->teams[0].get();

    Files files;
    c.breakIt(files);
    ASSERT_FALSE(files.Load(store, error)) << c.what;
    // Searching backwards from position 0 can only match at the very start, so a file name further
    // along in the message does not count.
    EXPECT_EQ(error.rfind(c.file, 0), 0u) << error;  // starts with the file name
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // A failed load keeps the records the game already runs on.
    ASSERT_EQ(store.AllLeagues().leagues.size(), 1u);
    // The same object as before, not just an equal one.
    EXPECT_EQ(store.AllLeagues().leagues[0]->teams[0].get(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenContent, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "odd
                             // team count" turns into "odd_team_count".
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(ContentStore, EachMissingFileIsNamed) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "mw_content_missing";
    const Files files;
    // Writes a complete set of files, whatever the previous round removed.
    const auto writeAll = [&] {
        std::filesystem::create_directories(dir);
        // Files has no language document, so the shipped one is copied. Overwriting is needed
        // because the file is still there in the rounds that remove another one.
        std::filesystem::copy_file(std::filesystem::path(DefaultContentDir()) / "languages.json", dir / "languages.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the load reads it.
        std::ofstream(dir / "leagues.json") << files.leagues.dump();
        std::ofstream(dir / "transfers.json") << files.transfers.dump();
        std::ofstream(dir / "settings.json") << files.settings.dump();
    };
    for (const char* missing : {"languages.json", "leagues.json", "transfers.json", "settings.json"}) {
        // Puts back the file removed in the previous round, so that exactly one is missing.
        writeAll();
        std::filesystem::remove(dir / missing);
        // A new store for each round, so that IsLoaded cannot be true from an earlier load.
        ContentStore store;
        std::string error;
        EXPECT_FALSE(store.Load(dir.string(), error)) << missing;
        EXPECT_NE(error.find(missing), std::string::npos) << error;
        EXPECT_FALSE(store.IsLoaded());
    }
    // The counter-check: with all four files present the same folder loads, so the failures above
    // came from the missing file.
    writeAll();
    ContentStore store;
    std::string error;
    EXPECT_TRUE(store.Load(dir.string(), error)) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
