#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole-file access for the save slots and the preference store. Nothing here throws:
// a failure is written to the log and reported by the return value.
namespace mw::Files {

// True when path names an existing regular file (a folder is not a file).
bool Exists(const std::filesystem::path& path);

// The file's bytes, or nullopt (logged) when it is missing, cannot be read, or holds more than
// maxBytes (refused before anything is read, so a huge file costs nothing).
std::optional<std::string> ReadAllText(const std::filesystem::path& path, size_t maxBytes = SIZE_MAX);

// Replaces the whole file, creating it when needed (its folder must exist). The text goes to
// a fresh temporary file in the same folder, is synced to disk and only then renamed over the
// old file, so a crash at any moment leaves either the old file or the new one, never half.
// Temporaries left behind by an earlier crash are swept up after the next successful write.
// Each temporary carries the writer's process id, and the sweep leaves alone those of another
// process that is still running (recently written: a process id can be reused), so two copies
// of the game on one data folder never pull a file from under each other's write.
bool WriteAllText(const std::filesystem::path& path, std::string_view text);

// Removes the file. True when the file is gone afterwards, including when it never existed;
// false (logged) when it could not be removed. Folders are never removed.
bool Delete(const std::filesystem::path& path);

// Joins a folder and a file name with '/'. An empty side gives the other; an absolute second
// part stands on its own; no separator is doubled when the folder already ends with one.
std::string Combine(const std::filesystem::path& folder, const std::filesystem::path& name);

namespace detail {
// For tests: while set, WriteAllText stops after the temporary file is written and synced,
// just before the rename, leaving the temporary behind as a killed process would, and
// returns false.
void SetInterruptBeforeRename(bool interrupt);
// For tests: called by WriteAllText once the temporary file is written and synced, just before
// the rename (another writer can be made to act at that moment), on the thread that writes
// (the background writer's own for the saves). Empty to remove.
void SetBeforeRename(std::function<void()> hook);
// A temporary of a live process counts as being written for this long after its last change;
// an older one is left over (its process id taken by an unrelated process) and swept.
inline constexpr int kLiveTemporarySeconds = 600;
}  // namespace detail

}  // namespace mw::Files
