// Escaping and the line model of the settings file.
#include "settings/IniFormat.h"

#include <algorithm>
#include <cstdint>

namespace zp {
namespace {

// Only spaces and tabs count as blanks here; carriage returns at a line's end are already gone by
// the time ForEachLine hands a line over.
constexpr std::string_view kBlanks = " \t";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Text made only of blanks gives an empty view; otherwise the first through the last non-blank
// byte, so " a b\t" gives "a b".
std::string_view Trim(std::string_view text)
{
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only ASCII letters fold, so bytes of 0x80 and above must match exactly: "Common" equals
// "COMMON", but a name with "É" never equals one with "é".
bool SameName(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(x) == lower(y);
           });
}

// Always four characters with upper-case digits, so 0x1B gives \x1B; HexValue reads either case
// back.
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
    // The lead byte's high bits give the length: 110xxxxx is 2, 1110xxxx is 3, 11110xxx is 4.
    // ASCII bytes, continuation bytes and F8 and above give 0.
    std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    // 0x7F >> length keeps just the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07
    // for 4.
    std::uint32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // kLowest rejects overlong forms: C0 80 decodes to 0, below 0x80, so it gives 0. Surrogates
    // such as ED A0 80 (0xD800) and anything above 0x10FFFF are refused as well.
    constexpr std::uint32_t kLowest[5] = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = c >= kLowest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    return valid ? length : 0;
}

// Escapes what a line cannot hold; quote says whether '"' needs its escape too.
std::string Escape(std::string_view value, bool quote)
{
    std::string out;
    out.reserve(value.size());
    // A well-formed multibyte sequence is copied whole. A bad byte is escaped alone and the next
    // byte is judged afresh, so a stray 0xFF before "é" gives \xFF followed by the intact "é".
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
        // Unquoted, a '"' can stay bare, because ParseIniValue only treats a leading quote
        // specially and a leading quote always makes FormatIniValue quote.
        case '"':
            out += quote ? "\\\"" : "\"";
            break;
        default:
            // The remaining control bytes and DEL become \xHH, so no line break or invisible byte
            // reaches the file.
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
    // In quoted mode the first unescaped '"' ends the value, and anything after it, such as a
    // trailing comment, is dropped.
    for (std::size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (quoted && c == '"') {
            break;
        }
        // A backslash that is the last character has nothing to escape and is kept as written.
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
            // "\x41" gives 4 * 16 + 1 = 65, an 'A'; at += 3 together with the loop's ++at steps
            // over all four characters.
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
    // An empty value is never quoted, so it is written as nothing after '='. A tab at either end
    // becomes \t, which Trim does not strip, so only a space at an end needs quotes; " a" is
    // written as "\" a\"".
    bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ' || value.front() == '"' ||
                                    value.find_first_of(";#") != std::string_view::npos);
    std::string escaped = Escape(value, quote);
    return quote ? '"' + escaped + '"' : escaped;
}

std::string ParseIniValue(std::string_view text)
{
    // Unquoted text keeps any ';' or '#' as part of the value, since nothing here strips a
    // trailing comment.
    std::string_view value = Trim(text);
    if (!value.empty() && value.front() == '"') {
        return Unescape(value.substr(1), true);
    }
    return Unescape(value, false);
}

std::string FormatIniName(std::string_view name)
{
    std::string out;
    // '=' and blanks are escaped too, so the first '=' on a written line always ends the name: "my
    // key" is written as my\x20key.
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

namespace {

// The name of a section header's line.
std::string SectionName(std::string_view line)
{
    // Only called for Section lines, which ParseOwn and Set guarantee start with '[' and end with
    // ']'; "[]" gives the empty name.
    std::string_view content = Trim(line);
    return Unescape(Trim(content.substr(1, content.size() - 2)), false);
}

// The name of a value's line, and its value.
std::string EntryName(std::string_view line)
{
    std::string_view content = Trim(line);
    // The name is everything before the first '='. Entry lines always hold one.
    return Unescape(Trim(content.substr(0, content.find('='))), false);
}

std::string EntryValue(std::string_view line)
{
    std::string_view content = Trim(line);
    // Everything after the first '=' is the value, so "a=b=c" gives "b=c".
    return ParseIniValue(content.substr(content.find('=') + 1));
}

// Each line's text as written, but for the carriage returns at its end; false when each refused one.
template <typename Each>
bool ForEachLine(std::string_view text, Each each)
{
    // Text with no newline gives one call, and empty text gives one call with an empty line. A
    // final '\n' would yield an extra empty line, which is why ParseOwn drops it first.
    for (;;) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Every carriage return at the end belongs to the line ending: keeping all but one would
        // let a rewrite, which ends lines with a bare newline, read a line differently.
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!each(line)) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        text.remove_prefix(end + 1);
    }
}

} // namespace

