/*
 * Runs the file operations against a real temporary folder, with the focus on what a write leaves
 * behind when it succeeds, fails or is cut off. A write fills a hidden temporary beside the
 * target, renames it over the target and sweeps up leftovers of earlier writes to the same file.
 * Temporaries are named after the target, the writing process and a number, and the sweep decides
 * by that name and the file's age. The two hooks that act just before the rename stay set for
 * later writes, so a test that interrupts writes must switch that off again.
 */
#include "SystemTestSupport.h"

#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mw {
namespace {

using test::LogCapture;
using test::TempDataFolder;

TEST(Files, MissingFileIsReportedNotThrown) {
    TempDataFolder dir;
    LogCapture log;
    const auto missing = dir / "careerOne.json";

    EXPECT_FALSE(Files::Exists(missing));
    // nullopt means the file could not be read; an empty file that exists reads as "" instead.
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
    EXPECT_FALSE(Files::Delete(dir / "slot"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "slot"));
    // A file cannot be renamed over a directory. Unlike an interrupted write, one that fails this
    // way has to remove its own temporary.
    EXPECT_FALSE(Files::WriteAllText(dir / "slot", "x"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "slot"));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"slot"}) << "a failed write leaves no temporary";
}

TEST(Files, WriteReplacesWholeFileAndReadsBackEveryByte) {
    TempDataFolder dir;
    const auto file = dir / "careerTwo.json";
    const std::string longer(100000, 'x');
    // The explicit length of 20 keeps the zero byte and the three bytes after it; without it the
    // string would end after the 16 bytes up to the closing brace.
    const std::string bytes("{\"name\": \"Zo\xc3\xab\"}\0\r\n\xff", 20);

    ASSERT_TRUE(Files::WriteAllText(file, longer));
    EXPECT_EQ(Files::ReadAllText(file), longer);
    ASSERT_TRUE(Files::WriteAllText(file, bytes));
    EXPECT_EQ(Files::ReadAllText(file), bytes) << "no tail of the longer file may remain";
    // Writing empty text leaves an empty file and does not delete it.
    ASSERT_TRUE(Files::WriteAllText(file, ""));
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_EQ(Files::ReadAllText(file), "");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"careerTwo.json"});

    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
}

// A write does not create the parent folder; that is left to the caller.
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
    // The old file plus two temporaries: each write picks a new name, so a second crash does not
    // collide with what the first left.
    EXPECT_EQ(dir.Entries().size(), 3u);

    Files::detail::SetInterruptBeforeRename(false);
    ASSERT_TRUE(Files::WriteAllText(file, "newest career"));
    EXPECT_EQ(Files::ReadAllText(file), "newest career");
    // Both leftovers are fresh and come from this process, which is still running, so a writer
    // must not spare its own earlier temporaries as it spares those of other live processes.
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"careerOne.json"}) << "leftovers are swept up";
}

TEST(Files, SweepTouchesOnlyTheWrittenFilesLeftovers) {
    TempDataFolder dir;
    Files::detail::SetInterruptBeforeRename(true);
    EXPECT_FALSE(Files::WriteAllText(dir / "careerOne.json", "1"));
    // This leftover is named after a longer target, so it also starts with ".careerOne.json." and
    // a sweep matching just that much would take it.
    EXPECT_FALSE(Files::WriteAllText(dir / "careerOne.json.bak", "2"));
    Files::detail::SetInterruptBeforeRename(false);
    // Has the whole prefix of a temporary, but "notes" stands where a process id and number
    // belong.
    dir.Plant(".careerOne.json.mwtmp-notes", "the player's own file");

    ASSERT_TRUE(Files::WriteAllText(dir / "careerOne.json", "1"));
    const auto entries = dir.Entries();
    // There were three entries before this write as well: its own leftover went and the finished
    // file came.
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries.count("careerOne.json"));
    EXPECT_TRUE(entries.count(".careerOne.json.mwtmp-notes"));
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& n) { return n.rfind(".careerOne.json.bak.", 0) == 0; }),
              1);
}

