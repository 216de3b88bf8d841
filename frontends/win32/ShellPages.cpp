// Our own pages through the shell: their addresses and the fallback without the anchor.
#include "frontends/win32/ShellPages.h"

#include <shellapi.h>
#include <shlwapi.h>

namespace zp {

std::wstring FileAddress(const std::wstring& path)
{
    wchar_t url[4096];
    DWORD length = ARRAYSIZE(url);
    if (UrlCreateFromPathW(path.c_str(), url, &length, 0) != S_OK) {
        return {};
    }
    return std::wstring(url, length);
}

ShellLauncher OpenVerb(HWND window)
{
    return [window](const std::wstring& address) {
        // ShellExecute reports success as a value above 32.
        HINSTANCE result = ShellExecuteW(window, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return reinterpret_cast<INT_PTR>(result) > 32;
    };
}

bool OpenOwnPage(const std::wstring& path, const std::wstring& anchor, const ShellLauncher& launch)
{
    std::wstring address = FileAddress(path);
    if (address.empty()) {
        return false;
    }
    // Some shells take the anchor for part of the file's name (Wine's does) and find no file:
    // then the page opens at its top.
    if (!anchor.empty() && launch(address + L"#" + anchor)) {
        return true;
    }
    return launch(address);
}

} // namespace zp
