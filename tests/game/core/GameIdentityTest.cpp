// The game keeps the names it always had where it meets the player's machine: the careers stay
// in the same folder, and MATCHWEEK_DATA_DIR, MATCHWEEK_ADS and MATCHWEEK_LOG still work.
#include "game/core/GameIdentity.h"

#include "engine/core/Log.h"
#include "engine/system/AdService.h"
#include "engine/system/DataFolder.h"
#include "support/ScopedAppIdentity.h"
#include "support/ScopedEnv.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::ScopedAppIdentity;
using testsupport::ScopedEnv;

TEST(GameIdentity, TheCareersStayInTheGamesFolder) {
    testsupport::TestDataFolder root("identity");
    // Drops a folder that was set by hand, so that the environment decides the path in the cases
    // below.
    mw::SetPersistentDataPath({});
    ScopedAppIdentity identity(GameIdentity());
    const std::string r = root.path().string();
    struct Case {
        const char* what;
        std::optional<std::string> dataDir, xdg, home;
        std::string expected;
    };
    // Each case takes away the strongest source left, which fixes the order. The two fallbacks get
    // the game's own subfolder, while MATCHWEEK_DATA_DIR is used exactly as given.
    const std::vector<Case> cases = {
        {"MATCHWEEK_DATA_DIR first", r + "/env", r + "/xdg", r + "/home", r + "/env"},
        {"then the data home", std::nullopt, r + "/xdg", r + "/home", r + "/xdg/matchweek"},
        {"then the home folder", std::nullopt, std::nullopt, r + "/home", r + "/home/.local/share/matchweek"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three variables are set or unset in each case, so the values of the machine running
        // the test cannot change the result.
        ScopedEnv dataDir("MATCHWEEK_DATA_DIR", c.dataDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(mw::PersistentDataPath(), std::filesystem::path(c.expected));
    }
}

TEST(GameIdentity, TheGamesVariablesSetTheAdvertsAndTheLog) {
    struct Case {
        const char* variable;
        std::optional<std::string> value;
        bool fills;
        mw::LogLevel level;  // the level was Info before the identity was set
    };
    const Case cases[] = {
        {"MATCHWEEK_ADS", "off", false, mw::LogLevel::Info},
        {"MATCHWEEK_ADS", "on", true, mw::LogLevel::Info},
        {"MATCHWEEK_ADS", std::nullopt, true, mw::LogLevel::Info},
        {"MATCHWEEK_LOG", "debug", true, mw::LogLevel::Debug},
        {"MATCHWEEK_LOG", "error", true, mw::LogLevel::Error},
        {"MATCHWEEK_LOG", "off", true, mw::LogLevel::Off},
    };
    // The fill setting is shared by the whole process, so a value left by another test is reset
    // before the cases start.
    mw::AdService::SetFill(mw::AdFill::Default);
    const mw::LogLevel before = mw::Log::Level();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value.value_or("(unset)"));
        // Both variables are cleared before the case sets its own, so an advert case also shows
        // that the log level stays at Info, and a log case that adverts still fill.
        ScopedEnv ads("MATCHWEEK_ADS", std::nullopt);
        ScopedEnv log("MATCHWEEK_LOG", std::nullopt);
        ScopedEnv variable(c.variable, c.value);
        mw::Log::SetLevel(mw::LogLevel::Info);
        // Has to come after the variable and the Info level are set, because taking on the
        // identity is what applies them.
        ScopedAppIdentity identity(GameIdentity());
        EXPECT_EQ(mw::AdService::FillsAdverts(), c.fills);
        EXPECT_EQ(mw::Log::Level(), c.level);
    }
    // Puts back the level that was in force before the test, since it outlives the test.
    mw::Log::SetLevel(before);
}

}  // namespace
