// The settings store on Windows: string values in the current user's part of the registry, one
// subkey per section under HKEY_CURRENT_USER\Software\ZinkyGames\ZinkyPlok\V1.
//
// A transaction is all or nothing across sections: its values are first written to the subkey
// `transaction` of the program's key, which is then marked complete and flushed; only then are
// they copied to their sections, and the subkey is deleted. Whoever next takes the store's lock
// finishes a complete transaction that a crash interrupted, and throws away an incomplete one, so
// the sections never hold half of one. The lock is a named mutex that every running copy shares.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/SettingsStore.h"

namespace zp {

inline constexpr const wchar_t* kRegistryKeyPath = L"Software\\ZinkyGames\\ZinkyPlok\\V1";
inline constexpr const wchar_t* kTransactionSubkey = L"transaction";

class RegistrySettingsStore : public SettingsStore {
public:
    // Reads every section once; a missing key reads as empty, and nothing is created. The tests
    // give a key of their own.
    explicit RegistrySettingsStore(std::wstring keyPath = kRegistryKeyPath, HKEY root = HKEY_CURRENT_USER);
    ~RegistrySettingsStore() override;
    RegistrySettingsStore(const RegistrySettingsStore&) = delete;
    RegistrySettingsStore& operator=(const RegistrySettingsStore&) = delete;

    std::optional<std::string> Read(const std::string& section, const std::string& name) const override;
    bool Transact(const std::function<void(SettingsEdit&)>& change) override;
    // Under the lock, so that it never sees half of another copy's transaction.
    void Reload() override;
    std::string Location() const override;
    std::optional<StoreProblem> Problem() const override { return problem_; }

    // Section and value names compare without regard to case, as the registry's do; the key
    // keeps each name as it was first seen.
    struct NoCase {
        bool operator()(const std::pair<std::string, std::string>& a,
                        const std::pair<std::string, std::string>& b) const;
    };
    using ValueMap = std::map<std::pair<std::string, std::string>, std::string, NoCase>;

private:
    // Under the lock: the values as the registry holds them now, after finishing or discarding a
    // transaction that an earlier run left behind. False when the key cannot be read.
    bool Load(ValueMap& into);
    // Stores the changes, in their order, as one transaction.
    bool Commit(const std::vector<std::pair<std::pair<std::string, std::string>, std::string>>& changes);

    std::wstring keyPath_;
    HKEY root_;
    HANDLE lock_ = nullptr;
    ValueMap values_;
    std::optional<StoreProblem> problem_;
};

} // namespace zp
