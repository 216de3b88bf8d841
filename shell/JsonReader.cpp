/*
 * Parses one JSON object into JsonMembers by recursive descent over a string_view with a single
 * read position. Document reads the top object and allows only whitespace after it. Object keeps
 * string members as texts, integer members as numbers and, in the top object only, arrays of
 * objects as lists; Value checks every other value and drops it. Take skips whitespace before each
 * punctuation mark, and a failed ListOfObjects rewinds the position so that Value can read the
 * same array again.
 */
#include "shell/JsonReader.h"

#include <charconv>

namespace zp {
namespace {

// Caps nesting: Value fails once depth passes 32, counting the top object as 1, so deeply nested
// input ends the parse instead of recursing further.
constexpr int kMaxDepth = 32;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The whole text as one object.
    std::optional<JsonMembers> Document()
    {
        std::optional<JsonMembers> members = Object(1);
        Space();
        return at_ == text_.size() ? members : std::nullopt;
    }

private:
    std::optional<JsonMembers> Object(int depth)
    {
        JsonMembers members;
        if (!Take('{')) {
            return std::nullopt;
        }
        bool first = true;
        while (!Take('}')) {
            std::optional<std::string> name;
            // Members after the first need a comma; a trailing comma fails because String then
            // meets '}'.
            if ((!first && !Take(',')) || !(name = String()) || !Take(':')) {
                return std::nullopt;
            }
            first = false;
            Space();
            // Marks the value's first character, so that a number can be re-read whole from here
            // once Value has passed over it.
            const std::size_t start = at_;
            if (Peek() == '"') {
                std::optional<std::string> text = String();
                if (!text) {
                    return std::nullopt;
                }
                // A repeated name overwrites the earlier text.
                members.texts[*name] = *text;
            } else if (std::optional<std::vector<JsonMembers>> list = depth == 1 ? ListOfObjects() : std::nullopt) {
                members.lists[*name] = std::move(*list);
            } else if (!Value(depth)) {
                return std::nullopt;
            } else if (std::int64_t number = 0;
                       std::from_chars(text_.data() + start, text_.data() + at_, number).ptr == text_.data() + at_) {
                members.numbers[*name] = number;
            }
        }
        return members;
    }

    // An array whose every element is an object; none (and nothing read) for any other value.
    std::optional<std::vector<JsonMembers>> ListOfObjects()
    {
        const std::size_t start = at_;
        std::vector<JsonMembers> list;
        // An empty array gives an empty list; each element must begin with '{'.
        if (Take('[')) {
            for (bool first = true; !Take(']'); first = false) {
                std::optional<JsonMembers> element;
                if ((!first && !Take(',')) || !(Space(), Peek() == '{') || !(element = Object(2))) {
                    // Rewinding lets Value re-read an array such as [1,2], or a mixed one, as a
                    // plain value.
                    at_ = start;
                    return std::nullopt;
                }
                list.push_back(std::move(*element));
            }
            return list;
        }
        at_ = start;
        return std::nullopt;
    }

    void Space()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool Take(char c)
    {
        Space();
        if (Peek() != c) {
            return false;
        }
        ++at_;
        return true;
    }
    bool Word(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    // A string's text, its escapes undone (\u as UTF-8, surrogate pairs joined).
    std::optional<std::string> String()
    {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            const unsigned char c = static_cast<unsigned char>(text_[at_++]);
            // Raw control characters inside a string are refused; they must come escaped.
            if (c < 0x20) {
                return std::nullopt;
            }
            if (c != '\\') {
                out += char(c);
                continue;
            }
            // A backslash at the very end reads '\0' from Peek and fails in the default case.
            const char escape = Peek();
            ++at_;
            switch (escape) {
            case '"': case '\\': case '/': out += escape; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::optional<std::uint32_t> code = Hex4();
                if (code && *code >= 0xD800 && *code < 0xDC00 && Word("\\u")) {
                    std::optional<std::uint32_t> low = Hex4();
                    code = low && *low >= 0xDC00 && *low < 0xE000 ? std::optional(0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00)) : std::nullopt;
                }
                // A lone surrogate of either half, or a high one whose partner is not a low
                // surrogate, is refused.
                if (!code || (*code >= 0xD800 && *code < 0xE000)) {
                    return std::nullopt;
                }
                AppendUtf8(out, *code);
                break;
            }
            default: return std::nullopt;
            }
        }
        if (!Take('"')) {
            return std::nullopt;
        }
        return out;
    }

    std::optional<std::uint32_t> Hex4()
    {
        std::uint32_t code = 0;
        const char* first = text_.data() + at_;
        // All four characters must be hex digits; fewer than four left, or from_chars stopping
        // early, fails.
        if (text_.size() - at_ < 4 || std::from_chars(first, first + 4, code, 16).ptr != first + 4) {
            return std::nullopt;
        }
        at_ += 4;
        return code;
    }

    // Encodes a code point as one to four UTF-8 bytes; 0xE9 becomes C3 A9.
    static void AppendUtf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    bool Number()
    {
        const std::size_t start = at_;
        Word("-");
        const std::size_t digits = at_;
        while (Peek() >= '0' && Peek() <= '9') {
            ++at_;
        }
        // At least one digit is needed, and a leading zero may not be followed by more digits: 0
        // and -0.5 pass, 01 fails.
        if (at_ == digits || (text_[digits] == '0' && at_ > digits + 1)) {
            return false;
        }
        // A decimal point and an exponent marker must each be followed by at least one digit.
        if (Word(".")) {
            const std::size_t fraction = at_;
            while (Peek() >= '0' && Peek() <= '9') {
                ++at_;
            }
            if (at_ == fraction) {
                return false;
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') {
                ++at_;
            }
            const std::size_t exponent = at_;
            while (Peek() >= '0' && Peek() <= '9') {
                ++at_;
            }
            if (at_ == exponent) {
                return false;
            }
        }
        return at_ > start;
    }

    // Any value, checked and passed over.
    bool Value(int depth)
    {
        Space();
        if (depth > kMaxDepth) {
            return false;
        }
        const char c = Peek();
        if (c == '"') {
            return String().has_value();
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++at_;
            // Objects and arrays share one loop: commas between items, and in an object a string
            // key and colon before each value, which is read one level deeper.
            for (bool first = true; !Take(close); first = false) {
                if (!first && !Take(',')) {
                    return false;
                }
                if (c == '{' && (!String() || !Take(':'))) {
                    return false;
                }
                if (!Value(depth + 1)) {
                    return false;
                }
            }
            return true;
        }
        return Word("true") || Word("false") || Word("null") || Number();
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

// Each call parses with a fresh Reader, so no position or state carries over between texts.
std::optional<JsonMembers> ReadJsonMembers(std::string_view text) { return Reader(text).Document(); }

} // namespace zp
