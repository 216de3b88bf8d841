/*
 * Keeps the program's settings in the registry: every section under the program key is read into a
 * case-insensitive map, and changes are written as all-or-nothing transactions. Transact takes the
 * named mutex and reloads through Load, which finishes or discards a leftover transaction through
 * Recover and Apply. It then lets the caller edit a Staged copy. Commit writes only the values
 * that differ into the transaction subkey, marks the subkey complete, flushes it, copies it to the
 * sections and deletes it. Read answers from the cached values_, and Reload refreshes that cache
 * under the lock. A store found unreadable at construction refuses every later transaction and
 * reload.
 */
#include "frontends/win32/RegistrySettingsStore.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "frontends/win32/Wide.h"

namespace zp {
namespace {

// Only the presence of this value counts: Recover asks whether it exists and never looks at its
// data.
constexpr const wchar_t* kCompleteValue = L"complete";

// A key handle that closes itself.
class Key {
public:
    Key() = default;
    ~Key()
    {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    LSTATUS Open(HKEY parent, const std::wstring& path, REGSAM access)
    {
        return RegOpenKeyExW(parent, path.c_str(), 0, access, &key_);
    }
    LSTATUS Create(HKEY parent, const std::wstring& path)
    {
        return RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE | DELETE,
                               nullptr, &key_, nullptr);
    }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// A mutex held for one scope; an owner that died while holding it counts as gone.
class Locked {
public:
    // WAIT_ABANDONED still hands ownership over, so it counts as held. Any other result, such as
    // WAIT_FAILED on a null handle from a failed CreateMutexW, leaves held_ false, and every
    // caller then gives up.
    explicit Locked(HANDLE mutex) : mutex_(mutex)
    {
        DWORD result = WaitForSingleObject(mutex_, INFINITE);
        held_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }
    ~Locked()
    {
        if (held_) {
            ReleaseMutex(mutex_);
        }
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    bool Held() const { return held_; }

private:
    HANDLE mutex_;
    bool held_ = false;
};

std::vector<std::wstring> SubkeyNames(HKEY key)
{
    std::vector<std::wstring> names;
    // Registry key names are at most 255 characters, so the buffer fits any name plus its
    // terminator. The loop stops at the first status other than success, normally
    // ERROR_NO_MORE_ITEMS.
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = 256;
        if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            break;
        }
        names.emplace_back(name, length);
    }
    return names;
}

// The string values of one key (REG_SZ, and REG_EXPAND_SZ taken as it stands), by name.
std::vector<std::pair<std::wstring, std::wstring>> StringValues(HKEY key)
{
    std::vector<std::pair<std::wstring, std::wstring>> values;
    DWORD maxName = 0, maxData = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxName, &maxData,
                         nullptr, nullptr) != ERROR_SUCCESS) {
        return values;
    }
    // The sizes reported for the longest name and data leave out the terminator, hence the extra
    // room for one character in each buffer.
    std::vector<wchar_t> name(maxName + 1);
    std::vector<BYTE> data(maxData + sizeof(wchar_t));
    for (DWORD i = 0;; ++i) {
        DWORD nameLength = DWORD(name.size());
        DWORD dataSize = DWORD(data.size());
        DWORD type = 0;
        LSTATUS status = RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, data.data(), &dataSize);
        if (status == ERROR_MORE_DATA) { // grew since the question: ask again, bigger
            RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxName, &maxData,
                             nullptr, nullptr);
            name.resize(maxName + 1);
            data.resize(maxData + sizeof(wchar_t));
            // Stepping back makes the loop's ++i retry the same index with the larger buffers.
            --i;
            continue;
        }
        if (status != ERROR_SUCCESS) {
            break;
        }
        if (type != REG_SZ && type != REG_EXPAND_SZ) {
            continue;
        }
        // dataSize is in bytes. For example, "abc" stored with its terminator is 8 bytes, which
        // becomes 4 characters, the last of which is then dropped.
        std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), dataSize / sizeof(wchar_t));
        if (!text.empty() && text.back() == L'\0') { // stored with its terminator, as it should be
            text.pop_back();
        }
        values.emplace_back(std::wstring(name.data(), nameLength), std::move(text));
    }
    return values;
}

