/*
 * Gives tests scoped control over two pieces of global state, the persistent data folder and the
 * log sink. Both helpers take over in their constructor and reset in their destructor, so a test
 * only has to declare them, folder first. The reset goes to an empty default and not to the
 * previous value, so when two are nested, the end of the inner one also ends the effect of the
 * outer one.
 */
#pragma once
#include "engine/core/Log.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mw::test {

// A fresh data folder per test, pinned as the persistent data folder and removed afterwards.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mw-system-XXXXXX").string();
        // mkdtemp replaces the X characters in place, hence the writable buffer. ADD_FAILURE is
        // used because the fatal ASSERT macros return from the function, which a constructor does
        // not allow.
        if (!::mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = tmpl;
        SetPersistentDataPath(path_);
        // Comes after the path change so that the next lazy load looks in the new folder.
        Prefs::Reload();
    }
    ~TempDataFolder() {
        // Resets the switch even when a test leaves early, so that later tests can write again.
        Files::detail::SetInterruptBeforeRename(false);
        SetPersistentDataPath({});
        std::error_code ec;
        // The overload with an error code reports failure without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes bytes directly, bypassing Files, to set up a file as another program left it.
    void Plant(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when Plant returns.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path path_;
};

// Collects log lines for the lifetime of the object.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this pointer, which is why copying is disabled. The message is copied
        // into a string, since the view may not outlive the call.
        Log::SetSink([this](LogLevel level, std::string_view msg) { lines_.emplace_back(level, msg); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Level and fragment must match on the same line; the right text logged at another level does
    // not count.
    bool Has(LogLevel level, const std::string& fragment) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const auto& l) {
            return l.first == level && l.second.find(fragment) != std::string::npos;
        });
    }

private:
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace mw::test
