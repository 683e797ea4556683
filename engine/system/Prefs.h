#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/system/JsonLimits.h"

// The key-value preference store (language, sound, slot labels), kept as prefs.json in the
// persistent data folder. It is read on first use and written, safely, on every change, so
// nothing is lost if the game is killed. While an engine runs the write goes to its background
// writer (a frame never waits for the disk), and a read of the file waits for it. A missing or broken file starts an empty store and is
// logged; it never stops the game. So does a file past kLimits (far larger or more deeply
// nested than any the game writes): it is refused before it is parsed. A getter whose key
// holds a value of another type gives its default.
namespace mw::Prefs {

// The store holds a few flat values (language, sound, three slot labels).
inline constexpr JsonLimits kLimits{64 * 1024, 8};

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the store now and waits for the disk. Every change already writes (while an engine
// runs, through its background writer), so this only matters after a failed write; false
// (logged) when the file could not be written.
bool Save();

// Drops what is in memory; the next use reads prefs.json from the current persistent data
// folder (used after the folder has changed, and by tests).
void Reload();

// The file the store was loaded from and writes to.
std::filesystem::path FilePath();

}  // namespace mw::Prefs
