// Escaping and the line model of the settings file.
#include "settings/IniFormat.h"

#include <algorithm>
#include <cstdint>

namespace zp {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string_view Trim(std::string_view text)
{
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

void AppendHex(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 15];
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The length of the well-formed UTF-8 sequence at text[at] of two or more bytes, or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    std::uint32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    constexpr std::uint32_t kLowest[5] = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = c >= kLowest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    return valid ? length : 0;
}

// Escapes what a line cannot hold; quote says whether '"' needs its escape too.
std::string Escape(std::string_view value, bool quote)
{
    std::string out;
    out.reserve(value.size());
    for (std::size_t at = 0; at < value.size();) {
        unsigned char c = static_cast<unsigned char>(value[at]);
        if (c >= 0x80) {
            std::size_t length = Utf8SequenceLength(value, at);
            if (length == 0) {
                AppendHex(out, c);
                ++at;
            } else {
                out.append(value.substr(at, length));
                at += length;
            }
            continue;
        }
        ++at;
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += quote ? "\\\"" : "\"";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                AppendHex(out, c);
            } else {
                out += char(c);
            }
        }
    }
    return out;
}

// Reads escapes from text[at] on, up to the end or (when quoted) an unescaped '"'.
std::string Unescape(std::string_view text, bool quoted)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (quoted && c == '"') {
            break;
        }
        if (c != '\\' || at + 1 == text.size()) {
            out += c;
            continue;
        }
        char next = text[at + 1];
        if (next == '\\' || next == '"') {
            out += next;
            ++at;
        } else if (next == 'n') {
            out += '\n';
            ++at;
        } else if (next == 'r') {
            out += '\r';
            ++at;
        } else if (next == 't') {
            out += '\t';
            ++at;
        } else if (next == 'x' && at + 3 < text.size() && HexValue(text[at + 2]) >= 0 &&
                   HexValue(text[at + 3]) >= 0) {
            out += char(HexValue(text[at + 2]) * 16 + HexValue(text[at + 3]));
            at += 3;
        } else {
            out += c; // an escape we do not know: keep the backslash as written
        }
    }
    return out;
}

} // namespace

std::string FormatIniValue(std::string_view value)
{
    bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ' || value.front() == '"' ||
                                    value.find_first_of(";#") != std::string_view::npos);
    std::string escaped = Escape(value, quote);
    return quote ? '"' + escaped + '"' : escaped;
}

std::string ParseIniValue(std::string_view text)
{
    std::string_view value = Trim(text);
    if (!value.empty() && value.front() == '"') {
        return Unescape(value.substr(1), true);
    }
    return Unescape(value, false);
}

std::string FormatIniName(std::string_view name)
{
    std::string out;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '.' || c == '-';
        if (plain) {
            out += c;
        } else {
            AppendHex(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

IniFile IniFile::Parse(std::string_view text)
{
    IniFile file;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3); // a byte-order mark left by an editor
    }
    bool inSection = false;
    std::string section;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Every carriage return at the end belongs to the line ending: keeping all but one would
        // let a rewrite, which ends lines with a bare newline, read a line differently.
        while (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        Line line;
        line.text = std::string(raw);
        std::string_view content = Trim(raw);
        if (content.empty() || content.front() == ';' || content.front() == '#') {
            line.kind = Line::Kind::Other;
        } else if (content.front() == '[') {
            inSection = content.size() >= 2 && content.back() == ']';
            line.kind = inSection ? Line::Kind::Section : Line::Kind::BadSection;
            section = inSection ? Unescape(Trim(content.substr(1, content.size() - 2)), false) : std::string();
            line.name = section;
        } else if (std::size_t eq = content.find('='); eq != std::string_view::npos) {
            line.kind = Line::Kind::Entry;
            line.name = Unescape(Trim(content.substr(0, eq)), false);
            line.value = ParseIniValue(content.substr(eq + 1));
            line.inSection = inSection;
            line.section = section;
        }
        file.lines_.push_back(std::move(line));
    }
    return file;
}

bool IniFile::InSection(const Line& line, std::string_view section) const
{
    return line.kind == Line::Kind::Entry && line.inSection && SameName(line.section, section);
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view name) const
{
    for (const Line& line : lines_) {
        if (InSection(line, section) && SameName(line.name, name)) {
            return line.value;
        }
    }
    return std::nullopt;
}

bool IniFile::Set(std::string_view section, std::string_view name, std::string_view value)
{
    auto found = std::find_if(lines_.begin(), lines_.end(),
                              [&](const Line& line) { return InSection(line, section) && SameName(line.name, name); });
    if (found != lines_.end()) {
        bool duplicates = std::any_of(found + 1, lines_.end(), [&](const Line& line) {
            return InSection(line, section) && SameName(line.name, name);
        });
        if (found->value == value && !duplicates) {
            return false;
        }
        found->value = std::string(value);
        found->text = FormatIniName(found->name) + '=' + FormatIniValue(value);
        // Later copies of the name, left by a hand edit, would only disagree with this one.
        lines_.erase(std::remove_if(found + 1, lines_.end(),
                                    [&](const Line& line) { return InSection(line, section) && SameName(line.name, name); }),
                     lines_.end());
        return true;
    }

    Line entry;
    entry.kind = Line::Kind::Entry;
    entry.name = std::string(name);
    entry.value = std::string(value);
    entry.inSection = true;
    entry.section = std::string(section);
    entry.text = FormatIniName(name) + '=' + FormatIniValue(value);

    auto header = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.kind == Line::Kind::Section && SameName(line.name, section);
    });
    if (header != lines_.end()) {
        // After the last value of the section, before the blank lines that part it from the next.
        auto at = header + 1;
        for (auto it = header + 1; it != lines_.end() && it->kind != Line::Kind::Section &&
                                   it->kind != Line::Kind::BadSection;
             ++it) {
            if (it->kind == Line::Kind::Entry) {
                at = it + 1;
            }
        }
        entry.section = header->name;
        lines_.insert(at, std::move(entry));
        return true;
    }

    if (!lines_.empty() && !Trim(lines_.back().text).empty()) {
        lines_.push_back(Line{});
    }
    Line newHeader;
    newHeader.kind = Line::Kind::Section;
    newHeader.name = std::string(section);
    newHeader.text = '[' + FormatIniName(section) + ']';
    lines_.push_back(std::move(newHeader));
    lines_.push_back(std::move(entry));
    return true;
}

std::vector<std::string> IniFile::Names(std::string_view section) const
{
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        auto same = [&](const std::string& name) { return SameName(name, line.name); };
        if (InSection(line, section) && std::none_of(names.begin(), names.end(), same)) {
            names.push_back(line.name);
        }
    }
    return names;
}

bool IniFile::HasSection(std::string_view section) const
{
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.kind == Line::Kind::Section && SameName(line.name, section);
    });
}

std::string IniFile::Text() const
{
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += '\n';
    }
    return text;
}

bool IsForeignText(std::string_view text, const IniFile& file)
{
    bool hasContent = text.find_first_not_of(" \t\r\n") != std::string_view::npos;
    return hasContent && !file.HasSection("common") && !file.HasSection("highscore");
}

} // namespace zp
