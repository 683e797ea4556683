#include "engine/system/JsonLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mw {
namespace {

TEST(JsonLimits, CountsNestingOutsideStringsAndRefusesPastTheLimits) {
    const JsonLimits limits{64, 3};
    struct Case {
        std::string text;
        bool ok;
        const char* why;  // a fragment of the reason when refused
    };
    const std::vector<Case> cases = {
        {R"({"a": [1, {"b": 2}]})", true, ""},
        {R"({"a": [1, {"b": [2]}]})", false, "nested more than 3 levels"},
        {R"([[[]], [[]], [[]]])", true, ""},                      // siblings do not add up
        {R"({"a": "[[[[[[{{{{"})", true, ""},                     // brackets inside a string
        {R"({"a": "\"[[[[", "b": [[]]})", true, ""},              // an escaped quote stays inside
        {R"({"a": "\\", "b": [[[]]]})", false, "nested more than 3 levels"},  // an escaped backslash ends
        {"]]]]{}", true, ""},                                     // unbalanced: the parser's business
        {std::string(64, ' '), true, ""},
        {std::string(65, ' '), false, "65 bytes, more than the 64 allowed"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string why = limits.Check(c.text);
        EXPECT_EQ(why.empty(), c.ok) << why;
        if (!c.ok) {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
        }
    }
}

}  // namespace
}  // namespace mw
