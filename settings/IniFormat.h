// The text of the settings file: INI sections and values, with escapes wherever plain INI cannot
// hold a value exactly. Kept apart from the file handling so that it can be tested and fuzzed on
// its own.
#pragma once

#include <cstddef>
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

// The file as its lines, so that comments and lines it cannot read survive a rewrite.
class IniFile {
public:
    // Reads as far as the text allows: lines that are no section, value or comment are kept but
    // mean nothing, and the values under a damaged section header belong to no section.
    static IniFile Parse(std::string_view text);

    // Section and value names compare without regard to ASCII case, as registry keys do; the first
    // of several equal names counts.
    std::optional<std::string> Get(std::string_view section, std::string_view name) const;
    // False when the value was already stored exactly so (then nothing changed).
    bool Set(std::string_view section, std::string_view name, std::string_view value);

    // The names of the section's values, in the file's order, each once (as Get finds it).
    std::vector<std::string> Names(std::string_view section) const;

    // True when a good header of the section stands in the file.
    bool HasSection(std::string_view section) const;

    std::string Text() const;

private:
    struct Line {
        // BadSection: a line that starts like a section header but is none.
        enum class Kind { Other, Section, BadSection, Entry } kind = Kind::Other;
        std::string text;           // as written in the file
        std::string name;           // Section: the section's name; Entry: the value's name
        std::string value;          // Entry only
        bool inSection = false;     // Entry: under a good section header
        std::string section;        // Entry: that header's name
    };
    bool InSection(const Line& line, std::string_view section) const;

    std::vector<Line> lines_;
};

// Text with content in which neither of the program's sections can be found is not ours to
// rewrite: line ends of another kind, another encoding, or another program's file.
bool IsForeignText(std::string_view text, const IniFile& file);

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