IniFile IniFile::ParseOwn(std::string&& text)
{
    IniFile file;
    file.source_ = std::make_shared<const std::string>(std::move(text));
    std::string_view rest = *file.source_;
    // Only the lines skip the mark; Source() still shows it, and Write emits lines alone, so a
    // rewrite leaves it out.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") {
        rest.remove_prefix(3); // a byte-order mark left by an editor
    }
    if (rest.empty()) {
        return file;
    }
    // Only one newline is dropped, so "a\n\n" still yields "a" and a blank line.
    if (rest.back() == '\n') {
        rest.remove_suffix(1); // the last line's ending, not a line of its own
    }
    bool inSection = false;
    bool lastWasOther = false;
    ForEachLine(rest, [&](std::string_view raw) {
        std::string_view content = Trim(raw);
        Kind kind = Kind::Other;
        if (content.empty() || content.front() == ';' || content.front() == '#') {
            kind = Kind::Other;
        } else if (content.front() == '[') {
            // A '[' line that does not end in ']', such as "[a] ; note", ends the current section.
            // The lines below it stay Other until the next good header.
            inSection = content.size() >= 2 && content.back() == ']';
            kind = inSection ? Kind::Section : Kind::BadSection;
        } else if (inSection && content.find('=') != std::string_view::npos) {
            kind = Kind::Entry;
        }
        // raw points into source_, so the pointer difference is its offset there.
        std::size_t at = std::size_t(raw.data() - file.source_->data());
        // Consecutive Other lines merge into one Line spanning their inner line endings. For lines
        // at 0 (size 3) and 4 (size 2), size becomes 4 + 2 - 0 = 6. Write splits them apart again.
        if (kind == Kind::Other && lastWasOther) {
            file.lines_.back().size = at + raw.size() - file.lines_.back().at;
        } else {
            file.lines_.push_back(Line{at, 0, std::uint64_t(kind), raw.size()});
        }
        lastWasOther = kind == Kind::Other;
        return true;
    });
    return file;
}

std::string_view IniFile::TextOf(const Line& line) const
{
    // An added line's at is an index into added_; a source line is a slice of the text as read.
    return line.added ? std::string_view(added_[line.at]) : std::string_view(*source_).substr(line.at, line.size);
}

IniFile::Line IniFile::Added(Kind kind, std::string text)
{
    // Lines refer to added_ by index, so strings are never removed from it, even when their line
    // is replaced or erased.
    added_.push_back(std::move(text));
    return Line{added_.size() - 1, 1, std::uint64_t(kind), added_.back().size()};
}

std::vector<std::size_t> IniFile::Entries(std::string_view section, std::string_view name, bool all) const
{
    std::vector<std::size_t> found;
    bool in = false;
    // When all is false, the loop stops at the first match.
    for (std::size_t i = 0; i < lines_.size() && (all || found.empty()); ++i) {
        // Every header of the same name reopens the section, so values under repeated headers are
        // all found, while a bad header closes it.
        const Line& line = lines_[i];
        if (line.Type() == Kind::Section) {
            in = SameName(SectionName(TextOf(line)), section);
        } else if (line.Type() == Kind::BadSection) {
            in = false;
        } else if (line.Type() == Kind::Entry && in && SameName(EntryName(TextOf(line)), name)) {
            found.push_back(i);
        }
    }
    return found;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view name) const
{
    std::vector<std::size_t> found = Entries(section, name, false);
    if (found.empty()) {
        return std::nullopt;
    }
    // Only the first match counts when several lines share the name.
    return EntryValue(TextOf(lines_[found.front()]));
}

