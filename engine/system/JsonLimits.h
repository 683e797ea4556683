#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace mw {

// How large and how deeply nested a JSON text we read may be. Every file the game reads is
// checked against its own limits before it is parsed: a file far larger than any the game
// writes is not worth reading, and a value nested tens of thousands of levels deep parses
// fine but overflows the stack later, when it is written out or copied (both recurse).
struct JsonLimits {
    size_t maxBytes = 0;
    int maxDepth = 0;  // arrays and objects inside one another; a flat object is depth 1

    // Empty when `text` keeps to the limits, otherwise the reason, for the log. One pass over
    // the bytes; strings are skipped, so brackets inside them do not count. Says nothing
    // about whether the text is valid JSON: the parser decides that afterwards.
    std::string Check(std::string_view text) const;
};

}  // namespace mw
