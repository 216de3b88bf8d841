// The per-user key-value store behind the settings and the high-score table: string values by
// section and name. Absent is distinct from empty.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zp {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> Read(const std::string& section, const std::string& name) const = 0;
    // False when the value could not be stored.
    virtual bool Write(const std::string& section, const std::string& name, const std::string& value) = 0;
    // Where the values live, for a message to the player; empty when that means nothing to them.
    virtual std::string Location() const { return {}; }
};

// A store that lives only as long as the program: the headless driver's default and the tests'.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<std::string> Read(const std::string& section, const std::string& name) const override
    {
        auto it = values_.find({section, name});
        if (it == values_.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    bool Write(const std::string& section, const std::string& name, const std::string& value) override
    {
        values_[{section, name}] = value;
        return true;
    }
    const std::map<std::pair<std::string, std::string>, std::string>& Values() const { return values_; }

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

} // namespace zp
