#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace mw::Log {
namespace {

// Lines come from worker threads too (a background write that failed): the level and whether
// there is a sink are read atomically, and a line is passed on whole, one at a time. Recursive,
// so a sink may log.
std::atomic<LogLevel>& CurrentLevel() {
    static std::atomic<LogLevel> level{LogLevel::Info};
    return level;
}

std::recursive_mutex& SinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}
std::atomic<bool> hasSink{false};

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
bool Enabled(LogLevel level) { return hasSink.load() || level >= CurrentLevel(); }

void Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(SinkMutex());
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (level < CurrentLevel()) return;
    std::fprintf(stderr, "[%s] %.*s\n", Tag(level), static_cast<int>(message.size()), message.data());
}

void SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
    hasSink = static_cast<bool>(CurrentSink());
}

}  // namespace mw::Log