// Two copies of the game writing one file: the first to finish sweeps up leftovers, but not the
// temporary that the other copy has written and is about to rename.
TEST(Files, AFinishedWriteLeavesAnotherRunningWritersTemporaryAlone) {
    TempDataFolder dir;
    const auto file = dir / "careerOne.json";
    // `ready` tells the parent that the child's temporary is written; `go` tells the child that it
    // may rename.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    // The child leaves through _exit on each path, so it never runs the destructor of its copy of
    // `dir` or the rest of the tests. Status 3 means a pipe failed, 1 that the write failed.
    if (other == 0) {
        // The second copy: stops with its temporary written, until the first copy has saved.
        Files::detail::SetBeforeRename([&] {
            char c = 1;
            if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) ::_exit(3);
        });
        ::_exit(Files::WriteAllText(file, "second copy") ? 0 : 1);
    }
    char c = 0;
    // Blocks until the child is inside its hook, which makes the order of the two writes certain
    // without sleeping.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(dir.Entries().size(), 1u) << "the second copy's temporary is there";
    EXPECT_TRUE(Files::WriteAllText(file, "first copy"));
    EXPECT_EQ(Files::ReadAllText(file), "first copy");
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status));
    // Had the parent's sweep taken the temporary, the child's rename would have failed and the
    // status would be 1.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second copy's save went through";
    EXPECT_EQ(Files::ReadAllText(file), "second copy");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"careerOne.json"});
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
}

// Leftovers of processes that have ended are swept; so is an old one whose process id now
// belongs to a running process (here the first process, which is always running).
TEST(Files, LeftoversOfEndedProcessesAndStaleOnesAreSwept) {
    TempDataFolder dir;
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    // Until it is waited for, an ended child keeps its process id as a zombie and could still pass
    // for a running process.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string prefix = ".careerTwo.json.mwtmp-";
    const std::string endedTemp = prefix + std::to_string(ended) + "-1";
    const std::string freshLive = prefix + "1-1";
    const std::string staleLive = prefix + "1-2";
    for (const auto& name : {endedTemp, freshLive, staleLive}) dir.Plant(name, "half a career");
    // Five seconds past the age limit, so the file is stale even if the clock moves on a little
    // during the test.
    const std::time_t old = std::time(nullptr) - Files::detail::kLiveTemporarySeconds - 5;
    const struct timespec times[2] = {{old, 0}, {old, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / staleLive).c_str(), times, 0), 0);

    ASSERT_TRUE(Files::WriteAllText(dir / "careerTwo.json", "career"));
    // freshLive alone is spared: its process runs and it is young. The other two each miss one of
    // these conditions.
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"careerTwo.json", freshLive}));
}

TEST(Files, LargerFilesThanAskedForAreRefusedUnread) {
    TempDataFolder dir;
    LogCapture log;
    dir.Plant("prefs.json", std::string(1001, ' '));
    EXPECT_EQ(Files::ReadAllText(dir / "prefs.json", 1000), std::nullopt);
    EXPECT_TRUE(log.Has(LogLevel::Warn, "1001 bytes"));
    // The limit is inclusive: 1001 bytes pass a limit of 1001 and fail one of 1000.
    EXPECT_EQ(Files::ReadAllText(dir / "prefs.json", 1001), std::string(1001, ' '));
}

TEST(Files, ReplacedFileKeepsItsPermissions) {
    TempDataFolder dir;
    const auto file = dir / "prefs.json";
    ASSERT_TRUE(Files::WriteAllText(file, "{}"));
    // The rename puts a new file in the old one's place, so the mode has to be carried over; 0600
    // is narrower than the usual default and shows if it was not.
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
    // An absolute name replaces the folder. An empty name gives the folder without a trailing
    // slash, where the path operator / would give "/data/".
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
