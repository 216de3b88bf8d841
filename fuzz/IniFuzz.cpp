// Fuzz target: the settings store reading a damaged INI file and writing one value into it. A
// value comes back exactly as written, and a rewrite loses nothing it did not change: every value
// the damaged file gave before gives the same after, both in the text and through the real store.
// The typed settings and the window position read from it stay within their bounds.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/FuzzCheck.h"
#include "settings/IniFormat.h"
#include "settings/IniSettingsStore.h"
#include "shell/Settings.h"
#include "shell/WindowPosition.h"

using zp::fuzz::Require;

namespace {

struct Probe {
    std::string section, name;
};

bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string Trim(std::string_view text)
{
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The names the program reads, and whatever looks like a section and a name in the text.
std::vector<Probe> ProbesOf(std::string_view text)
{
    std::vector<Probe> probes;
    for (const char* name : {"tongue", "mode", "tmode", "gmode", "gcmode", "imode", "smode", "sound", "music",
                             "MainForm", "homepage"}) {
        probes.push_back({"common", name});
    }
    for (const char* name : {"player", "t020", "g100", "i061", "s054"}) {
        probes.push_back({"highscore", name});
    }
    std::string section;
    while (!text.empty() && probes.size() < 64) {
        std::size_t end = text.find('\n');
        std::string line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            section = Trim(std::string_view(line).substr(1, line.size() - 2));
        } else if (std::size_t eq = line.find('='); eq != std::string::npos) {
            probes.push_back({section, Trim(std::string_view(line).substr(0, eq))});
        }
    }
    return probes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    std::string section = in.ConsumeRandomLengthString(24);
    std::string name = in.ConsumeRandomLengthString(24);
    std::string value = in.ConsumeRandomLengthString(64);
    if (in.ConsumeBool()) {
        section = in.ConsumeBool() ? "common" : "highscore";
    }
    std::string text = in.ConsumeRemainingBytesAsString();

    Require(zp::ParseIniValue(zp::FormatIniValue(value)) == value, "a value reads back as it was written");

    std::vector<Probe> probes = ProbesOf(text);
    zp::IniFile file = zp::IniFile::Parse(text);
    std::vector<std::optional<std::string>> before;
    for (const Probe& p : probes) {
        before.push_back(file.Get(p.section, p.name));
    }

    // Rewriting without a change keeps every value.
    zp::IniFile same = zp::IniFile::Parse(file.Text());
    for (std::size_t i = 0; i < probes.size(); ++i) {
        Require(same.Get(probes[i].section, probes[i].name) == before[i], "a rewrite keeps every value");
    }

    // One value set: it reads back, in memory and from the text; the others stay.
    file.Set(section, name, value);
    zp::IniFile reread = zp::IniFile::Parse(file.Text());
    Require(file.Get(section, name) == value, "a set value reads back");
    Require(reread.Get(section, name) == value, "a set value reads back from the text");
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (SameName(probes[i].section, section) && SameName(probes[i].name, name)) {
            continue;
        }
        Require(reread.Get(probes[i].section, probes[i].name) == before[i], "setting one value keeps the others");
    }

    // The same through the store on a file: what a damaged file gives is what the store reads,
    // and a write changes only its one value.
    static const std::string path = zp::fuzz::ScratchDir() + "V1.ini";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        Require(bool(out), "the scratch file can be written");
    }
    zp::IniSettingsStore store(path);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        Require(store.Read(probes[i].section, probes[i].name) == before[i], "the store reads what the text holds");
    }

    // What the program makes of the damaged values: difficulties within their ranges, and a
    // window that keeps its size and ends inside the screen's right and bottom edges.
    zp::Settings settings = zp::ReadSettings(store);
    const zp::Difficulty& d = settings.difficulty;
    Require(d.tmode >= 1 && d.tmode <= 3 && d.gmode >= 1 && d.gmode <= 4 && d.gcmode >= 2 && d.gcmode <= 5 &&
                d.imode >= 4 && d.imode <= 7 && d.smode >= 4 && d.smode <= 8,
            "every difficulty read lies in its range");
    if (std::optional<zp::WindowRect> rect = zp::ReadWindowPosition(store, 506, 395, 1024, 768)) {
        Require(rect->right - rect->left == 506 && rect->bottom - rect->top == 395, "the window keeps its size");
        Require(rect->right <= 1024 && rect->bottom <= 768, "the window ends inside the screen");
    }
    if (store.Problem()) {
        // Text in which neither section can be found is not rewritten.
        Require(!store.Write(section, name, value), "a damaged file refuses a write");
        std::ifstream in(path, std::ios::binary);
        Require(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == text,
                "a damaged file stays as it was");
        return 0;
    }
    Require(store.Write(section, name, value), "a value can be written");
    Require(store.Read(section, name) == value, "the store reads back a written value");
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (SameName(probes[i].section, section) && SameName(probes[i].name, name)) {
            continue;
        }
        Require(store.Read(probes[i].section, probes[i].name) == before[i], "a store write keeps the other values");
    }
    return 0;
}
