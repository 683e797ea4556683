#pragma once
#include <filesystem>

namespace mw {

// The folder that holds the program's saved files and prefs.json. In order of precedence:
// the override set by SetPersistentDataPath (a command-line option, tests), the program's
// <prefix>_DATA_DIR variable, then the per-user data folder named by its identity
// ($XDG_DATA_HOME/<folderName>, else ~/.local/share/<folderName>; see AppIdentity.h).
// The folder is created when missing; a folder that cannot be created is logged and its
// path still returned, so the writes that follow fail (and log) instead of going elsewhere.
std::filesystem::path PersistentDataPath();

// Pins the persistent data folder for the rest of the run; an empty path removes the pin.
// Preferences already loaded stay with their old file until Prefs::Reload().
void SetPersistentDataPath(const std::filesystem::path& path);

// Counts the calls of SetPersistentDataPath, so a caller that keeps a path made from the folder
// can tell when to make it again.
unsigned long PersistentDataPathChanges();

}  // namespace mw
