/*
 * Gives a test its own folder on disk, points the engine's persistent data at it and loads the
 * game's content. The base class creates the folder before the data path is set to it, and removes
 * it only after the derived destructor has unset that path. Slot text is read and planted only
 * after pending saves finish.
 */
#include "support/TestDataFolder.h"

#include "engine/core/Random.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Prefs.h"
#include "game/data/ContentStore.h"
#include "game/data/JsonData.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter separates folders within
    // one.
    path_ = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a crashed run may have left this name behind.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

TestDataFolder::TestDataFolder(const std::string& prefix) : TempFolder(prefix) {
    mw::SetPersistentDataPath(path());
    mw::Prefs::Reload();
}

TestDataFolder::~TestDataFolder() {
    mw::SetPersistentDataPath({});
    mw::Prefs::Reload();
}

fs::path TestDataFolder::SlotFile(int slot) const {
    return path() / JsonData::kSlotFileNames.at(static_cast<size_t>(slot));
}

std::string TestDataFolder::SlotText(int slot) const {
    JsonData::WaitForSaves();  // a save on its way lands first
    std::ifstream in(SlotFile(slot), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void TestDataFolder::PlantSlot(int slot, const std::string& bytes) const {
    JsonData::WaitForSaves();  // else a save on its way would land over the planted bytes
    std::ofstream(SlotFile(slot), std::ios::binary | std::ios::trunc) << bytes;
}

bool BootGame(uint64_t seed, std::string& error) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Seeded before the load, so any draw made during loading follows the seed too.
    mw::Random::InitState(seed);
    return Content().Load(DefaultContentDir(), error);
}

}  // namespace testsupport
