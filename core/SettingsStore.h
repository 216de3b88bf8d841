// The per-user key-value store behind the settings and the high-score table: string values by
// section and name. Absent is distinct from empty.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zp {

// The values as stored at the start of a transaction, and the changes it makes to them. Reads see
// the transaction's own writes.
class SettingsEdit {
public:
    virtual ~SettingsEdit() = default;
    virtual std::optional<std::string> Read(const std::string& section, const std::string& name) const = 0;
    virtual void Write(const std::string& section, const std::string& name, const std::string& value) = 0;
};

// Why a store that exists is left alone for the whole run.
enum class StoreProblem {
    Unreadable, // it exists but cannot be read
    Damaged,    // it has content, but none of the program's sections can be found in it
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The values as this program last saw them: at start-up or at its last transaction.
    virtual std::optional<std::string> Read(const std::string& section, const std::string& name) const = 0;
    // Runs `change` on the values as stored now, with every other copy of the program kept out
    // until it is done, and stores what it wrote all together: afterwards the store holds either
    // all of the changes or none of them. False when nothing could be stored. A change that writes
    // nothing new stores nothing and succeeds.
    virtual bool Transact(const std::function<void(SettingsEdit&)>& change) = 0;
    // Sees what other copies of the program have stored since; a value here is then as stored now.
    virtual void Reload() {}
    // One value on its own.
    bool Write(const std::string& section, const std::string& name, const std::string& value)
    {
        return Transact([&](SettingsEdit& edit) { edit.Write(section, name, value); });
    }
    // Where the values live, for a message to the player; empty when that means nothing to them.
    virtual std::string Location() const { return {}; }
    // Found at start-up; while there is one, every transaction fails and stores nothing, so that
    // what the player has stored is never overwritten by a store that could not read it.
    virtual std::optional<StoreProblem> Problem() const { return std::nullopt; }
};

// A store that lives only as long as the program: the headless driver's default and the tests'.
class MemorySettingsStore : public SettingsStore {
public:
    using ValueMap = std::map<std::pair<std::string, std::string>, std::string>;

    std::optional<std::string> Read(const std::string& section, const std::string& name) const override
    {
        return Find(values_, section, name);
    }
    bool Transact(const std::function<void(SettingsEdit&)>& change) override
    {
        Staged staged(values_);
        change(staged);
        values_ = std::move(staged.values);
        return true;
    }
    const ValueMap& Values() const { return values_; }

private:
    struct Staged : SettingsEdit {
        explicit Staged(ValueMap copy) : values(std::move(copy)) {}
        std::optional<std::string> Read(const std::string& section, const std::string& name) const override
        {
            return Find(values, section, name);
        }
        void Write(const std::string& section, const std::string& name, const std::string& value) override
        {
            values[{section, name}] = value;
        }
        ValueMap values;
    };
    static std::optional<std::string> Find(const ValueMap& values, const std::string& section, const std::string& name)
    {
        auto it = values.find({section, name});
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    }

    ValueMap values_;
};

} // namespace zp
