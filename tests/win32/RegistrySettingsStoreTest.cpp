// The registry store: what a first run leaves alone, what comes back, all-or-nothing transactions
// and the same stored texts as the store the headless driver uses.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "frontends/win32/RegistrySettingsStore.h"
#include "frontends/win32/Wide.h"
#include "shell/Settings.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

// A key of the test's own under HKEY_CURRENT_USER, gone before and after.
class RegistryTest : public ::testing::Test {
protected:
    // Each test gets a key named after the running test, and any leftover of an earlier run is
    // deleted before the test starts.
    void SetUp() override
    {
        path = L"Software\\ZinkyGames\\ZinkyPlokTest\\" +
               Widen(::testing::UnitTest::GetInstance()->current_test_info()->name());
        RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str()); }

    // With no subkey the test's own key is checked; a key that cannot be opened for reading counts
    // as absent.
    bool KeyExists(const std::wstring& subkey = L"") const
    {
        HKEY key;
        std::wstring full = subkey.empty() ? path : path + L"\\" + subkey;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, full.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return false;
        }
        RegCloseKey(key);
        return true;
    }
    // The value as the registry holds it: its type and its UTF-16 text.
    std::pair<DWORD, std::wstring> Raw(const std::wstring& section, const std::wstring& name) const
    {
        wchar_t data[1024] = {};
        // One wide character less than the buffer is offered, so the zero-filled buffer always
        // stays terminated.
        DWORD size = sizeof(data) - sizeof(wchar_t);
        DWORD type = 0;
        std::wstring full = path + L"\\" + section;
        // RRF_RT_ANY accepts a value of any type and RRF_NOEXPAND keeps it as written, so the
        // stored type itself can be checked.
        if (RegGetValueW(HKEY_CURRENT_USER, full.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, data,
                         &size) != ERROR_SUCCESS) {
            // A missing value reads as REG_NONE with a marker text, which no stored REG_SZ value
            // compares equal to.
            return {REG_NONE, L"(absent)"};
        }
        return {type, data};
    }
    void SetRaw(const std::wstring& subkey, const std::wstring& name, const std::wstring& value)
    {
        std::wstring full = path + L"\\" + subkey;
        // The size counts the terminating null, as REG_SZ expects; the subkey is created when
        // missing.
        RegSetKeyValueW(HKEY_CURRENT_USER, full.c_str(), name.c_str(), REG_SZ, value.c_str(),
                        DWORD((value.size() + 1) * sizeof(wchar_t)));
    }

    std::wstring path;
};

TEST_F(RegistryTest, AFirstRunReadsNothingAndCreatesNothing)
{
    RegistrySettingsStore store(path);
    EXPECT_EQ(store.Read("common", "tongue"), std::nullopt);
    EXPECT_FALSE(store.Problem());
    // Neither reading absent values nor an empty transaction may create the test's key.
    EXPECT_TRUE(store.Transact([](SettingsEdit&) {})) << "a transaction that writes nothing succeeds";
    EXPECT_FALSE(KeyExists());
}

TEST_F(RegistryTest, ValuesAreStringsInTheirSectionsAndComeBackInAnotherRun)
{
    {
        RegistrySettingsStore store(path);
        ASSERT_TRUE(store.Transact([](SettingsEdit& edit) {
            edit.Write("common", "tongue", "-1");
            edit.Write("common", "empty", "");
            edit.Write("highscore", "player", "Jörg \xc2\x81"); // ö and the C1 control of the unassigned byte 0x81
        }));
        EXPECT_EQ(store.Read("common", "tongue"), "-1") << "a store sees its own transaction";
    }
    // The value is REG_SZ in UTF-16, converted from UTF-8 code point by code point, so \xc2\x81 is
    // stored as U+0081.
    EXPECT_EQ(Raw(L"common", L"tongue"), (std::pair<DWORD, std::wstring>{REG_SZ, L"-1"}));
    EXPECT_EQ(Raw(L"highscore", L"player"), (std::pair<DWORD, std::wstring>{REG_SZ, L"J\u00f6rg \u0081"}));
    EXPECT_FALSE(KeyExists(kTransactionSubkey)) << "nothing is left of the transaction";

    // A new store on the same path reads what the earlier one wrote.
    RegistrySettingsStore again(path);
    EXPECT_EQ(again.Read("COMMON", "Tongue"), "-1") << "names compare without case, like the registry's";
    EXPECT_EQ(again.Read("common", "empty"), "") << "empty is not absent";
    EXPECT_EQ(again.Read("highscore", "player"), "Jörg \xc2\x81");
}

