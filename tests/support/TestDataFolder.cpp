#include "support/TestDataFolder.h"

#include "engine/core/Random.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"
#include "game/data/ContentStore.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

TestDataFolder::TestDataFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
    mw::SetPersistentDataPath(path_);
    mw::Prefs::Reload();
}

TestDataFolder::~TestDataFolder() {
    mw::SetPersistentDataPath({});
    mw::Prefs::Reload();
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool BootGame(uint64_t seed, std::string& error) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    mw::Random::InitState(seed);
    return Content().Load(DefaultContentDir(), error);
}

}  // namespace testsupport