LSTATUS SetString(HKEY key, const std::wstring& name, const std::wstring& value)
{
    // The size counts the terminator: "ab" is written as 6 bytes.
    return RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          DWORD((value.size() + 1) * sizeof(wchar_t)));
}

bool SameNoCase(const std::wstring& a, const wchar_t* b) { return CompareStringOrdinal(a.c_str(), -1, b, -1, TRUE) == CSTR_EQUAL; }

// Copies every value of a complete transaction to its section, then deletes the transaction.
bool Apply(HKEY programKey)
{
    Key transaction;
    // With no transaction subkey there is nothing to copy, and that counts as success.
    if (transaction.Open(programKey, kTransactionSubkey, KEY_READ) != ERROR_SUCCESS) {
        return true;
    }
    // Each subkey of the transaction is a section. Its values overwrite same-named values in that
    // section and leave the others alone. The complete marker lives on the transaction key itself,
    // so it is never copied.
    for (const std::wstring& section : SubkeyNames(transaction.get())) {
        Key from, to;
        if (from.Open(transaction.get(), section, KEY_READ) != ERROR_SUCCESS ||
            to.Create(programKey, section) != ERROR_SUCCESS) {
            // Stops at the first failure, with the earlier sections already copied. The
            // transaction stays, so a later Recover copies it again; this only overwrites with the
            // same values.
            return false;
        }
        for (const auto& [name, value] : StringValues(from.get())) {
            if (SetString(to.get(), name, value) != ERROR_SUCCESS) {
                return false;
            }
        }
    }
    return true;
}

// What a transaction left behind: finished when it was marked complete, else thrown away.
bool Recover(HKEY programKey)
{
    Key transaction;
    if (transaction.Open(programKey, kTransactionSubkey, KEY_READ) != ERROR_SUCCESS) {
        return true;
    }
    bool complete = RegQueryValueExW(transaction.get(), kCompleteValue, nullptr, nullptr, nullptr, nullptr) ==
                    ERROR_SUCCESS;
    if (complete && !Apply(programKey)) {
        return false;
    }
    // The subkey goes once it has been applied, or when it is incomplete. If it cannot be deleted,
    // Recover fails, and so does Load.
    LSTATUS deleted = RegDeleteTreeW(programKey, kTransactionSubkey);
    return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
}

bool ReadSections(HKEY programKey, RegistrySettingsStore::ValueMap& into)
{
    into.clear();
    for (const std::wstring& section : SubkeyNames(programKey)) {
        // Skipped so that values staged by a transaction never read as settings; the name is
        // compared without regard to case, as the registry does.
        if (SameNoCase(section, kTransactionSubkey)) {
            continue;
        }
        Key key;
        if (key.Open(programKey, section, KEY_READ) != ERROR_SUCCESS) {
            return false;
        }
        for (const auto& [name, value] : StringValues(key.get())) {
            // For pairs that compare equal under NoCase, emplace keeps the first one seen.
            into.emplace(std::pair(Narrow(section), Narrow(name)), Narrow(value));
        }
    }
    return true;
}

std::wstring LockName(const std::wstring& keyPath)
{
    std::wstring name = L"Local\\ZinkyPlok settings " + keyPath;
    std::replace(name.begin() + 6, name.end(), L'\\', L'/'); // only the namespace may have one
    return name;
}

int CompareNoCase(const std::string& a, const std::string& b)
{
    // Only the ASCII letters are folded, and every other byte compares by its value; "Abc" against
    // "abd" gives 'c' minus 'd', which is -1.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : int(c); };
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int d = lower(static_cast<unsigned char>(a[i])) - lower(static_cast<unsigned char>(b[i]));
        if (d != 0) {
            return d;
        }
    }
    // When one name is a prefix of the other, the shorter one sorts first.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The changes in the order they were made, so that new values appear in the registry in the
