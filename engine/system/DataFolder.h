#pragma once
#include <filesystem>

namespace mw {

// The folder that holds the career files and prefs.json. In order of precedence:
// the override set by SetPersistentDataPath (--data-dir, tests), $MATCHWEEK_DATA_DIR,
// then the per-user data folder ($XDG_DATA_HOME/matchweek, else ~/.local/share/matchweek).
// The folder is created when missing; a folder that cannot be created is logged and its
// path still returned, so the writes that follow fail (and log) instead of going elsewhere.
std::filesystem::path PersistentDataPath();

// Pins the persistent data folder for the rest of the run; an empty path removes the pin.
// Preferences already loaded stay with their old file until Prefs::Reload().
void SetPersistentDataPath(const std::filesystem::path& path);

}  // namespace mw
