#pragma once
#include <string>
#include <string_view>

// The rule for a career's player name, typed on the new-career panel or read from a slot file:
// kept short enough for the slot label and the hub's header, and made of printable text only.
namespace PlayerName {

inline constexpr int kMaxLength = 20;  // characters (code points), not bytes

// The text with control characters and broken UTF-8 dropped, cut to kMaxLength characters.
// An empty name is allowed.
std::string Clean(std::string_view text);

}  // namespace PlayerName
