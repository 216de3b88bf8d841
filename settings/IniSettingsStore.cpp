// A first, plain INI reader and writer.
#include "settings/IniSettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zp {
namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

Sections Load(const std::string& path)
{
    Sections sections;
    std::ifstream file(path);
    std::string line;
    std::string section;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq != std::string::npos) {
            sections[section][line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return sections;
}

} // namespace

IniSettingsStore::IniSettingsStore(std::string path) : path_(std::move(path)) {}

std::string IniSettingsStore::DefaultPath()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : ".") + "/.config";
    }
    return base + "/ZinkyGames/ZinkyPlok/V1.ini";
}

std::optional<std::string> IniSettingsStore::Read(const std::string& section, const std::string& name) const
{
    Sections sections = Load(path_);
    auto s = sections.find(section);
    if (s == sections.end()) {
        return std::nullopt;
    }
    auto v = s->second.find(name);
    if (v == s->second.end()) {
        return std::nullopt;
    }
    return v->second;
}

bool IniSettingsStore::Write(const std::string& section, const std::string& name, const std::string& value)
{
    Sections sections = Load(path_);
    sections[section][name] = value;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    std::ofstream file(path_, std::ios::trunc);
    for (const auto& [sectionName, values] : sections) {
        file << '[' << sectionName << "]\n";
        for (const auto& [key, text] : values) {
            file << key << '=' << text << '\n';
        }
        file << '\n';
    }
    return bool(file);
}

} // namespace zp
