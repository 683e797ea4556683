#include "engine/core/Log.h"

#include <cstdio>

namespace mw::Log {
namespace {

LogLevel& CurrentLevel() {
    static LogLevel level = LogLevel::Info;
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

LogLevel ParseLevel(std::string_view name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "warn") return LogLevel::Warn;
    if (name == "error") return LogLevel::Error;
    if (name == "off") return LogLevel::Off;
    return LogLevel::Info;
}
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
