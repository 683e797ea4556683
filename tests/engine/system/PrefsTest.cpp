/*
 * Exercises the Prefs key-value store together with the JSON file behind it, prefs.json in the
 * persistent data folder. The store is global state, so a TempDataFolder opens each test: it
 * points the store at an empty directory and makes it forget what it held. A test then either
 * plants file bytes and reads them through Prefs, or changes values and inspects the result with
 * FileOnDisk or after a Reload. Loading is lazy, so a file must be planted, and a LogCapture
 * installed, before the first Prefs call that reads.
 */
#include "SystemTestSupport.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/system/BackgroundWriter.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace mw {
namespace {

using test::LogCapture;
using test::TempDataFolder;

nlohmann::json FileOnDisk(const TempDataFolder& dir) {
    const auto text = Files::ReadAllText(dir / "prefs.json");
    // Parsing with exceptions turned off yields a discarded value for malformed text, and a
    // missing file yields null. Neither equals an object, so a comparison fails as a normal test
    // failure instead of throwing.
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

TEST(Prefs, BrokenFileStartsEmptyWarnsAndIsReplacedOnNextSet) {
    struct Case {
        std::string name;
        std::optional<std::string> contents;  // none: no file at all
    };
    // The brackets balance, so the text is well-formed JSON and only its depth can get it refused.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    // The last two cases sit just over a limit. The outer object counts as one level, so maxDepth
    // brackets inside it make maxDepth + 1, and maxBytes letters exceed the size limit once the
    // text around them is added.
    const std::vector<Case> cases = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"blank", " \n\t"},
        {"garbage", "Sound=1\x01\xfe"},
        {"truncated", "{\"Sound\": 1, \"Lang"},
        {"not an object", "[1, 2, 3]"},
        {"bare number", "7"},
        // Parsed, this would overflow the stack when the store is next written.
        {"a value nested 60000 deep", "{\"Sound\": 1, \"x\": " + deep + "}"},
        {"nested just past the limit", "{\"Sound\": 1, \"x\": " + std::string(Prefs::kLimits.maxDepth, '[') +
                                           std::string(Prefs::kLimits.maxDepth, ']') + "}"},
        {"larger than any store", "{\"Sound\": 1, \"x\": \"" + std::string(Prefs::kLimits.maxBytes, 'a') + "\"}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataFolder dir;
        if (c.contents) dir.Plant("prefs.json", *c.contents);
        // Must be in place before HasKey below, because that first access does the load and emits
        // the warning.
        LogCapture log;

        // Several cases contain a readable "Sound": 1. It must still count as absent, since a
        // refused file is dropped as a whole and not salvaged key by key.
        EXPECT_FALSE(Prefs::HasKey("Sound"));
        EXPECT_EQ(Prefs::GetInt("Sound", 7), 7);
        EXPECT_TRUE(log.Has(LogLevel::Warn, "prefs.json"));

        Prefs::SetInt("Language", 2);
        // Comparing the whole document shows that nothing of the broken file is carried over. The
        // extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        EXPECT_EQ(FileOnDisk(dir), (nlohmann::json{{"Language", 2}}));
    }
}

TEST(Prefs, AFileWithinTheLimitsLoads) {
    TempDataFolder dir;
    const int inner = Prefs::kLimits.maxDepth - 1;  // the top-level object is one level
    // The total depth is exactly maxDepth, the deepest nesting accepted, one level less than the
    // case refused in the test above.
    dir.Plant("prefs.json", "{\"Sound\": 1, \"x\": " + std::string(inner, '[') + std::string(inner, ']') + "}");
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    Prefs::SetInt("Language", 4);
    EXPECT_EQ(FileOnDisk(dir)["Language"], 4);
}

TEST(Prefs, UnreadableFileDoesNotStopTheGame) {
    TempDataFolder dir;
    // A directory under the file's own name makes both reading and replacing it fail, without
    // relying on permissions, which would not stop a privileged user.
    std::filesystem::create_directory(dir / "prefs.json");
    LogCapture log;

    EXPECT_EQ(Prefs::GetString("career0", "empty"), "empty");
    Prefs::SetString("career0", "Ali - Lions");  // cannot be written, but is kept for this run
    EXPECT_EQ(Prefs::GetString("career0"), "Ali - Lions");
    EXPECT_FALSE(Prefs::Save());
    // The two levels tell the failures apart: the load that fell back to an empty store warns,
    // while the write that lost data on disk is an error.
    EXPECT_TRUE(log.Has(LogLevel::Warn, "prefs.json"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "prefs.json"));
}

TEST(Prefs, WrongTypeGivesTheDefault) {
    TempDataFolder dir;
    // Each value probes one conversion that must not happen: text to number, 1.0 to an integer, a
    // bool to 1, or 5000000000 cut down to fit an int whose maximum is 2147483647.
    dir.Plant("prefs.json", R"({"Language": "two", "Sound": 1.0, "career0": 3, "flag": true,
                                "huge": 5000000000, "tiny": -5000000000, "list": [1], "none": null,
                                "Ok": -4, "label": "Ali - Lions"})");
    struct Case {
        const char* key;
        int intValue;
        const char* stringValue;
    };
    // No planted value equals 99 or "dflt", so seeing one of them proves that the default was
    // returned.
    const Case cases[] = {
        {"Language", 99, "two"}, {"Sound", 99, "dflt"}, {"career0", 3, "dflt"},  {"flag", 99, "dflt"},
        {"huge", 99, "dflt"},    {"tiny", 99, "dflt"},  {"list", 99, "dflt"},    {"none", 99, "dflt"},
        {"Ok", -4, "dflt"},      {"label", 99, "Ali - Lions"},
    };
    for (const auto& c : cases) {
        // Presence is independent of type: even a key holding null exists, although both getters
        // give their defaults for it.
        EXPECT_TRUE(Prefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(Prefs::GetInt(c.key, 99), c.intValue) << c.key;
        EXPECT_EQ(Prefs::GetString(c.key, "dflt"), c.stringValue) << c.key;
    }
    EXPECT_EQ(Prefs::GetInt("Language"), 0) << "the default default is 0";
    EXPECT_EQ(Prefs::GetString("Sound"), "") << "the default default is empty";
}

TEST(Prefs, ChangesSurviveReloadWithoutSave) {
    TempDataFolder dir;
    // No engine runs here, so each set writes the file before it returns. Reload then drops the
    // values in memory, and the reads after it can only come from disk.
    Prefs::SetInt("Language", 3);
    Prefs::SetInt("Sound", 1);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetString("career0", "Ali - Lions");
    // The literal is split before "elik" because a hex escape takes in every hex digit that
    // follows, and "e" is one. The bytes are UTF-8 and must come back unchanged.
    Prefs::SetString("career2", "Zo\xc3\xab \xc3\x87" "elik - \xc4\xb0stanbul");
    Prefs::SetString("career1", "");
    Prefs::SetInt("career1", 5);  // a set replaces the old value whatever its type

    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Language"), 3);
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetString("career0"), "Ali - Lions");
    EXPECT_EQ(Prefs::GetString("career2"), "Zo\xc3\xab \xc3\x87" "elik - \xc4\xb0stanbul");
    EXPECT_EQ(Prefs::GetInt("career1"), 5);
    EXPECT_EQ(Prefs::GetString("career1", "none"), "none");

