// Our own pages (the help, the home page) handed to the player's browser through the shell's open
// verb, at the address the shell itself writes for a file.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace zp {

// The file: address of a local path, as the shell writes it ("file:///C:/Program%20Files/...");
// empty when the path makes none.
std::wstring FileAddress(const std::wstring& path);

// Hands an address to the shell; true when something took it.
using ShellLauncher = std::function<bool(const std::wstring& address)>;
// The shell's open verb over `window`.
ShellLauncher OpenVerb(HWND window);

// Opens the page at `path` at the anchor where the shell takes an address with one, else at its
// top. False when nothing could open it.
bool OpenOwnPage(const std::wstring& path, const std::wstring& anchor, const ShellLauncher& launch);

} // namespace zp
