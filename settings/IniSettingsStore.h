// The settings store on Linux: a plain INI file under the user's config directory.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/SettingsStore.h"

namespace zp {

class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(std::string path);

    // $XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini, else ~/.config/ZinkyGames/ZinkyPlok/V1.ini.
    static std::string DefaultPath();

    std::optional<std::string> Read(const std::string& section, const std::string& name) const override;
    bool Write(const std::string& section, const std::string& name, const std::string& value) override;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

} // namespace zp
