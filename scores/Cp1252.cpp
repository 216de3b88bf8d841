// The Windows-1252 table and a strict UTF-8 reader.
#include "scores/Cp1252.h"

#include <array>
#include <cstdint>

namespace zp {
namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A sentinel above every code point, which end at 0x10FFFF, so no decoded character can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Only 0x80..0x9F go through the table, for example 0x80 to U+20AC; every other byte is its own
// code point.
char32_t CodePoint(unsigned char byte) { return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte; }

std::optional<unsigned char> ByteOf(char32_t c)
{
    // ASCII and 0xA0..0xFF map to themselves; the C1 range is left to the table, which holds only
    // the five unassigned C1 code points, so U+0080 has no byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            // The table index gives the byte: U+20AC at index 0 becomes 0x80.
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// The next code point of a UTF-8 text, or kInvalid for a byte that starts no valid sequence
// (then only that byte is consumed).
char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    // Continuation bytes (10xxxxxx) and 0xF8..0xFF give 0 extra bytes and are refused.
    std::size_t extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
    // The whole sequence, at..at+extra, must lie inside the text.
    if (extra == 0 || at + extra >= text.size()) {
        ++at;
        return kInvalid;
    }
    // Keeps the lead byte's payload bits: 5 for a two-byte, 4 for a three-byte and 3 for a
    // four-byte sequence.
    char32_t c = lead & (0x3F >> extra);
    for (std::size_t i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return kInvalid;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    constexpr char32_t kLowest[4] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms (C0 80 decodes to 0, below 0x80), values past U+10FFFF and surrogate halves
    // are refused.
    if (c < kLowest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return kInvalid;
    }
    at += extra + 1;
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else { // only a character the name field refuses, shown back to the player
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        AppendUtf8(out, CodePoint(static_cast<unsigned char>(b)));
    }
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // Stops at the first refused character, so no partial text is returned.
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = NextCodePoint(utf8, at);
        std::optional<unsigned char> b = c == kInvalid ? std::nullopt : ByteOf(c);
        if (!b) {
            return std::nullopt;
        }
        out += static_cast<char>(*b);
    }
    return out;
}

bool IsNameCharacter(char32_t c)
{
    // C1 code points such as U+0081 have a byte but count as controls and are refused; U+20AC is
    // accepted.
    bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
    return !control && ByteOf(c).has_value();
}

std::string RefusedNameCharacters(std::string_view utf8)
{
    std::u32string seen;
    std::string shown;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = NextCodePoint(utf8, at);
        // An undecodable byte is reported as U+FFFD, which has no Windows-1252 byte and so is
        // refused.
        if (c == kInvalid) {
            c = 0xFFFD;
        }
        // seen keeps the listing to one entry per character.
        if (IsNameCharacter(c) || seen.find(c) != std::u32string::npos) {
            continue;
        }
        seen += c;
        if (!shown.empty()) {
            shown += ' ';
        }
        // Controls lie below 0xA0, so two hex digits suffice: a tab, 0x09, shows as U+0009.
        bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        if (control) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "U+00";
            shown += hex[c >> 4];
            shown += hex[c & 15];
        } else {
            AppendUtf8(shown, c);
        }
    }
    return shown;
}

std::string NameFieldText(std::string_view utf8)
{
    std::string out;
    std::size_t count = 0;
    // The limit counts characters, not bytes: 25 letters such as é take 50 UTF-8 bytes.
    for (std::size_t at = 0; at < utf8.size() && count < kNameFieldMaxLength;) {
        char32_t c = NextCodePoint(utf8, at);
        // Invalid bytes and refused characters are dropped without being counted.
        if (c != kInvalid && IsNameCharacter(c)) {
            AppendUtf8(out, c);
            ++count;
        }
    }
    return out;
}

} // namespace zp
