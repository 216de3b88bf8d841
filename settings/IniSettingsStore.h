// The settings store on Linux: a plain INI file under the user's config directory, written
// atomically and under a lock so that a crash, a full disk or a second running copy never costs a
// value. No registry: this build keeps the store std-only.
#pragma once

#include <optional>
#include <string>

#include "core/SettingsStore.h"

namespace zp {

class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(std::string path);

    // $XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini, else ~/.config/ZinkyGames/ZinkyPlok/V1.ini.
    static std::string DefaultPath();

    // Reads the file as it is now; a missing or unreadable file reads as empty, and nothing is
    // created.
    std::optional<std::string> Read(const std::string& section, const std::string& name) const override;
    // Under the lock: reads the file again, changes the one value, and replaces the file by a
    // complete new one. A file that exists but cannot be read is left alone (false).
    bool Write(const std::string& section, const std::string& name, const std::string& value) override;
    std::string Location() const override { return path_; }

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace zp
