// zinkyplok.exe: the program entry. It takes no command-line arguments.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <filesystem>

#include "frontends/win32/MainWindow.h"
#include "frontends/win32/RegistrySettingsStore.h"
#include "frontends/win32/Wide.h"

namespace {

std::string ProgramDir()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return zp::Narrow(std::filesystem::path(path).parent_path().wstring() + L"\\");
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE); // the glyph decoder and the shell
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    zp::RegistrySettingsStore settings;
    zp::MainWindow window(settings, ProgramDir());
    if (!window.Create()) {
        return 1;
    }
    window.Show(showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A notice the player has clicked into takes Enter, Escape and Tab as a dialog does; the
        // modal dialogs run loops of their own, and the main window keeps every key for itself.
        HWND active = GetActiveWindow();
        if (active != nullptr && active != window.Handle() && IsDialogMessageW(active, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return 0;
}
