#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace mw {

// Writes a JSON document straight into a string, laid out as the JSON library the game reads
// with indents its dumps: members and elements one a line, `indent` spaces a level, "key": value,
// "{}" and "[]" for empty ones. Nothing is built on the way, so writing into a string kept from
// the last document (its capacity kept) allocates nothing once it is large enough.
//
// Strings are written as that library does by default: '"', '\\' and the control characters
// escaped (\b \f \n \r \t, the others as \u00xx), everything else, UTF-8 included, as it is.
// A byte sequence that is not UTF-8 is written as U+FFFD, one for each broken sequence, as the
// library's replacing mode does; a save never stops over a bad name.
//
// Numbers: whole ones as they are; a double as the shortest decimal that reads back as the same
// double, written "0.1", "19.0" (a whole value keeps a ".0"), "0.0001", "1e-05", "1.5e+16"
// (plain from 1e-4 up to 15 digits before the point, otherwise an exponent of at least two
// digits), "-0.0" for negative zero and null for NaN or an infinity.
//
// The caller keeps to JSON's shape (a key before each member's value, every begin closed);
// nesting is limited to 64 levels.
class JsonWriter {
public:
    // Appends to `out`.
    explicit JsonWriter(std::string& out, int indent = 2) : out_(out), indent_(indent) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The next member's key; its value follows.
    void Key(std::string_view key);

    void Int(int64_t value);
    void Double(double value);
    // A float as the double its shortest decimal reads as: 0.1f is written 0.1, not as the
    // double expansion of the float. Not finite: 0.0 (JSON has no infinities).
    void Float(float value);
    void String(std::string_view text);
    void Bool(bool value);
    void Null();

    // The text of each, for a caller that lays out on its own.
    static void AppendEscaped(std::string& out, std::string_view text);
    static void AppendDouble(std::string& out, double value);

private:
    void Open(char bracket);
    void Close(char bracket);
    // The line break and indent before a value in an array, or before a key.
    void NextItem();
    void Indent(int levels);
    // After a Key the value comes on the same line.
    void BeforeValue();

    std::string& out_;
    int indent_;
    int depth_ = 0;
    uint64_t nonEmpty_ = 0;  // bit d: the open level d + 1 holds an item already
    bool afterKey_ = false;
};

}  // namespace mw
