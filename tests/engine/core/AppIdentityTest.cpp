// The program's identity: the names of its variables, and the log level read from its _LOG
// variable when the identity is set (and not before).
#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "support/ScopedAppIdentity.h"
#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mw {
namespace {

using testsupport::ScopedAppIdentity;
using testsupport::ScopedEnv;

// The prefix is joined to a short name with an underscore, so "ADS" becomes "TOOL_ADS".
const AppIdentity kTool{.title = "Tool", .folderName = "tool", .environmentPrefix = "TOOL"};

TEST(AppIdentity, VariablesAreNamedAfterThePrefix) {
    ScopedAppIdentity identity(kTool);
    EXPECT_EQ(AppEnvironmentVariable("ADS"), "TOOL_ADS");
    ScopedEnv set("TOOL_DATA_DIR", "/somewhere");
    ScopedEnv empty("TOOL_ADS", "");
    // Unset and empty are told apart: TOOL_ADS set to "" is read back as an empty string, while
    // this one gives nullopt.
    ScopedEnv unset("TOOL_LOG", std::nullopt);
    EXPECT_EQ(AppEnvironment("DATA_DIR"), std::optional<std::string>("/somewhere"));
    EXPECT_EQ(AppEnvironment("ADS"), std::optional<std::string>(""));
    EXPECT_EQ(AppEnvironment("LOG"), std::nullopt);

    // TOOL_DATA_DIR is still set at this point, so the nullopt below comes from the missing prefix
    // and not from a missing variable.
    ScopedAppIdentity unnamed(AppIdentity{});
    EXPECT_EQ(AppEnvironmentVariable("ADS"), "");
    EXPECT_EQ(AppEnvironment("DATA_DIR"), std::nullopt) << "a program without a prefix reads no variable";
}

TEST(AppIdentity, SettingItReadsTheLogLevel) {
    struct Case {
        const AppIdentity& identity;
        const char* variable;
        std::optional<std::string> value;
        LogLevel expected;  // the level was Error before
    };
    const AppIdentity unnamed;
    // A value that is set but names no level ("loud" or "") gives Info; an unset variable, another
    // program's variable or an identity without a prefix leaves the level at Error.
    const Case cases[] = {
        {kTool, "TOOL_LOG", "debug", LogLevel::Debug},  {kTool, "TOOL_LOG", "info", LogLevel::Info},
        {kTool, "TOOL_LOG", "warn", LogLevel::Warn},    {kTool, "TOOL_LOG", "off", LogLevel::Off},
        {kTool, "TOOL_LOG", "loud", LogLevel::Info},    {kTool, "TOOL_LOG", "", LogLevel::Info},
        {kTool, "TOOL_LOG", std::nullopt, LogLevel::Error},
        {kTool, "OTHER_LOG", "debug", LogLevel::Error}, {unnamed, "TOOL_LOG", "debug", LogLevel::Error},
    };
    const LogLevel before = Log::Level();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.identity.folderName) + ": " + c.variable + "=" + c.value.value_or("(unset)"));
        // Clears any TOOL_LOG inherited from the shell, which would otherwise decide the OTHER_LOG
        // row; in the TOOL_LOG rows the next line sets it again.
        ScopedEnv unsetOwn("TOOL_LOG", std::nullopt);
        ScopedEnv variable(c.variable, c.value);
        // Must come before the identity is set, as that is the moment the variable is read and the
        // level may change.
        Log::SetLevel(LogLevel::Error);
        ScopedAppIdentity identity(c.identity);
        EXPECT_EQ(Log::Level(), c.expected);
    }
    Log::SetLevel(before);
}

}  // namespace
}  // namespace mw