// order the program writes them.
class Staged : public SettingsEdit {
public:
    using Change = std::pair<std::pair<std::string, std::string>, std::string>;

    // stored_ is a reference, so the map must outlive the edit; in Transact, the map is the local
    // variable current, which does.
    explicit Staged(const RegistrySettingsStore::ValueMap& stored) : stored_(stored) {}
    std::optional<std::string> Read(const std::string& section, const std::string& name) const override
    {
        // A staged change wins over the stored value.
        if (const Change* change = Find(section, name)) {
            return change->second;
        }
        auto it = stored_.find({section, name});
        return it != stored_.end() ? std::optional(it->second) : std::nullopt;
    }
    void Write(const std::string& section, const std::string& name, const std::string& value) override
    {
        // A second write to the same name, in any case, replaces the value but keeps the first
        // change's place and spelling.
        if (Change* change = Find(section, name)) {
            change->second = value;
        } else {
            changes.push_back({{section, name}, value});
        }
    }
    // Only the values that differ from what is stored.
    std::vector<Change> Differences() const
    {
        // The comparison with the stored value is exact. Writing back "1" over a stored "1"
        // produces no change, so Transact commits nothing.
        std::vector<Change> differences;
        for (const Change& change : changes) {
            auto it = stored_.find(change.first);
            if (it == stored_.end() || it->second != change.second) {
                differences.push_back(change);
            }
        }
        return differences;
    }

private:
    const Change* Find(const std::string& section, const std::string& name) const
    {
        // A linear search in which two pairs are equal when neither orders before the other under
        // NoCase.
        RegistrySettingsStore::NoCase less;
        for (const Change& change : changes) {
            if (!less(change.first, {section, name}) && !less({section, name}, change.first)) {
                return &change;
            }
        }
        return nullptr;
    }
    Change* Find(const std::string& section, const std::string& name)
    {
        // Reuses the const search; because this object is not const, the caller may change the
        // entry it gets.
        return const_cast<Change*>(std::as_const(*this).Find(section, name));
    }

    std::vector<Change> changes;
    const RegistrySettingsStore::ValueMap& stored_;
};

} // namespace

bool RegistrySettingsStore::NoCase::operator()(const std::pair<std::string, std::string>& a,
                                               const std::pair<std::string, std::string>& b) const
{
    int sections = CompareNoCase(a.first, b.first);
    // Sections decide first, and the names decide only between equal sections.
    return sections != 0 ? sections < 0 : CompareNoCase(a.second, b.second) < 0;
}

RegistrySettingsStore::RegistrySettingsStore(std::wstring keyPath, HKEY root)
    : keyPath_(std::move(keyPath)), root_(root)
{
    // Every copy of the program that uses the same key path opens the same named mutex.
    lock_ = CreateMutexW(nullptr, FALSE, LockName(keyPath_).c_str());
    Locked locked(lock_);
    Key probe;
    LSTATUS status = probe.Open(root_, keyPath_, KEY_READ);
    // values_ stays empty and problem_ stays unset, so later transactions may create the key,
    // because Commit creates it.
    if (status == ERROR_FILE_NOT_FOUND) {
        return; // a first run: everything reads as its default, and nothing is created
    }
    // Any failure marks the store unreadable, and from then on Transact and Reload do nothing.
    if (status != ERROR_SUCCESS || !locked.Held() || !Load(values_)) {
        problem_ = StoreProblem::Unreadable;
    }
}

RegistrySettingsStore::~RegistrySettingsStore()
{
    if (lock_ != nullptr) {
        CloseHandle(lock_);
    }
}