TEST_F(RegistryTest, ATransactionACrashInterruptedIsFinishedWhenCompleteAndDroppedWhenNot)
{
    const struct {
        bool complete;
        const wchar_t* expected;
    } cases[] = {{true, L"3"}, {false, L"1"}};
    // The values are written again in each case, since the store of the previous case has removed
    // the transaction subkey and changed tmode.
    for (const auto& c : cases) {
        SetRaw(L"common", L"tmode", L"1");
        SetRaw(std::wstring(kTransactionSubkey) + L"\\common", L"tmode", L"3");
        // The complete marker decides on opening: with it the transaction's 3 is copied over the
        // section's 1, without it the 1 stays; either way the subkey is removed.
        if (c.complete) {
            SetRaw(kTransactionSubkey, L"complete", L"1");
        }
        RegistrySettingsStore store(path);
        EXPECT_EQ(store.Read("common", "tmode"), Narrow(c.expected)) << c.complete;
        EXPECT_EQ(Raw(L"common", L"tmode").second, c.expected) << c.complete;
        EXPECT_FALSE(KeyExists(kTransactionSubkey)) << c.complete;
    }
}

TEST_F(RegistryTest, TwoRunningCopiesDoNotUndoEachOthersValues)
{
    // Two stores on one key: a transaction reads the registry as it is now, while a plain Read
    // answers from what the store last loaded until Reload.
    RegistrySettingsStore first(path);
    RegistrySettingsStore second(path);
    ASSERT_TRUE(first.Write("highscore", "t020", "A"));
    ASSERT_TRUE(second.Transact([](SettingsEdit& edit) {
        EXPECT_EQ(edit.Read("highscore", "t020"), "A") << "a transaction reads the values as stored now";
        edit.Write("highscore", "t021", "B");
    }));
    EXPECT_EQ(first.Read("highscore", "t021"), std::nullopt) << "read as last seen";
    first.Reload();
    EXPECT_EQ(first.Read("highscore", "t020"), "A");
    EXPECT_EQ(first.Read("highscore", "t021"), "B");
}

// The key's own access rights: reading denied to everyone, the rest allowed; and back as it was.
class ReadingDenied {
public:
    explicit ReadingDenied(const std::wstring& path)
    {
        // When the key cannot be opened, key_ stays null and nothing is changed or restored.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, READ_CONTROL | WRITE_DAC, &key_) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        DWORD size = 0;
        // The first call only asks for the size needed; the second fills the buffer with the
        // access list to restore.
        RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, nullptr, &size);
        original_.resize(size);
        RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, original_.data(), &size);
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone_);
        // 1024 bytes give room for the list's header and its two entries.
        std::vector<BYTE> acl(1024);
        auto* list = reinterpret_cast<ACL*>(acl.data());
        InitializeAcl(list, DWORD(acl.size()), ACL_REVISION);
        // The deny entry comes before the allow entry, so querying and enumerating are refused
        // while every other right, WRITE_DAC included, stays and the destructor can put the saved
        // list back.
        AddAccessDeniedAce(list, ACL_REVISION, KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS, everyone_);
        AddAccessAllowedAce(list, ACL_REVISION, KEY_ALL_ACCESS, everyone_);
        SECURITY_DESCRIPTOR denied;
        InitializeSecurityDescriptor(&denied, SECURITY_DESCRIPTOR_REVISION);
        SetSecurityDescriptorDacl(&denied, TRUE, list, FALSE);
        RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, &denied);
    }
    ~ReadingDenied()
    {
        if (key_ != nullptr) {
            RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, original_.data());
            RegCloseKey(key_);
        }
        if (everyone_ != nullptr) {
            FreeSid(everyone_);
        }
    }

