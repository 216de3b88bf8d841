// The settings store on Linux: a plain INI file under the user's config directory, written
// atomically and under a lock so that a crash, a full disk or a second running copy never costs a
// value. No registry: this build keeps the store std-only.
#pragma once

#include <optional>
#include <string>

#include "core/SettingsStore.h"
#include "settings/IniFormat.h"

namespace zp {

class IniSettingsStore : public SettingsStore {
public:
    // Reads the file once; a missing file reads as empty, and nothing is created.
    explicit IniSettingsStore(std::string path);

    // $XDG_CONFIG_HOME/ZinkyGames/ZinkyPlok/V1.ini, else ~/.config/ZinkyGames/ZinkyPlok/V1.ini.
    static std::string DefaultPath();

    std::optional<std::string> Read(const std::string& section, const std::string& name) const override;
    // Under the lock: reads the file again, applies the changes, and replaces the file by one
    // complete new one. A file that exists but cannot be read is left alone (false), and so is a
    // link that points nowhere. What was read again is what Read answers from then on, even when
    // the write fails.
    bool Transact(const std::function<void(SettingsEdit&)>& change) override;
    void Reload() override;
    std::string Location() const override { return path_; }
    std::optional<StoreProblem> Problem() const override { return problem_; }

    const std::string& Path() const { return path_; }

private:
    // Takes the text just read as the file this copy has seen.
    void SeeNew(std::string&& text);

    std::string path_;
    IniFile file_;
    std::optional<StoreProblem> problem_;
};

} // namespace zp
