#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mw {

// Who the program is, for the few places where the engine meets the user's machine: the window's
// title, the per-user data folder ($XDG_DATA_HOME/<folderName>, else ~/.local/share/<folderName>)
// and the environment variables <environmentPrefix>_DATA_DIR, _ADS and _LOG. The game sets it once
// at start-up, before anything reads it. A program that sets none gets these defaults: its data
// under .../game, and no variable read.
struct AppIdentity {
    std::string title = "Game";
    std::string folderName = "game";
    std::string environmentPrefix;  // empty: the engine reads no variable of its own
};

// Makes `identity` the program's, and takes the log level from its <prefix>_LOG when that is set
// (the level is left as it is otherwise).
void SetAppIdentity(AppIdentity identity);
const AppIdentity& CurrentAppIdentity();

// The full name of the program's variable `name` ("ADS" -> "<prefix>_ADS"); empty without a prefix.
std::string AppEnvironmentVariable(std::string_view name);
// That variable's value when it is set (possibly empty); nothing when unset or without a prefix.
std::optional<std::string> AppEnvironment(std::string_view name);

}  // namespace mw
