// The places are those the client library itself consults, in every version in use: where one
// version looks in a folder and another in the next, both are looked at.
#include "frontends/qt/SoundServerClues.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SmallFile.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

// A client configuration larger than this is not read: it counts as one that names a server.
constexpr std::uintmax_t kLargestConfiguration = 1 << 20;

// Anything at the path, or a path that cannot be looked at (which may hide something). A link
// that leads nowhere is nothing: the library cannot open it either (Debian ships one such among
// the client configuration's files).
bool SomethingAt(const fs::path& path)
{
    std::error_code error;
    return fs::status(path, error).type() != fs::file_type::not_found;
}

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool SaysNo(std::string_view value)
{
    for (std::string_view no : {"0", "n", "no", "false", "off"}) {
        if (value.size() == no.size() &&
            std::equal(value.begin(), value.end(), no.begin(), [](char a, char b) { return (a | 0x20) == b; })) {
            return true;
        }
    }
    return false;
}

// Whether a client configuration's text names a server or has the library look for one beyond
// the sockets: a default server, the local host's or the X display's host by network, or another
// file taken in.
bool ConfigurationNamesServer(std::string_view text)
{
    while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = Trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#' || line.front() == ';') {
            continue;
        }
        if (line.starts_with(".include")) {
            return true;
        }
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        std::string_view key = Trimmed(line.substr(0, equals));
        std::string_view value = Trimmed(line.substr(equals + 1));
        if ((key == "default-server" && !value.empty()) ||
            ((key == "auto-connect-localhost" || key == "auto-connect-display") && !SaysNo(value))) {
            return true;
        }
    }
    return false;
}

bool FileNamesServer(const fs::path& path)
{
    if (!SomethingAt(path)) {
        return false;
    }
    std::optional<std::vector<unsigned char>> text = ReadSmallFile(path.string(), kLargestConfiguration);
    return !text || ConfigurationNamesServer({reinterpret_cast<const char*>(text->data()), text->size()});
}

// The folder's entries whose names end in `ending`; false when it cannot be listed (but is there).
bool EntriesEndingIn(const fs::path& folder, std::string_view ending, std::vector<fs::path>& entries)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) {
        return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    }
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) {
            return false;
        }
        if (it->path().filename().string().ends_with(ending)) {
            entries.push_back(it->path());
        }
    }
    return true;
}

} // namespace

bool SoundServerMayAnswer(const SoundServerClues& clues)
{
    std::optional<std::string> home = clues.variable("HOME");
    if (!home || home->empty() || clues.variable("PULSE_SERVER")) {
        return true;
    }
    const fs::path user = *home;
    std::optional<std::string> configHome = clues.variable("XDG_CONFIG_HOME");
    std::vector<fs::path> pulseHomes = {user / ".pulse", user / ".config" / "pulse"};
    if (configHome && !configHome->empty()) {
        pulseHomes.push_back(fs::path(*configHome) / "pulse");
    }

    // The client configuration, each file with the folder of further files beside it.
    std::vector<fs::path> configurations = {clues.root / "etc" / "pulse" / "client.conf"};
    for (const fs::path& folder : pulseHomes) {
        configurations.push_back(folder / "client.conf");
    }
    if (std::optional<std::string> path = clues.variable("PULSE_CONFIG_PATH")) {
        configurations.push_back(fs::path(*path) / "client.conf");
    }
    if (std::optional<std::string> file = clues.variable("PULSE_CLIENTCONFIG")) {
        configurations.push_back(*file);
    }
    for (const fs::path& file : std::vector<fs::path>(configurations)) {
        if (!EntriesEndingIn(fs::path(file) += ".d", ".conf", configurations)) {
            return true;
        }
    }
    if (std::any_of(configurations.begin(), configurations.end(), FileNamesServer)) {
        return true;
    }

    // The sockets: the user's server in the runtime folder (PipeWire's stands in the same place),
    // in older sessions under a per-machine "-runtime" link in the user's folders; the system's.
    std::vector<fs::path> runtimes;
    if (std::optional<std::string> path = clues.variable("PULSE_RUNTIME_PATH")) {
        runtimes.push_back(*path);
    }
    if (std::optional<std::string> path = clues.variable("XDG_RUNTIME_DIR")) {
        runtimes.push_back(fs::path(*path) / "pulse");
    }
    for (const fs::path& folder : pulseHomes) {
        if (!EntriesEndingIn(folder, "-runtime", runtimes)) {
            return true;
        }
    }
    runtimes.push_back(clues.root / "run" / "pulse");
    runtimes.push_back(clues.root / "var" / "run" / "pulse");
    const auto listening = [](const fs::path& folder) { return SomethingAt(folder / "native"); };
    if (std::any_of(runtimes.begin(), runtimes.end(), listening)) {
        return true;
    }
    return clues.displayNamesServer();
}

SoundServerClues SoundServerClues::OfThisSession()
{
    SoundServerClues clues;
    clues.variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    clues.displayNamesServer = [] {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            return false;
        }
        // A display that cannot be reached names nothing, for the client library either.
        std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(xcb_connect(display, nullptr), xcb_disconnect);
        if (xcb_connection_has_error(x.get()) != 0) {
            return false;
        }
        const char name[] = "PULSE_SERVER";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(x.get(), xcb_intern_atom(x.get(), 1, std::strlen(name), name), nullptr), std::free);
        if (!atom) {
            return true;
        }
        if (atom->atom == XCB_ATOM_NONE) {
            return false; // no window anywhere has ever had such a property
        }
        for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(x.get())); screen.rem > 0;
             xcb_screen_next(&screen)) {
            std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
                xcb_get_property_reply(
                    x.get(), xcb_get_property(x.get(), 0, screen.data->root, atom->atom, XCB_ATOM_ANY, 0, 0), nullptr),
                std::free);
            if (!property || property->type != XCB_ATOM_NONE) {
                return true;
            }
        }
        return false;
    };
    return clues;
}

} // namespace zp
