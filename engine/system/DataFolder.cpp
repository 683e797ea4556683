/*
 * Works out where saved data lives by trying the pinned path, then the program's own variable,
 * then the user's folders, and creates the result. Nothing is cached, so each request sees the
 * current pin and environment.
 */
#include "engine/system/DataFolder.h"

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"

#include <atomic>
#include <cstdlib>
#include <system_error>

namespace mw {
namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty text counts as unset; an empty HOME would otherwise give the
    // relative path .local/share.
    return (v && *v) ? std::filesystem::path(v) : std::filesystem::path();
}

std::filesystem::path UserDataFolder() {
    const std::string& name = CurrentAppIdentity().folderName;
    // Relative XDG values are to be ignored, as the base-directory rules say.
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / name;
    if (auto home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / name;
    }
    std::error_code ec;
    // On failure this is empty, which leaves a relative path.
    auto here = std::filesystem::current_path(ec);
    Log::Warn("No HOME or XDG_DATA_HOME; keeping game data in {}/{}-data", here.string(), name);
    return here / (name + "-data");
}

}  // namespace

std::filesystem::path PersistentDataPath() {
    std::filesystem::path path = Override();
    if (path.empty()) {
        if (auto dataDir = AppEnvironment("DATA_DIR")) path = *dataDir;
    }
    if (path.empty()) path = UserDataFolder();

    std::error_code ec;
    // A folder that already exists is no error here, so repeated calls are fine.
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error("Cannot create the data folder {}: {}", path.string(), ec.message());
    return path;
}

namespace {
std::atomic<unsigned long> overrideChanges{0};
}  // namespace

void SetPersistentDataPath(const std::filesystem::path& path) {
    Override() = path;
    // Setting the same path again counts too.
    ++overrideChanges;
}

unsigned long PersistentDataPathChanges() { return overrideChanges.load(); }

}  // namespace mw
