#include "engine/system/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/system/BackgroundWriter.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace mw::Prefs {
namespace {

struct Store {
    bool loaded = false;
    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();
};

Store& TheStore() {
    static Store store;
    return store;
}

// The engine's background writer, when there is an engine to run it.
BackgroundWriter* Writer() { return Engine::Exists() ? &Engine::Get().GetSystem<BackgroundWriter>() : nullptr; }

void Load(Store& s) {
    // A change still on its way to the file lands before the file is read.
    if (Engine::Exists())
        if (BackgroundWriter* writer = Engine::Get().FindSystem<BackgroundWriter>()) writer->WaitForWrites();
    s.loaded = true;
    s.file = PersistentDataPath() / "prefs.json";
    s.values = nlohmann::json::object();

    if (!Files::Exists(s.file)) {
        Log::Warn("No preferences at {}; starting with none", s.file.string());
        return;
    }
    const auto text = Files::ReadAllText(s.file, kLimits.maxBytes);
    if (!text) {
        Log::Warn("Preferences at {} unreadable; starting with none", s.file.string());
        return;
    }
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        Log::Warn("Preferences at {} empty; starting with none", s.file.string());
        return;
    }
    if (const std::string why = kLimits.Check(*text); !why.empty()) {
        Log::Warn("Preferences at {} refused ({}); starting with none", s.file.string(), why);
        return;
    }
    auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        Log::Warn("Preferences at {} are not a JSON object; starting with none", s.file.string());
        return;
    }
    s.values = std::move(parsed);
}

Store& Loaded() {
    Store& s = TheStore();
    if (!s.loaded) Load(s);
    return s;
}

std::string Text(const Store& s) {
    // Replace bad UTF-8 (a typed name, say) rather than let the writer throw.
    return s.values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A change made while the engine runs (a button, a new career's label) goes to its background
// writer, so the frame does not wait for the disk; a failure is logged by the write. Without
// an engine the file is written now. All writes of the file take one road or the other.
void Write(const Store& s) {
    if (BackgroundWriter* writer = Writer()) {
        writer->Write(s.file, Text(s));
        return;
    }
    Files::WriteAllText(s.file, Text(s));
}

const nlohmann::json* Find(std::string_view key) {
    const Store& s = Loaded();
    const auto it = s.values.find(std::string(key));
    return it == s.values.end() ? nullptr : &*it;
}

void Set(std::string_view key, nlohmann::json value) {
    Store& s = Loaded();
    auto& slot = s.values[std::string(key)];
    // Same type too: 5.0 equals 5 as JSON, yet GetInt would not read it.
    if (slot.type() == value.type() && slot == value) return;
    slot = std::move(value);
    Write(s);
}

}  // namespace

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

int GetInt(std::string_view key, int defaultValue) {
    const nlohmann::json* v = Find(key);
    if (!v) return defaultValue;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                                : defaultValue;
    }
    if (v->is_number_integer()) {
        const auto i = v->get<std::int64_t>();
        return (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                   ? static_cast<int>(i)
                   : defaultValue;
    }
    return defaultValue;
}

void SetInt(std::string_view key, int value) { Set(key, value); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const nlohmann::json* v = Find(key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::string(defaultValue);
}

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteKey(std::string_view key) {
    Store& s = Loaded();
    if (s.values.erase(std::string(key)) > 0) Write(s);
}

void DeleteAll() {
    Store& s = Loaded();
    s.values = nlohmann::json::object();
    Write(s);
}

bool Save() {
    Store& s = Loaded();
    BackgroundWriter* writer = Writer();
    if (!writer) return Files::WriteAllText(s.file, Text(s));
    bool written = false;
    writer->Write(s.file, Text(s), [&written](bool ok) { written = ok; });
    writer->WaitForWrites();
    writer->Deliver();  // the callback above does not outlive this call
    return written;
}

void Reload() { TheStore().loaded = false; }

std::filesystem::path FilePath() { return Loaded().file; }

}  // namespace mw::Prefs