private:
    HKEY key_ = nullptr;
    PSID everyone_ = nullptr;
    std::vector<BYTE> original_;
};

TEST_F(RegistryTest, AKeyThatCannotBeReadIsReportedAndNeverWritten)
{
    // The program's key itself, or one of its sections.
    for (const wchar_t* locked : {L"", L"\\common"}) {
        SCOPED_TRACE(Narrow(locked));
        SetRaw(L"common", L"tongue", L"1");
        std::optional<StoreProblem> problem;
        bool stored = true;
        {
            // The rights are changed for this block only; at its end the store is gone and the
            // saved list is back, so the checks below can read the key.
            ReadingDenied denied(path + locked);
            HKEY probe;
            // The probe proves the denial is in force, so a system that ignores it fails here
            // instead of the test passing for the wrong reason.
            LSTATUS opened = RegOpenKeyExW(HKEY_CURRENT_USER, (path + locked).c_str(), 0, KEY_READ, &probe);
            if (opened == ERROR_SUCCESS) {
                RegCloseKey(probe);
            }
            ASSERT_EQ(opened, ERROR_ACCESS_DENIED) << "the key's access rights did not take";
            RegistrySettingsStore store(path);
            problem = store.Problem();
            // The transaction tries to overwrite the 1 written above, and the checks after the
            // block expect it to fail and leave the 1 stored.
            stored = store.Transact([](SettingsEdit& edit) { edit.Write("common", "tongue", "0"); });
        }
        EXPECT_EQ(problem, StoreProblem::Unreadable);
        EXPECT_FALSE(stored);
        EXPECT_EQ(Raw(L"common", L"tongue").second, L"1") << "the stored value stays";
        EXPECT_FALSE(KeyExists(kTransactionSubkey));
    }
}

// A whole run through the shell stores exactly the texts that the headless driver's store holds:
// the settings and the scrambled high-score rows, the non-ASCII name included.
TEST_F(RegistryTest, ARunStoresTheSameTextsAsTheHeadlessStore)
{
    // German texts and a high-score name with non-ASCII characters, so the comparison also covers
    // how such a name is stored.
    const std::string script = "answer language german\nanswer highscore ok Jörg, der Große\nstart 7\ngame 1\n";
    auto play = [&](SettingsStore& store) {
        testing::ScriptRunner run(&store);
        run.Run(script);
        // Forcing Playing with a score of 345 and then calling NoMoreMoves ends a game with the
        // same known score in both runs.
        run.State().State() = Playing;
        run.State().CurrentScore() = 345;
        run.Form().NoMoreMoves();
        run.Run("sound off\nclose");
        EXPECT_TRUE(run.Session().Ended());
    };
    MemorySettingsStore memory;
    // The same play runs once on the memory store and once on the registry; the registry store is
    // closed at the block's end before its values are read back.
    play(memory);
    {
        RegistrySettingsStore registry(path);
        play(registry);
    }
    // At least ten values are required, so a run that stores almost nothing cannot pass the
    // comparison.
    ASSERT_GE(memory.Values().size(), 10u);
    // Each memory value, keyed by section and name, must be in the registry as REG_SZ with the
    // same text widened to UTF-16.
    for (const auto& [where, value] : memory.Values()) {
        EXPECT_EQ(Raw(Widen(where.first), Widen(where.second)), (std::pair<DWORD, std::wstring>{REG_SZ, Widen(value)}))
            << where.first << "/" << where.second;
    }
}

} // namespace
} // namespace zp