std::optional<std::string> RegistrySettingsStore::Read(const std::string& section, const std::string& name) const
{
    auto it = values_.find({section, name});
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void RegistrySettingsStore::Reload()
{
    Locked locked(lock_);
    ValueMap current;
    // A reload that fails keeps the old values.
    if (!problem_ && locked.Held() && Load(current)) {
        values_ = std::move(current);
    }
}

bool RegistrySettingsStore::Load(ValueMap& into)
{
    Key key;
    // Asks for write and delete access so that Recover can finish or remove a leftover
    // transaction.
    LSTATUS status = key.Open(root_, keyPath_, KEY_READ | KEY_WRITE | DELETE);
    if (status == ERROR_FILE_NOT_FOUND) {
        into.clear();
        return true;
    }
    // A key that cannot be written is reopened read-only, and Recover is skipped; a leftover
    // transaction stays, and ReadSections ignores its subkey.
    if (status == ERROR_ACCESS_DENIED) { // readable only: what is there is all there is
        status = key.Open(root_, keyPath_, KEY_READ);
        return status == ERROR_SUCCESS && ReadSections(key.get(), into);
    }
    return status == ERROR_SUCCESS && Recover(key.get()) && ReadSections(key.get(), into);
}

bool RegistrySettingsStore::Commit(const std::vector<std::pair<std::pair<std::string, std::string>, std::string>>& changes)
{
    Key program;
    // Opens the program key, or creates it on the first write.
    if (program.Create(root_, keyPath_) != ERROR_SUCCESS) {
        return false;
    }
    // Any earlier transaction is thrown away, so the new one starts empty.
    LSTATUS cleared = RegDeleteTreeW(program.get(), kTransactionSubkey);
    if (cleared != ERROR_SUCCESS && cleared != ERROR_FILE_NOT_FOUND) {
        return false;
    }
    {
        Key transaction;
        if (transaction.Create(program.get(), kTransactionSubkey) != ERROR_SUCCESS) {
            return false;
        }
        for (const auto& [where, value] : changes) {
            Key section;
            // Sections are created under the transaction subkey. On a failure the unmarked subkey
            // is removed, which Recover would otherwise also discard.
            if (section.Create(transaction.get(), Widen(where.first)) != ERROR_SUCCESS ||
                SetString(section.get(), Widen(where.second), Widen(value)) != ERROR_SUCCESS) {
                RegDeleteTreeW(program.get(), kTransactionSubkey);
                return false;
            }
        }
        // One value makes the whole transaction count; it reaches the disk before any section
        // is touched.
        if (SetString(transaction.get(), kCompleteValue, L"1") != ERROR_SUCCESS) {
            RegDeleteTreeW(program.get(), kTransactionSubkey);
            return false;
        }
        // The flush puts the marker on disk before any section is touched.
        RegFlushKey(transaction.get());
    }
    // From here on the transaction stands: if copying it fails, the next transaction (or the next
    // start) finishes it.
    return Apply(program.get()) && RegDeleteTreeW(program.get(), kTransactionSubkey) == ERROR_SUCCESS;
}

bool RegistrySettingsStore::Transact(const std::function<void(SettingsEdit&)>& change)
{
    // A store found unreadable refuses every change.
    if (problem_) {
        return false;
    }
    Locked locked(lock_);
    ValueMap current;
    if (!locked.Held() || !Load(current)) {
        return false;
    }
    // The edit works on values freshly loaded under the lock, so it sees the latest writes of
    // every other copy.
    Staged staged(current);
    change(staged);
    std::vector<Staged::Change> changes = staged.Differences();
    // With nothing different, the transaction succeeds without touching the registry.
    bool stored = changes.empty() || Commit(changes);
    if (stored) {
        // On failure the cache still takes the freshly loaded values, but without the changes.
        for (const auto& [where, value] : changes) {
            current[where] = value;
        }
    }
    values_ = std::move(current);
    return stored;
}

std::string RegistrySettingsStore::Location() const
{
    return "HKEY_CURRENT_USER\\" + Narrow(keyPath_);
}

} // namespace zp
