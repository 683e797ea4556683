/*
 * Sets up an identity, environment variables and sometimes an explicit override, then asks
 * PersistentDataPath where data belongs and checks both the answer and the disk. The override
 * outranks the environment, so the tests of the environment clear it before they ask. The lookup
 * also creates the folder, which is why most checks come in pairs: the path returned, then the
 * directory found there.
 */
#include "SystemTestSupport.h"
#include "engine/core/AppIdentity.h"
#include "support/ScopedAppIdentity.h"
#include "support/ScopedEnv.h"

#include <optional>

namespace mw {
namespace {

using test::TempDataFolder;
using testsupport::ScopedAppIdentity;
using testsupport::ScopedEnv;

// The folder follows the program's identity: its variable first, then the per-user folder of
// its name. A program with no prefix reads no variable, whatever another program's says.
TEST(DataFolder, ChoosesAndCreatesTheFolderOfTheProgram) {
    TempDataFolder root;
    // An override left in place would be the answer for every row below, whatever the variables
    // say.
    SetPersistentDataPath({});
    const std::string r = root.Path().string();
    const AppIdentity tool{.title = "Tool", .folderName = "tool", .environmentPrefix = "TOOL"};
    const AppIdentity unnamed;
    struct Case {
        const char* what;
        // Refers to `tool` or `unnamed`, which are declared before the table and outlive it.
        const AppIdentity& identity;
        const char* variable;  // set to `dataDir` (or cleared)
        // nullopt removes the variable, while "" leaves it set but empty; the third row needs that
        // difference.
        std::optional<std::string> dataDir, xdg, home;
        std::string expected;
    };
    const std::string env = r + "/env", xdg = r + "/xdg", home = r + "/home", share = home + "/.local/share";
    const std::vector<Case> cases = {
        {"data dir wins", tool, "TOOL_DATA_DIR", env, xdg, home, env},
        {"xdg next", tool, "TOOL_DATA_DIR", std::nullopt, xdg, home, xdg + "/tool"},
        {"empty data dir is unset", tool, "TOOL_DATA_DIR", "", xdg, home, xdg + "/tool"},
        {"home last", tool, "TOOL_DATA_DIR", std::nullopt, std::nullopt, home, share + "/tool"},
        {"relative xdg ignored", tool, "TOOL_DATA_DIR", std::nullopt, "rel/xdg", home, share + "/tool"},
        {"another program's variable", tool, "OTHER_DATA_DIR", env, xdg, home, xdg + "/tool"},
        {"no prefix reads no variable", unnamed, "TOOL_DATA_DIR", env, xdg, home, xdg + "/game"},
        {"default name under home", unnamed, "TOOL_DATA_DIR", std::nullopt, std::nullopt, home, share + "/game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedAppIdentity identity(c.identity);
        ScopedEnv setDataDir(c.variable, c.dataDir);
        ScopedEnv setXdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv setHome("HOME", c.home);
        // The rows run without another call to SetPersistentDataPath, so a path remembered from
        // the first row would already fail the second.
        EXPECT_EQ(PersistentDataPath(), std::filesystem::path(c.expected));
        // Nothing here makes `xdg` or `home` beforehand, so missing parents must be created too.
        // Later rows that share a folder, such as xdg/tool, find it in place and must accept it.
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

// With neither HOME nor XDG_DATA_HOME the folder is made in the working folder, named after the
// program, and the choice is logged.
TEST(DataFolder, WithoutAHomeTheFolderIsMadeHere) {
    TempDataFolder root;
    SetPersistentDataPath({});
    ScopedAppIdentity identity({.title = "Tool", .folderName = "tool", .environmentPrefix = "TOOL"});
    ScopedEnv dataDir("TOOL_DATA_DIR", std::nullopt);
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    const auto before = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is changed just around the lookup and
    // put back before the checks.
    std::filesystem::current_path(root.Path());
    test::LogCapture log;
    const auto chosen = PersistentDataPath();
    std::filesystem::current_path(before);
    // Compared with the full path: a bare "tool-data" would point elsewhere once the working
    // folder changes back.
    EXPECT_EQ(chosen, root.Path() / "tool-data");
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "tool-data"));
    EXPECT_TRUE(log.Has(LogLevel::Warn, "tool-data"));
}

TEST(DataFolder, OverrideBeatsEnvironmentUntilCleared) {
    TempDataFolder root;
    ScopedAppIdentity identity({.title = "Tool", .folderName = "tool", .environmentPrefix = "TOOL"});
    ScopedEnv dataDir("TOOL_DATA_DIR", (root.Path() / "env").string());

    SetPersistentDataPath(root.Path() / "cli" / "nested");
    EXPECT_EQ(PersistentDataPath(), root.Path() / "cli" / "nested");
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "cli" / "nested"));

    // An empty path removes the override, and the variable that was set all along takes effect
    // again.
    SetPersistentDataPath({});
    EXPECT_EQ(PersistentDataPath(), root.Path() / "env");
}

TEST(DataFolder, FolderThatCannotBeCreatedIsLoggedAndWritesFail) {
    TempDataFolder root;
    // Capturing starts before the override is set, so the error is caught whether setting it or
    // looking it up logs it.
    test::LogCapture log;
    root.Plant("occupied", "a file where the folder should be");
    SetPersistentDataPath(root.Path() / "occupied");

    // The unusable path is still returned, with no fallback to another folder; callers learn of
    // the trouble from the log and from failing writes.
    EXPECT_EQ(PersistentDataPath(), root.Path() / "occupied");
    EXPECT_TRUE(log.Has(LogLevel::Error, "occupied"));
    EXPECT_FALSE(Files::WriteAllText(PersistentDataPath() / "careerOne.json", "{}"));
}

}  // namespace
}  // namespace mw
