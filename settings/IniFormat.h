// The text of the settings file: INI sections and values, with escapes wherever plain INI cannot
// hold a value exactly. Kept apart from the file handling so that it can be tested and fuzzed on
// its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SettingsStore.h"

namespace zp {

// A value as it stands after "name=": bare, or in double quotes when it has blanks at its ends, a
// leading quote, or a ';' or '#' that other INI readers would take for a comment. Backslashes,
// control characters and bytes that are not UTF-8 are escaped (\\, \n, \r, \t, \xHH).
std::string FormatIniValue(std::string_view value);
// The inverse, lenient with hand edits: an unknown escape stays as written, and a quote that is
// never closed ends the value where the line ends.
std::string ParseIniValue(std::string_view text);

// Section and value names: anything but letters, digits, '_', '.' and '-' is written as \xHH.
std::string FormatIniName(std::string_view name);

// The file as its lines, so that comments and lines it cannot read survive a rewrite. The text
// is kept once, as read, and the lines only point into it: a large file costs little more than
// itself, and copies of one IniFile share the text.
class IniFile {
public:
    // Reads as far as the text allows: lines that are no section, value or comment are kept but
    // mean nothing, and the values under a damaged section header belong to no section.
    static IniFile Parse(std::string_view text) { return ParseOwn(std::string(text)); }
    // The same, keeping the text itself rather than a copy.
    static IniFile ParseOwn(std::string&& text);

    // Section and value names compare without regard to ASCII case, as registry keys do; the first
    // of several equal names counts.
    std::optional<std::string> Get(std::string_view section, std::string_view name) const;
    // False when the value was already stored exactly so (then nothing changed).
    bool Set(std::string_view section, std::string_view name, std::string_view value);

    // The names of the section's values, in the file's order, each once (as Get finds it).
    std::vector<std::string> Names(std::string_view section) const;

    // True when a good header of the section stands in the file.
    bool HasSection(std::string_view section) const;

    // The file's text, each line ended by a bare newline.
    std::string Text() const;
    // The same text in pieces, in order, while put returns true; false when put refused one.
    bool Write(const std::function<bool(std::string_view)>& put) const;

    // The text as it was parsed, before any change.
    std::string_view Source() const { return *source_; }

private:
    // BadSection: a line that starts like a section header but is none. Entry: a value under a
    // good section header. Other: one or more lines in a row that mean nothing to a lookup (blank
    // lines, comments, lines that are no value, values outside any good section).
    enum class Kind { Other, Section, BadSection, Entry };
    // Two words a line, whatever it holds: a file of short lines stays within a small multiple of
    // its size.
    struct Line {
        std::uint64_t at : 61;   // where the text starts: in the source, or (added) the index in added_
        std::uint64_t added : 1;
        std::uint64_t kind : 2;  // a Kind
        std::uint64_t size;      // without the line ending
        Kind Type() const { return Kind(kind); }
    };
    std::string_view TextOf(const Line& line) const;
    Line Added(Kind kind, std::string text);
    // The lines of the values of that name under a good header of that section, in order: all,
    // or only the first.
    std::vector<std::size_t> Entries(std::string_view section, std::string_view name, bool all) const;

    std::shared_ptr<const std::string> source_ = std::make_shared<const std::string>();
    // A deque: a line inserted into a large file never moves, nor doubles, all the others.
    std::deque<Line> lines_;
    std::vector<std::string> added_;
};

// Text with content in which neither of the program's sections can be found is not ours to
// rewrite: line ends of another kind, another encoding, or another program's file.
bool IsForeignText(const IniFile& file);

// The changes of one transaction, made to the file as read just before it.
class IniFileEdit : public SettingsEdit {
public:
    explicit IniFileEdit(IniFile& file) : file_(file) {}
    std::optional<std::string> Read(const std::string& section, const std::string& name) const override
    {
        return file_.Get(section, name);
    }
    void Write(const std::string& section, const std::string& name, const std::string& value) override
    {
        changed_ = file_.Set(section, name, value) || changed_;
    }
    bool Changed() const { return changed_; }

private:
    IniFile& file_;
    bool changed_ = false;
};

} // namespace zp
