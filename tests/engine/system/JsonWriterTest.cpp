#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/system/JsonWriter.h"

namespace mw {
namespace {

using nlohmann::ordered_json;

std::string Hex(const std::string& s) {
    std::string out;
    for (unsigned char c : s) out += "0123456789abcdef"[c >> 4], out += "0123456789abcdef"[c & 0xF], out += ' ';
    return out;
}

std::string Written(const std::string& text) {
    std::string out;
    JsonWriter w(out);
    w.String(text);
    return out;
}

// Every string is written as the reading library dumps it: the same escapes, UTF-8 as it is;
// a broken sequence becomes U+FFFD as its replacing mode has it, one for each maximal broken
// start, so the byte after a cut-off sequence is read afresh.
TEST(JsonWriter, WritesStringsAsTheReaderDumpsThem) {
    std::string controls;
    for (int c = 0; c < 0x20; ++c) controls += static_cast<char>(c);
    const std::vector<std::string> valid = {
        "",
        "Bench",
        "say \"hi\"",
        "back\\slash\\",
        controls,
        "del\x7f",
        "Çağlar Söyüncü",                   // two-byte letters
        "東京 ⚽",                           // three bytes
        "\xF0\x9F\x8F\x86 cup",             // four bytes
        "\xEF\xBF\xBD already a replacement",
        "\xED\x9F\xBF \xEE\x80\x80 \xF4\x8F\xBF\xBF",  // the edges next to surrogates and past U+10FFFF
    };
    for (const std::string& s : valid) {
        SCOPED_TRACE(Hex(s));
        EXPECT_EQ(Written(s), ordered_json(s).dump());
    }
    const std::vector<std::string> broken = {
        "\x80",
        "a\xC0\xAFz",          // overlong
        "\xC3",                // cut off at the end
        "\xE6\x9D",            // cut off at the end, two bytes in
        "\xE6\x9D" "A",        // cut off by an ASCII byte, which stays
        "\xE0\x80\x80",        // overlong three-byte
        "\xED\xA0\x80",        // a surrogate
        "\xF4\x90\x80\x80",    // past U+10FFFF
        "\xF5\xFF\xFE",
        "\xF0\x9F\x8F",        // four-byte sequence one short
        "\xF0\x9F\xC3\xA9",    // broken, then a good letter
        "ok\xE2\x82\xAC\xE2\x82",
    };
    for (const std::string& s : broken) {
        SCOPED_TRACE(Hex(s));
        EXPECT_EQ(Written(s), ordered_json(s).dump(-1, ' ', false, ordered_json::error_handler_t::replace));
    }
}

// Doubles come out as the reader dumps them where its digits are the shortest (every case here),
// and always read back as the same double.
TEST(JsonWriter, WritesNumbersThatReadBackExactly) {
    const std::vector<double> doubles = {
        0.0, -0.0, 0.1, -0.1, 1e-7, 123456.789, 19.0, -198.0, 2.5, 1e-4, 9.9999e-5, 1e-5, 1e15,
        123456789012345.0, 1234567890123456.0, 1e16, 1.5e16, 1e21, 1e100, -1e-100, 5e-324,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::min(), 3.4028234663852886e38,
        0.30000000000000004, 1.0 / 3.0,
    };
    for (double d : doubles) {
        std::string out;
        JsonWriter::AppendDouble(out, d);
        EXPECT_EQ(out, ordered_json(d).dump()) << d;
        const double back = ordered_json::parse(out).get<double>();
        EXPECT_EQ(back, d);
        EXPECT_EQ(std::signbit(back), std::signbit(d));
    }
    for (double d : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        std::string out;
        JsonWriter::AppendDouble(out, d);
        EXPECT_EQ(out, "null");
    }
    // A float is the double its shortest text stands for, so it reads back as the same float.
    for (float f : {0.1f, 1e-7f, 123456.789f, -198.0f, 1e9f, -1.1754944e-38f, 100.00244f, 1.0000637f, 1e-45f}) {
        std::string out;
        JsonWriter w(out);
        w.Float(f);
        EXPECT_EQ(static_cast<float>(ordered_json::parse(out).get<double>()), f) << out;
    }
    // Whole numbers, the extremes included.
    for (int64_t i : {int64_t{0}, int64_t{-1}, int64_t{200}, std::numeric_limits<int64_t>::min(),
                      std::numeric_limits<int64_t>::max()}) {
        std::string out;
        JsonWriter w(out);
        w.Int(i);
        EXPECT_EQ(out, ordered_json(i).dump());
    }
}

// Nesting, empty containers and the indents: the same layout as the reader's dump.
TEST(JsonWriter, LaysOutAsTheReaderDumps) {
    const ordered_json expected = ordered_json::parse(R"({"a": [], "b": {}, "c": [1, [2, {}], {"d": "e", "f": [null, true]}],
                                                         "g": {"h": {"i": []}}, "j": false})");
    for (int indent : {-1, 0, 2, 4}) {
        SCOPED_TRACE(indent);
        std::string out = "kept ";  // written after what the string held
        JsonWriter w(out, indent);
        w.BeginObject();
        w.Key("a");
        w.BeginArray();
        w.EndArray();
        w.Key("b");
        w.BeginObject();
        w.EndObject();
        w.Key("c");
        w.BeginArray();
        w.Int(1);
        w.BeginArray();
        w.Int(2);
        w.BeginObject();
        w.EndObject();
        w.EndArray();
        w.BeginObject();
        w.Key("d");
        w.String("e");
        w.Key("f");
        w.BeginArray();
        w.Null();
        w.Bool(true);
        w.EndArray();
        w.EndObject();
        w.EndArray();
        w.Key("g");
        w.BeginObject();
        w.Key("h");
        w.BeginObject();
        w.Key("i");
        w.BeginArray();
        w.EndArray();
        w.EndObject();
        w.EndObject();
        w.Key("j");
        w.Bool(false);
        w.EndObject();
        EXPECT_EQ(out, "kept " + expected.dump(indent));
    }
}

}  // namespace
}  // namespace mw
