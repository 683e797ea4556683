#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace mw::Log {
namespace {

LogLevel LevelFromEnvironment() {
    const char* v = std::getenv("MATCHWEEK_LOG");
    if (!v) return LogLevel::Info;
    const std::string s(v);
    if (s == "debug") return LogLevel::Debug;
    if (s == "warn") return LogLevel::Warn;
    if (s == "error") return LogLevel::Error;
    if (s == "off") return LogLevel::Off;
    return LogLevel::Info;
}

LogLevel& CurrentLevel() {
    static LogLevel level = LevelFromEnvironment();
    return level;
}

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warn";
        case LogLevel::Error: return "error";
        case LogLevel::Off: break;
    }
    return "";
}

}  // namespace

void SetLevel(LogLevel level) { CurrentLevel() = level; }
LogLevel Level() { return CurrentLevel(); }
bool Enabled(LogLevel level) { return CurrentSink() || level >= CurrentLevel(); }

void Write(LogLevel level, std::string_view message) {
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (level < CurrentLevel()) return;
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
}

void SetSink(Sink sink) { CurrentSink() = std::move(sink); }

}  // namespace mw::Log
