/*
 * Scans JSON text as plain bytes to bound its size and bracket depth without building a document
 * or recursing, so hostile nesting costs no stack here.
 */
#include "engine/system/JsonLimits.h"

#include <fmt/format.h>

namespace mw {

// The size is tested first, so an oversized text is refused without a scan.
std::string JsonLimits::Check(std::string_view text) const {
    if (text.size() > maxBytes) return fmt::format("{} bytes, more than the {} allowed", text.size(), maxBytes);
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character cannot end the string
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // The depth is raised before the test: with maxDepth 8, the eighth nested bracket
                // passes and the ninth returns the reason.
                if (++depth > maxDepth)
                    return fmt::format("nested more than {} levels deep (at byte {})", maxDepth, i);
                break;
            case ']':
            case '}':
                --depth;  // unbalanced text is the parser's to refuse
                break;
            default:
                break;
        }
    }
    return {};
}

}  // namespace mw
