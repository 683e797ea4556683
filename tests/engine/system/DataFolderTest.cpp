#include "SystemTestSupport.h"

#include <optional>

namespace mw {
namespace {

using test::TempDataFolder;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1); else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1); else ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, ChoosesAndCreatesTheFolder) {
    TempDataFolder root;
    SetPersistentDataPath({});
    const std::string r = root.Path().string();
    struct Case {
        const char* what;
        std::optional<std::string> dataDir, xdg, home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"data dir wins", r + "/env", r + "/xdg", r + "/home", r + "/env"},
        {"xdg next", std::nullopt, r + "/xdg", r + "/home", r + "/xdg/matchweek"},
        {"empty data dir is unset", "", r + "/xdg", r + "/home", r + "/xdg/matchweek"},
        {"home last", std::nullopt, std::nullopt, r + "/home", r + "/home/.local/share/matchweek"},
        {"relative xdg ignored", std::nullopt, "rel/xdg", r + "/home", r + "/home/.local/share/matchweek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv dataDir("MATCHWEEK_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(PersistentDataPath(), std::filesystem::path(c.expected));
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
}

TEST(DataFolder, OverrideBeatsEnvironmentUntilCleared) {
    TempDataFolder root;
    ScopedEnv dataDir("MATCHWEEK_DATA_DIR", (root.Path() / "env").string());

    SetPersistentDataPath(root.Path() / "cli" / "nested");
    EXPECT_EQ(PersistentDataPath(), root.Path() / "cli" / "nested");
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "cli" / "nested"));

    SetPersistentDataPath({});
    EXPECT_EQ(PersistentDataPath(), root.Path() / "env");
}

TEST(DataFolder, FolderThatCannotBeCreatedIsLoggedAndWritesFail) {
    TempDataFolder root;
    test::LogCapture log;
    root.Plant("occupied", "a file where the folder should be");
    SetPersistentDataPath(root.Path() / "occupied");

    EXPECT_EQ(PersistentDataPath(), root.Path() / "occupied");
    EXPECT_TRUE(log.Has(LogLevel::Error, "occupied"));
    EXPECT_FALSE(Files::WriteAllText(PersistentDataPath() / "careerOne.json", "{}"));
}

}  // namespace
}  // namespace mw
