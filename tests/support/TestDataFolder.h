#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace testsupport {

// A fresh, empty folder under the system's temporary folder, with a name (the prefix, the
// process and a counter) no other test or process uses; removed with all in it when it goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A fresh, empty data folder for one test: a temporary folder made the game's persistent data
// folder with empty preferences, and, when it goes, removed with all in it and the data
// folder unset again.
// Declare it before the fixture's engine, so files written while the engine shuts down still
// land in it.
class TestDataFolder : public TempFolder {
public:
    explicit TestDataFolder(const std::string& prefix);
    ~TestDataFolder();

    // The file of career slot `slot` (0 to 2) in this folder; its bytes, empty when there is
    // none; and bytes written straight into it, as another program or a broken write left them.
    // Both wait for the game's saves on their way first.
    std::filesystem::path SlotFile(int slot) const;
    std::string SlotText(int slot) const;
    void PlantSlot(int slot, const std::string& bytes) const;
};

// What every test of the game's screens starts from: the random draws seeded, audio on the
// silent device, and fresh records from the shipped content (a career changes ratings,
// counters and colours in place). Returns false, with the reason, when the content is refused.
bool BootGame(uint64_t seed, std::string& error);

}  // namespace testsupport
