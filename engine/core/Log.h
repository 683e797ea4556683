#pragma once
#include <fmt/format.h>

#include <functional>
#include <iterator>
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

namespace detail {
// A line is formatted on the stack (longer ones spill to the heap), so a line logged in play
// costs no allocation.
template <class... A>
void Format(LogLevel level, fmt::format_string<A...> f, A&&... a) {
    fmt::basic_memory_buffer<char, 512> line;
    fmt::format_to(std::back_inserter(line), f, std::forward<A>(a)...);
    Write(level, std::string_view(line.data(), line.size()));
}
}  // namespace detail

template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Debug)) detail::Format(LogLevel::Debug, f, std::forward<A>(a)...);
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Info)) detail::Format(LogLevel::Info, f, std::forward<A>(a)...);
}
template <class... A>
void Warn(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Warn)) detail::Format(LogLevel::Warn, f, std::forward<A>(a)...);
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    if (Enabled(LogLevel::Error)) detail::Format(LogLevel::Error, f, std::forward<A>(a)...);
}

}  // namespace Log
}  // namespace mw
