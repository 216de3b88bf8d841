// Whether a sound server can be there at all, told from the places where the sound server's
// client library looks for one, before that library is loaded: once loaded it stays for the rest
// of the run (it is marked never to be unloaded), 1.8 MB with what it brings along, which a window
// with no server anywhere would carry for nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zp {

struct SoundServerClues {
    // The environment variable of that name; none where it is not set.
    std::function<std::optional<std::string>(const char* name)> variable;
    // Where the system's own folders (etc, run, var/run) are: "/" but in tests.
    std::filesystem::path root = "/";
    // Whether the X display names a server on a root window (the PULSE_SERVER property a session
    // sets for its clients, remote ones included).
    std::function<bool()> displayNamesServer;

    // This process's environment, the real folders and the X display of DISPLAY.
    static SoundServerClues OfThisSession();
};

// False only where no server can answer: none named in the environment, the client configuration
// or on the X display, and no socket where a user's server (PulseAudio's or PipeWire's) or the
// system's listens. Whatever cannot be told for certain counts as a server that may answer.
bool SoundServerMayAnswer(const SoundServerClues& clues);

} // namespace zp