    Prefs::DeleteKey("Sound");
    // Deleting an absent key is allowed and leaves the other entries alone, as the check of
    // Language after the reload shows.
    Prefs::DeleteKey("never there");
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("Sound"));
    EXPECT_EQ(Prefs::GetInt("Language"), 3);

    Prefs::DeleteAll();
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("Language"));
    EXPECT_FALSE(Prefs::HasKey("career0"));
    // Clearing the store leaves a file with an empty object, not a missing file, which would cause
    // a warning on the next load.
    EXPECT_EQ(FileOnDisk(dir), nlohmann::json::object());
}

TEST(Prefs, LoadsOnFirstUseFromTheCurrentFolder) {
    TempDataFolder first;
    Prefs::SetInt("Language", 4);
    EXPECT_EQ(Prefs::FilePath(), first / "prefs.json");

    // Both folders are alive from here on, so the first file can still be inspected after the
    // store has moved away from it.
    TempDataFolder second;  // pins itself and reloads
    second.Plant("prefs.json", R"({"Language": 6})");  // written after Reload, before first use
    EXPECT_EQ(Prefs::GetInt("Language"), 6);
    Prefs::SetInt("Sound", 1);
    EXPECT_EQ(FileOnDisk(first), (nlohmann::json{{"Language", 4}})) << "the first folder is left alone";

    SetPersistentDataPath(first.Path());
    // Drops the values read from the second folder, so the next read loads the first one, where
    // Sound was never written.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Language"), 4);
    EXPECT_FALSE(Prefs::HasKey("Sound"));
}

TEST(Prefs, InterruptedWriteKeepsTheOldFileAndSaveRetries) {
    TempDataFolder dir;
    Prefs::SetInt("Sound", 0);

    // From here a write stops before the new file takes the old one's place. Memory then says 1
    // while the disk still says 0.
    Files::detail::SetInterruptBeforeRename(true);
    Prefs::SetInt("Sound", 1);
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    EXPECT_EQ(FileOnDisk(dir), (nlohmann::json{{"Sound", 0}}));

    Files::detail::SetInterruptBeforeRename(false);
    // No value has changed since the failed write, so Save has to remember that the disk is behind
    // and write again.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Sound"), 1);
    // The folder must hold nothing else: a temporary file left by the interrupted write would show
    // up here.
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"prefs.json"});
}

// While an engine runs a change goes to its background writer: a reload reads it back (the
// read waits for the write), Save waits and says whether the file was written, and what is
// still queued when the engine ends reaches the disk.
TEST(Prefs, WithAnEngineChangesAreWrittenInTheBackgroundAndReadBack) {
    // Declared outside the inner scope so that the folder outlives the engine, whose end still
    // writes to it.
    TempDataFolder dir;
    {
        Engine engine;
        Prefs::SetInt("Sound", 1);
        Prefs::SetString("career0", "Ali - Lions");
        EXPECT_NE(engine.FindSystem<BackgroundWriter>(), nullptr) << "the change went to the writer";
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("Sound"), 1);
        EXPECT_EQ(Prefs::GetString("career0"), "Ali - Lions");

        // Flipped only after the reads above, which waited for the earlier writes; otherwise one
        // of those could be the write that gets interrupted.
        Files::detail::SetInterruptBeforeRename(true);
        Prefs::SetInt("Sound", 0);
        // Save waits for the queued write, so the switch is still on when that write runs. It may
        // be turned off only afterwards.
        EXPECT_FALSE(Prefs::Save());
        Files::detail::SetInterruptBeforeRename(false);
        EXPECT_EQ(FileOnDisk(dir), (nlohmann::json{{"Sound", 1}, {"career0", "Ali - Lions"}}));
        // Deliberately not followed by Save: the engine's end has to write it. The file then also
        // gains Sound 0, whose own write failed, because the store is written as a whole.
        Prefs::SetInt("Language", 4);
    }
    EXPECT_EQ(FileOnDisk(dir), (nlohmann::json{{"Language", 4}, {"Sound", 0}, {"career0", "Ali - Lions"}}));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace mw
