// JSON output with proper string escaping.
#include "shell/Json.h"

#include <cstdio>

namespace zp {

// Writes the comma between siblings. It skips the comma for the value right after a Key and for
// the first item of each open container, which it then marks as no longer first; at top level it
// writes nothing. BeginObject, Key("a"), Value(1), Key("b"), Value(true), EndObject gives
// {"a":1,"b":true}.
void JsonWriter::Separate()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) {
            out_ += ',';
        }
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject()
{
    Separate();
    out_ += '{';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject()
{
    // Ends need no separator; they pop the container's flag, so each End must match an open Begin.
    out_ += '}';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    Separate();
    out_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    out_ += ']';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name)
{
    Separate();
    WriteString(name);
    out_ += ':';
    // The value that follows a key must come at once, so Separate skips its comma this once.
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Value(std::int64_t number)
{
    Separate();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::Value(double number)
{
    Separate();
    char text[32];
    // Nine significant digits, in fixed or exponent form as %g chooses.
    std::snprintf(text, sizeof text, "%.9g", number);
    out_ += text;
    return *this;
}

JsonWriter& JsonWriter::Value(bool flag)
{
    Separate();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null()
{
    Separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text)
{
    Separate();
    WriteString(text);
    return *this;
}

void JsonWriter::WriteString(std::string_view text)
{
    out_ += '"';
    // Bytes from 0x80 up are copied unchanged, so UTF-8 text passes through as it is; the slash is
    // not escaped.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out_ += "\\\"";
            break;
        case '\\':
            out_ += "\\\\";
            break;
        case '\n':
            out_ += "\\n";
            break;
        case '\r':
            out_ += "\\r";
            break;
        case '\t':
            out_ += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += char(c);
            }
        }
    }
    out_ += '"';
}

} // namespace zp
