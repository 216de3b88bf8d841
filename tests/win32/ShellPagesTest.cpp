// Our own pages as the shell is handed them: the address it writes for a file (never the drive's
// colon or the backslashes percent-encoded), and the help's topic left out where the shell does
// not take it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/win32/ShellPages.h"

namespace zp {
namespace {

TEST(ShellPages, AFileGoesToTheShellAtTheAddressItWritesForAFile)
{
    const struct {
        const wchar_t* path;
        const wchar_t* address;
    } cases[] = {
        {L"C:\\Program Files\\Zinky Games\\Zinky Plok\\homepage.html",
         L"file:///C:/Program%20Files/Zinky%20Games/Zinky%20Plok/homepage.html"},
        {L"D:\\Spiele\\ZNPL.html", L"file:///D:/Spiele/ZNPL.html"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileAddress(c.path), c.address);
        std::vector<std::wstring> handed;
        EXPECT_TRUE(OpenOwnPage(c.path, L"", [&](const std::wstring& address) {
            handed.push_back(address);
            return true;
        }));
        EXPECT_EQ(handed, std::vector<std::wstring>{c.address});
    }
}

TEST(ShellPages, TheHelpOpensAtItsTopicElseAtItsTopElseNotAtAll)
{
    const std::wstring page = L"file:///C:/Zinky%20Plok/ZNPL.html";
    const struct {
        int launchesTaken; // how many launches fail before one is taken; 2: none is
        std::vector<std::wstring> handed;
        bool opened;
    } cases[] = {
        {0, {page + L"#The_game"}, true},
        {1, {page + L"#The_game", page}, true},
        {2, {page + L"#The_game", page}, false},
    };
    for (const auto& c : cases) {
        std::vector<std::wstring> handed;
        bool opened = OpenOwnPage(L"C:\\Zinky Plok\\ZNPL.html", L"The_game", [&](const std::wstring& address) {
            handed.push_back(address);
            return int(handed.size()) > c.launchesTaken;
        });
        EXPECT_EQ(opened, c.opened) << c.launchesTaken;
        EXPECT_EQ(handed, c.handed) << c.launchesTaken;
    }
}

} // namespace
} // namespace zp
