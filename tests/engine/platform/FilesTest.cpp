/*
 * Checks file reading, writing, deleting and path joining against real files in a temporary folder
 * that each disk test makes for itself. Failures come back as false or an empty optional, and
 * several tests also look for the log entry. Writes go to a temporary beside the target and are
 * then renamed over it, so many tests list the folder to see which names are left. Two tests
 * switch on an interruption just before the rename, and must switch it off before a write can
 * succeed again.
 */
#include "PlatformTestSupport.h"

#include <sys/stat.h>

namespace mw {
namespace {

using test::LogCapture;
using test::TempDataFolder;

TEST(Files, MissingFileIsReportedNotThrown) {
    TempDataFolder dir;
    LogCapture log;
    const auto missing = dir / "careerOne.json";

    EXPECT_FALSE(Files::Exists(missing));
    EXPECT_EQ(Files::ReadAllText(missing), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Warn, "careerOne.json"));
    EXPECT_TRUE(Files::Delete(missing)) << "nothing to delete is not a failure";
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(Files, FolderIsNotAFile) {
    TempDataFolder dir;
    LogCapture log;
    std::filesystem::create_directory(dir / "slot");

    EXPECT_FALSE(Files::Exists(dir / "slot"));
    EXPECT_EQ(Files::ReadAllText(dir / "slot"), std::nullopt);
    // The folder is empty, so a plain filesystem remove would succeed here; Delete has to refuse
    // it, and the next check confirms it is still there.
    EXPECT_FALSE(Files::Delete(dir / "slot"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "slot"));
    EXPECT_FALSE(Files::WriteAllText(dir / "slot", "x"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "slot"));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"slot"}) << "a failed write leaves no temporary";
}

TEST(Files, WriteReplacesWholeFileAndReadsBackEveryByte) {
    TempDataFolder dir;
    const auto file = dir / "careerTwo.json";
    const std::string longer(100000, 'x');
    // The explicit length of 20 keeps the zero byte and the three bytes after it; without it the
    // string would end at the zero, after 16 bytes.
    const std::string bytes("{\"name\": \"Zo\xc3\xab\"}\0\r\n\xff", 20);

    ASSERT_TRUE(Files::WriteAllText(file, longer));
    EXPECT_EQ(Files::ReadAllText(file), longer);
    ASSERT_TRUE(Files::WriteAllText(file, bytes));
    EXPECT_EQ(Files::ReadAllText(file), bytes) << "no tail of the longer file may remain";
    ASSERT_TRUE(Files::WriteAllText(file, ""));
    EXPECT_TRUE(Files::Exists(file));
    // An empty file reads as an empty string, which is distinct from the nullopt that a missing
    // file gives.
    EXPECT_EQ(Files::ReadAllText(file), "");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"careerTwo.json"});

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
}

TEST(Files, WriteIntoMissingFolderFails) {
    TempDataFolder dir;
    LogCapture log;
    EXPECT_FALSE(Files::WriteAllText(dir / "nowhere" / "careerOne.json", "{}"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "careerOne.json"));
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(Files, InterruptedWriteLeavesOldFileAndLaterWritesWork) {
    TempDataFolder dir;
    const auto file = dir / "careerOne.json";
    ASSERT_TRUE(Files::WriteAllText(file, "old career"));

    // Two crashes in a row: each leaves its own temporary, and the old file is untouched.
    Files::detail::SetInterruptBeforeRename(true);
    EXPECT_FALSE(Files::WriteAllText(file, "new career"));
    EXPECT_FALSE(Files::WriteAllText(file, "newer career"));
    EXPECT_EQ(Files::ReadAllText(file), "old career");
    // The old file plus one temporary from each of the two interrupted writes.
    EXPECT_EQ(dir.Entries().size(), 3u);

    Files::detail::SetInterruptBeforeRename(false);
    ASSERT_TRUE(Files::WriteAllText(file, "newest career"));
    EXPECT_EQ(Files::ReadAllText(file), "newest career");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"careerOne.json"}) << "leftovers are swept up";
}

TEST(Files, SweepTouchesOnlyTheWrittenFilesLeftovers) {
    TempDataFolder dir;
    Files::detail::SetInterruptBeforeRename(true);
    EXPECT_FALSE(Files::WriteAllText(dir / "careerOne.json", "1"));
    // This name begins with the other file's whole name, so its temporary also starts with
    // ".careerOne.json." and a sweep matching only that prefix would wrongly take it.
    EXPECT_FALSE(Files::WriteAllText(dir / "careerOne.json.bak", "2"));
    Files::detail::SetInterruptBeforeRename(false);
    dir.Plant(".careerOne.json.mwtmp-notes", "the player's own file");

    ASSERT_TRUE(Files::WriteAllText(dir / "careerOne.json", "1"));
    const auto entries = dir.Entries();
    // The written file, the planted notes and the .bak temporary remain; only careerOne.json's own
    // leftover has gone.
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries.count("careerOne.json"));
    EXPECT_TRUE(entries.count(".careerOne.json.mwtmp-notes"));
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& n) { return n.rfind(".careerOne.json.bak.", 0) == 0; }),
              1);
}

TEST(Files, ReplacedFileKeepsItsPermissions) {
    TempDataFolder dir;
    const auto file = dir / "prefs.json";
    ASSERT_TRUE(Files::WriteAllText(file, "{}"));
    // A rename brings in a new file with its own mode, so the 0600 set here survives only if the
    // write carries it over.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    ASSERT_TRUE(Files::WriteAllText(file, "{\"Sound\": 1}"));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Files, CombineJoinsFolderAndName) {
    struct Case {
        std::string folder, name, joined;
    };
    // One slash joins the parts whether or not the folder ends in one, an empty part adds none,
    // and an absolute name replaces the folder.
    const Case cases[] = {
        {"/data/matchweek", "careerOne.json", "/data/matchweek/careerOne.json"},
        {"/data/matchweek/", "careerOne.json", "/data/matchweek/careerOne.json"},
        {"saves", "slot/careerTwo.json", "saves/slot/careerTwo.json"},
        {"", "careerThree.json", "careerThree.json"},
        {"/data", "", "/data"},
        {"/data", "/elsewhere/prefs.json", "/elsewhere/prefs.json"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Files::Combine(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
    }
}

}  // namespace
}  // namespace mw
