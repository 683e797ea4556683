/*
 * Checks how the language file is loaded and how feed messages are drawn from it. Two tables pair
 * JSON keys with the pool or text member they must fill, and the tests on the shipped file walk
 * them to compare the parsed JSON with the loaded struct. Each broken case damages the shipped
 * document or supplies raw text, writes a temporary file and expects LoadLanguages to return
 * false, report one line and leave the output table as it was. The draw tests fill pools with
 * lines that name their own origin and seed mw::Random first, because GenerateMessage draws from
 * that shared generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/LanguageContent.h"
#include "game/core/LanguageSystem.h"

namespace {

using nlohmann::ordered_json;

// The std::string around the macro is what lets + join the parts; two plain literals cannot be
// added.
const std::string kShippedPath = std::string(MW_CONTENT_DIR) + "/languages.json";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, which ordered_json::parse then rejects by throwing, so the calling test still fails.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Letters as the player sees them, not bytes: continuation bytes are not counted.
size_t CodePoints(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them
    // alone. For "é", stored as C3 A9, C3 masks to C0 and counts, A9 masks to 80 and does not,
    // giving 1. A separate combining mark is a code point of its own and adds one.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Ties the JSON key of a message pool to the enum value that MessagePool takes. The key is also
// printed when a check fails.
struct PoolName {
    const char* name;
    MessageType type;
};

// The shipped-file tests reach the pools only through this table, so a new MessageType needs a row
// here or its lines go uncompared and unmeasured.
const std::vector<PoolName> kPoolNames = {
    {"PositionBeginMessagesOpponent", MessageType::PositionBeginMessagesOpponent},
    {"PositionBeginMessagesPass", MessageType::PositionBeginMessagesPass},
    {"PositionBeginMessagesDrippling", MessageType::PositionBeginMessagesDrippling},
    {"FailDefense", MessageType::FailDefense},
    {"FailDrippling", MessageType::FailDrippling},
    {"CompletePass", MessageType::CompletePass},
    {"CompleteDrippling", MessageType::CompleteDrippling},
    {"CompleteShoot", MessageType::CompleteShoot},
    {"FailKeeper", MessageType::FailKeeper},
    {"FailCamera", MessageType::FailCamera},
    {"OpponentFail", MessageType::OpponentFail},
};

struct TextField {
    const char* name;
    // A pointer to member names a field without an object; lang.*field.member then reads that
    // field from whichever language is being checked.
    std::string LanguageSystem::*member;
};

// Holds the fields that are single strings. The list-valued ones (leagueNames, houseAdTitles,
// houseAdLines) have another type and are compared separately. A text left out of this table is
// neither compared with the JSON nor checked for being empty.
const std::vector<TextField> kTextFields = {
    {"flag", &LanguageSystem::flag},
    {"languageName", &LanguageSystem::languageName},
    {"menuLanguage", &LanguageSystem::menuLanguage},
    {"menuName", &LanguageSystem::menuName},
    {"menuLeague", &LanguageSystem::menuLeague},
    {"menuTeam", &LanguageSystem::menuTeam},
    {"menuNewCareer", &LanguageSystem::menuNewCareer},
    {"options", &LanguageSystem::options},
    {"voice", &LanguageSystem::voice},
    {"on", &LanguageSystem::on},
    {"off", &LanguageSystem::off},
    {"play", &LanguageSystem::play},
    {"aboutMe", &LanguageSystem::aboutMe},
    {"career", &LanguageSystem::career},
    {"loadCareer", &LanguageSystem::loadCareer},
    {"newCareer", &LanguageSystem::newCareer},
    {"saveSlot", &LanguageSystem::saveSlot},
    {"back", &LanguageSystem::back},
    {"week", &LanguageSystem::week},
    {"KickOff", &LanguageSystem::KickOff},
    {"matchended", &LanguageSystem::matchended},
    {"tactic", &LanguageSystem::tactic},
    {"transfer", &LanguageSystem::transfer},
    {"home", &LanguageSystem::home},
    {"matchRevenues", &LanguageSystem::matchRevenues},
    {"win", &LanguageSystem::win},
    {"draw", &LanguageSystem::draw},
    {"lose", &LanguageSystem::lose},
    {"supporter", &LanguageSystem::supporter},
    {"season", &LanguageSystem::season},
    {"budget", &LanguageSystem::budget},
    {"nextMatch", &LanguageSystem::nextMatch},
    {"position", &LanguageSystem::position},
    {"transitionTactic", &LanguageSystem::transitionTactic},
    {"offensiveTactic", &LanguageSystem::offensiveTactic},
    {"longPass", &LanguageSystem::longPass},
    {"dribbling", &LanguageSystem::dribbling},
    {"longShoot", &LanguageSystem::longShoot},
    {"crossBall", &LanguageSystem::crossBall},
    {"endOfTheSeason", &LanguageSystem::endOfTheSeason},
    {"goalScored", &LanguageSystem::goalScored},
    {"concededGoal", &LanguageSystem::concededGoal},
    {"very", &LanguageSystem::very},
    {"happy", &LanguageSystem::happy},
    {"emotionless", &LanguageSystem::emotionless},
    {"sad", &LanguageSystem::sad},
    {"next", &LanguageSystem::next},
    {"exit", &LanguageSystem::exit},
    {"slotLoadFailed", &LanguageSystem::slotLoadFailed},
    {"saveFailed", &LanguageSystem::saveFailed},
    {"newCareerSaveFailed", &LanguageSystem::newCareerSaveFailed},
    {"transferDone", &LanguageSystem::transferDone},
    {"transferTooDear", &LanguageSystem::transferTooDear},
    {"defenceLine", &LanguageSystem::defenceLine},
    {"midfieldLine", &LanguageSystem::midfieldLine},
    {"attackLine", &LanguageSystem::attackLine},
    {"passCaption", &LanguageSystem::passCaption},
    {"goalCaption", &LanguageSystem::goalCaption},
    {"unsavedLeaveTitle", &LanguageSystem::unsavedLeaveTitle},
    {"unsavedLeaveMessage", &LanguageSystem::unsavedLeaveMessage},
    {"unsavedLeaveRetry", &LanguageSystem::unsavedLeaveRetry},
    {"unsavedLeaveAnyway", &LanguageSystem::unsavedLeaveAnyway},
    {"deleteCareerTitle", &LanguageSystem::deleteCareerTitle},
    {"deleteCareerMessage", &LanguageSystem::deleteCareerMessage},
    {"deleteCareerKeep", &LanguageSystem::deleteCareerKeep},
    {"deleteCareerConfirm", &LanguageSystem::deleteCareerConfirm},
};

// ---- The shipped file ----

TEST(LanguageContent, ShippedFileLoadsThroughTheCheck) {
    LanguagesData data;
    std::string error;
    // ASSERT ends the test here, since the checks below would mean nothing on a table that was not
    // loaded. The streamed error tells which field was refused.
    ASSERT_TRUE(LoadLanguages(kShippedPath, data, error)) << error;
    EXPECT_EQ(error, "");
    // A language is found by using its enum value as the array index, so entry k must carry value
    // k.
    for (int k = 0; k < kLanguageCount; ++k) {
        EXPECT_EQ(data.languages[k].languageEnum, static_cast<LanguagesEnum>(k));
    }
}

TEST(LanguageContent, EveryJsonFieldLandsInTheFieldOfItsName) {
    LanguagesData data;
    std::string error;
    ASSERT_TRUE(LoadLanguages(kShippedPath, data, error)) << error;
    // The file is parsed a second time, independently of the loader, so a loader that copies a key
    // into the wrong member shows up as a mismatch.
    const ordered_json doc = ordered_json::parse(ReadText(kShippedPath));
    for (int k = 0; k < kLanguageCount; ++k) {
        SCOPED_TRACE("languages[" + std::to_string(k) + "]");
        // The document is const, and operator[] on a const json requires the key to exist instead
        // of inserting it. That is one more reason for the load to be asserted first.
        const ordered_json& entry = doc["languages"][k];
        const LanguageSystem& lang = data.languages[k];
        for (const PoolName& pool : kPoolNames) {
            // MessagePool returns a pointer that is null for values outside the pools; the table
            // rows use named values only. Comparing vectors covers length, order and text at once.
            EXPECT_EQ(*lang.MessagePool(pool.type), entry[pool.name].get<std::vector<std::string>>())
                << pool.name;
        }
        for (const TextField& field : kTextFields) {
            EXPECT_EQ(lang.*field.member, entry[field.name].get<std::string>()) << field.name;
        }
        EXPECT_EQ(lang.leagueNames, entry["leagueNames"].get<std::vector<std::string>>());
        EXPECT_EQ(lang.houseAdTitles, entry["houseAdTitles"].get<std::vector<std::string>>());
        EXPECT_EQ(lang.houseAdLines, entry["houseAdLines"].get<std::vector<std::string>>());
    }
}

// What the feed and the menus need from the authored texts.
TEST(LanguageContent, ShippedTextsFitTheScreens) {
    LanguagesData data;
    std::string error;
    ASSERT_TRUE(LoadLanguages(kShippedPath, data, error)) << error;
    // Sets drop duplicates, so two languages sharing a name or a flag leave fewer entries than
    // there are languages, which the counts after the loop detect.
    std::set<std::string> names, flags;
    for (int k = 0; k < kLanguageCount; ++k) {
        SCOPED_TRACE("languages[" + std::to_string(k) + "]");
        const LanguageSystem& lang = data.languages[k];
        names.insert(lang.languageName);
        flags.insert(lang.flag);
        for (const PoolName& pool : kPoolNames) {
            const std::vector<std::string>& lines = *lang.MessagePool(pool.type);
            EXPECT_GE(lines.size(), 8u) << pool.name;
            // Eight lines with one repeated make a set of 7 against a size of 8, so the check
            // fails.
            EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size())
                << pool.name << " repeats a line";
            for (const std::string& line : lines) {
                EXPECT_FALSE(line.empty()) << pool.name;
                // The limit is in code points, so accents cost nothing extra: 60 letters of which
                // ten take two bytes are 70 bytes long and still pass.
                EXPECT_LE(CodePoints(line), 60u) << pool.name << ": " << line;
            }
        }
        for (const TextField& field : kTextFields) {
            EXPECT_FALSE((lang.*field.member).empty()) << field.name;
        }
        for (const std::string& league : lang.leagueNames) EXPECT_FALSE(league.empty());
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(kLanguageCount));
    EXPECT_EQ(flags.size(), static_cast<size_t>(kLanguageCount));
}

// ---- Broken files ----

struct BrokenCase {
    // Also becomes the test's name and part of the temporary file's name through CaseName, so it
    // must stay distinct even after punctuation is replaced.
    const char* what;
    // Empty in the rows that give rawText. Calling an empty std::function throws, so the test
    // looks at rawText first.
    std::function<void(ordered_json&)> mutate;  // applied to the shipped file
    const char* rawText;                         // used instead when set
    // Searched for as a substring, which leaves the rest of the message's wording free.
    const char* expected;                        // part of the error line after "<file>: "
};

// Returns a reference into the document, so erasing or assigning through it changes the text that
// is later written out.
ordered_json& Lang(ordered_json& doc, int k) { return doc["languages"][k]; }

// Each row breaks one thing, and the expected text names the exact place. Indices count from 0:
// swapping the first two languages puts value 1 at index 0, hence "is 1, expected 0", and erasing
// one of eight league names leaves 7. In the last row C3 announces a two-byte character, but 28 is
// not a continuation byte.
const std::vector<BrokenCase> kBrokenCases = {
    {"missing label", [](ordered_json& d) { Lang(d, 3).erase("menuTeam"); }, nullptr,
     "languages[3].menuTeam is missing"},
    {"missing added text", [](ordered_json& d) { Lang(d, 6).erase("slotLoadFailed"); }, nullptr,
     "languages[6].slotLoadFailed is missing"},
    {"missing save failure text", [](ordered_json& d) { Lang(d, 3).erase("newCareerSaveFailed"); }, nullptr,
     "languages[3].newCareerSaveFailed is missing"},
    {"missing question text", [](ordered_json& d) { Lang(d, 2).erase("deleteCareerConfirm"); }, nullptr,
     "languages[2].deleteCareerConfirm is missing"},
    {"nested past the limit",
     [](ordered_json& d) {
         // Starts as one empty array and gains one level per pass, so it ends with maxDepth + 1
         // arrays, 17 for the limit of 16. That exceeds the limit even before the levels of the
         // enclosing document are counted. The expected text spells out 16 and must follow if the
         // limit changes.
         ordered_json deep = ordered_json::array();
         for (int i = 0; i < kContentFileLimits.maxDepth; ++i) deep = ordered_json::array({deep});
         Lang(d, 0)["notes"] = deep;
     },
     nullptr, "nested more than 16 levels"},
    {"missing pool", [](ordered_json& d) { Lang(d, 2).erase("FailCamera"); }, nullptr,
     "languages[2].FailCamera is missing"},
    {"label of wrong type", [](ordered_json& d) { Lang(d, 1)["week"] = 5; }, nullptr,
     "languages[1].week must be a string"},
    {"pool of wrong type", [](ordered_json& d) { Lang(d, 2)["OpponentFail"] = "Cleared"; }, nullptr,
     "languages[2].OpponentFail must be an array of strings"},
    {"pool line of wrong type", [](ordered_json& d) { Lang(d, 0)["FailKeeper"][2] = 3; }, nullptr,
     "languages[0].FailKeeper[2] must be a string"},
    {"empty pool", [](ordered_json& d) { Lang(d, 5)["CompleteShoot"] = ordered_json::array(); }, nullptr,
     "languages[5].CompleteShoot is empty"},
    {"league name missing", [](ordered_json& d) { Lang(d, 4)["leagueNames"].erase(7); }, nullptr,
     "languages[4].leagueNames has 7 entries, expected 8"},
    {"language value of wrong type", [](ordered_json& d) { Lang(d, 4)["languageEnum"] = "Deutsch"; }, nullptr,
     "languages[4].languageEnum must be an integer"},
    {"languages out of order", [](ordered_json& d) { std::swap(Lang(d, 0), Lang(d, 1)); }, nullptr,
     "languages[0].languageEnum is 1, expected 0"},
    {"entry not an object", [](ordered_json& d) { Lang(d, 2) = 7; }, nullptr, "languages[2] must be an object"},
    {"six languages", [](ordered_json& d) { d["languages"].erase(6); }, nullptr,
     "languages has 6 entries, expected 7"},
    {"eight languages", [](ordered_json& d) { d["languages"].push_back(Lang(d, 0)); }, nullptr,
     "languages has 8 entries, expected 7"},
    {"no languages", [](ordered_json& d) { d.erase("languages"); }, nullptr, "languages is missing"},
    {"languages not an array", [](ordered_json& d) { d["languages"] = ordered_json::object(); }, nullptr,
     "languages must be an array"},
    {"top level not an object", [](ordered_json& d) { d = ordered_json::array(); }, nullptr, "top level"},
    {"not JSON", nullptr, "{\"languages\": [", "not valid JSON"},
    {"ill-formed UTF-8", nullptr, "{\"languages\": [\"\xC3\x28\"]}", "not valid JSON"},
};

// googletest accepts only letters, digits and underscores in parameter names, so "not JSON"
// becomes "not_JSON".
std::string CaseName(const BrokenCase& c) {
    std::string name = c.what;
    for (char& ch : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may hold.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

// Carries no state of its own; it only gives the parameterised test access to its case.
class BrokenLanguageFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLanguageFile, FailsNamingTheFieldAndLeavesTheTableAlone) {
    const BrokenCase& c = GetParam();
    std::string text;
    // Raw text is for input that no json object could produce, such as a cut-off document.
    if (c.rawText != nullptr) {
        text = c.rawText;
    } else {
        // Parsed anew for each case, so one case's damage never reaches the next.
        ordered_json doc = ordered_json::parse(ReadText(kShippedPath));
        c.mutate(doc);
        text = doc.dump(2);
    }
    // The case name keeps the files apart, so cases running at the same time do not overwrite each
    // other.
    const std::string path = ::testing::TempDir() + "languages_broken_" + CaseName(c) + ".json";
    {
        // The inner block closes the stream, which flushes the text to disk before LoadLanguages
        // opens the file.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
    }

    LanguagesData out;
    // Marks the first and the last language. Without marks, a loader that reset the table to
    // defaults before failing would look as if it had left it alone.
    out.languages[0].languageName = "kept";
    out.languages[6].CompleteShoot = {"kept goal"};
    const LanguagesData before = out;
    std::string error;

    EXPECT_FALSE(LoadLanguages(path, out, error));
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the
    // message starts with the path.
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    EXPECT_TRUE(out == before) << c.what;
    // Reached even when a check above fails, because those are EXPECTs and do not leave the test.
    std::filesystem::remove(path);
}

// The last argument replaces the default numbering, so a failing case is listed as, for example,
// missing_label instead of 0.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenLanguageFile, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return CaseName(info.param); });

TEST(LanguageContent, MissingFileFailsNamingIt) {
    LanguagesData out;
    out.languages[2].languageName = "kept";
    const LanguagesData before = out;
    std::string error;
    const std::string path = ::testing::TempDir() + "no_such_languages.json";
    EXPECT_FALSE(LoadLanguages(path, out, error));
    // The whole message is compared here, so any change to its wording must be made in this test
    // too.
    EXPECT_EQ(error, path + ": cannot be opened");
    EXPECT_TRUE(out == before);
}

// ---- The message draw ----

// Pool t holds t % 4 + 2 lines reading "t/i", so a line tells which pool it came from.
LanguageSystem NumberedPools() {
    // The sizes run 2, 3, 4, 5 and then 2 again, so neighbouring pools differ in length and a draw
    // that used another pool's size would be noticed.
    LanguageSystem lang;
    for (int t = 0; t < kMessageTypeCount; ++t) {
        std::vector<std::string>& pool = *lang.MessagePool(static_cast<MessageType>(t));
        for (int i = 0; i < t % 4 + 2; ++i) pool.push_back(std::to_string(t) + "/" + std::to_string(i));
    }
    return lang;
}

TEST(GenerateMessage, DrawsEveryLineOfTheRequestedPoolAndNoOther) {
    const LanguageSystem lang = NumberedPools();
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance.
    mw::Random::InitState(20240601);
    for (int t = 0; t < kMessageTypeCount; ++t) {
        const std::vector<std::string>& pool = *lang.MessagePool(static_cast<MessageType>(t));
        std::set<std::string> seen;
        // The largest pool has 5 lines. With even draws, the chance that 200 of them miss a given
        // line is 0.8 to the power 200, about 4e-20.
        for (int n = 0; n < 200; ++n) {
            const std::string line = lang.GenerateMessage(static_cast<MessageType>(t));
            ASSERT_NE(std::find(pool.begin(), pool.end(), line), pool.end()) << "type " << t << " drew " << line;
            seen.insert(line);
        }
        // A draw whose upper bound is one too low would pass the membership check above but never
        // reach the last line, leaving the set one short.
        EXPECT_EQ(seen.size(), pool.size()) << "type " << t << ": the last line must be drawable too";
    }
}

TEST(GenerateMessage, SameSeedGivesSameLines) {
    const LanguageSystem lang = NumberedPools();
    // Seeds again on each call, so both sequences start from the same generator state. Without
    // that, the second would carry on where the first stopped.
    auto draw = [&](uint64_t seed) {
        mw::Random::InitState(seed);
        std::vector<std::string> lines;
        for (int n = 0; n < 30; ++n) lines.push_back(lang.GenerateMessage(MessageType::CompleteShoot));
        return lines;
    };
    EXPECT_EQ(draw(99), draw(99));
}

TEST(GenerateMessage, PoolOfOneAlwaysGivesThatLine) {
    LanguageSystem lang;
    lang.FailKeeper = {"Saved!"};
    mw::Random::InitState(3);
    for (int n = 0; n < 20; ++n) EXPECT_EQ(lang.GenerateMessage(MessageType::FailKeeper), "Saved!");
}

TEST(GenerateMessage, OutsideThePoolsOrEmptyPoolGivesEmptyText) {
    const LanguageSystem lang = NumberedPools();
    mw::Random::InitState(5);
    // One value below the range, the first one past the eleven pools, and one far beyond.
    for (int value : {-1, 11, 42}) {
        EXPECT_EQ(lang.GenerateMessage(static_cast<MessageType>(value)), "") << value;
        EXPECT_EQ(lang.MessagePool(static_cast<MessageType>(value)), nullptr) << value;
    }
    // A default-constructed LanguageSystem has empty pools, so a valid type still has no line to
    // draw and must give empty text.
    LanguageSystem empty;
    EXPECT_EQ(empty.GenerateMessage(MessageType::OpponentFail), "");
}

}  // namespace