bool IniFile::Set(std::string_view section, std::string_view name, std::string_view value)
{
    std::vector<std::size_t> found = Entries(section, name, true);
    if (!found.empty()) {
        Line& first = lines_[found.front()];
        // False only when one line already holds exactly this value. With duplicates, even of the
        // same value, the copies are removed and true is returned.
        if (found.size() == 1 && EntryValue(TextOf(first)) == value) {
            return false;
        }
        // The name keeps the file's own spelling: Set with "volume" over "Volume=3" writes
        // "Volume=5". The whole line is rebuilt, so its spacing and quoting are lost.
        first = Added(Kind::Entry, FormatIniName(EntryName(TextOf(first))) + '=' + FormatIniValue(value));
        // Later copies of the name, left by a hand edit, would only disagree with this one.
        for (auto later = found.rbegin(); later + 1 != found.rend(); ++later) {
            lines_.erase(lines_.begin() + std::ptrdiff_t(*later));
        }
        return true;
    }

    std::string entryText = FormatIniName(name) + '=' + FormatIniValue(value);
    auto header = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.Type() == Kind::Section && SameName(SectionName(TextOf(line)), section);
    });
    if (header != lines_.end()) {
        // After the last value of the section, before the blank lines that part it from the next.
        std::size_t at = std::size_t(header - lines_.begin()) + 1;
        for (std::size_t i = at; i < lines_.size() && lines_[i].Type() != Kind::Section &&
                                 lines_[i].Type() != Kind::BadSection;
             ++i) {
            if (lines_[i].Type() == Kind::Entry) {
                at = i + 1;
            }
        }
        Line entry = Added(Kind::Entry, std::move(entryText));
        lines_.insert(lines_.begin() + std::ptrdiff_t(at), entry);
        return true;
    }

    // A new section is parted from the file's last line by a blank line, unless that line is
    // already blank. A merged Other run counts only by its text after its last '\n'.
    if (!lines_.empty()) {
        std::string_view last = TextOf(lines_.back());
        last.remove_prefix(last.rfind('\n') == std::string_view::npos ? 0 : last.rfind('\n') + 1);
        while (!last.empty() && last.back() == '\r') {
            last.remove_suffix(1);
        }
        if (!Trim(last).empty()) {
            lines_.push_back(Added(Kind::Other, std::string()));
        }
    }
    lines_.push_back(Added(Kind::Section, '[' + FormatIniName(section) + ']'));
    lines_.push_back(Added(Kind::Entry, std::move(entryText)));
    return true;
}

std::vector<std::string> IniFile::Names(std::string_view section) const
{
    std::vector<std::string> names;
    bool in = false;
    for (const Line& line : lines_) {
        if (line.Type() == Kind::Section) {
            in = SameName(SectionName(TextOf(line)), section);
        } else if (line.Type() == Kind::BadSection) {
            in = false;
        } else if (line.Type() == Kind::Entry && in) {
            // Names are kept once each, compared without regard to case, in the spelling of their
            // first appearance.
            std::string name = EntryName(TextOf(line));
            auto same = [&](const std::string& known) { return SameName(known, name); };
            if (std::none_of(names.begin(), names.end(), same)) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

bool IniFile::HasSection(std::string_view section) const
{
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.Type() == Kind::Section && SameName(SectionName(TextOf(line)), section);
    });
}

bool IniFile::Write(const std::function<bool(std::string_view)>& put) const
{
    for (const Line& line : lines_) {
        // A merged run of Other lines is split at its inner newlines, and every piece is ended by
        // a bare '\n', so text read with "\r\n" is written with '\n'.
        bool whole = ForEachLine(TextOf(line), [&](std::string_view text) { return put(text) && put("\n"); });
        if (!whole) {
            return false;
        }
    }
    return true;
}

std::string IniFile::Text() const
{
    std::string text;
    Write([&](std::string_view piece) {
        text.append(piece);
        return true;
    });
    return text;
}

bool IsForeignText(const IniFile& file)
{
    // The text as parsed counts here, byte-order mark included. Text made only of blanks and line
    // ends is never foreign.
    std::string_view text = file.Source();
    bool hasContent = text.find_first_not_of(" \t\r\n") != std::string_view::npos;
    // A player who finished a board before anything else was stored has the statistics alone.
    return hasContent && !file.HasSection("common") && !file.HasSection("highscore") &&
           !file.HasSection("statistics");
}

} // namespace zp
