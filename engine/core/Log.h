#pragma once
#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace mw {

// The diagnostic log: stderr, never shown to the player. The threshold is info until it is set,
// by SetLevel or from the program's <prefix>_LOG variable when its identity is set (AppIdentity.h).
enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

namespace Log {

void SetLevel(LogLevel level);
// "debug", "info", "warn", "error" or "off"; anything else is info.
LogLevel ParseLevel(std::string_view name);
LogLevel Level();
bool Enabled(LogLevel level);
void Write(LogLevel level, std::string_view message);

// Tests capture log lines through a sink; pass an empty function to restore stderr. Any thread
// may log; the sink gets one line at a time.
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Warn)) Write(LogLevel::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Error)) Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace Log
}  // namespace mw
