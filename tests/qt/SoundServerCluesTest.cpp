// Whether a sound server may answer, told before its library is loaded: every place where a server
// can be named or listen is seen, and a session with none loads nothing at the first sound.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "frontends/qt/AudioOutput.h"
#include "frontends/qt/SoundServerClues.h"
#include "shell/SoundMixer.h"
#include "tests/support/ScratchFolder.h"

namespace zp {
namespace {

namespace fs = std::filesystem;

// A session in a scratch folder: its home, its runtime folder and the system's folders, with no
// server anywhere until a case puts one there.
struct ScratchSession {
    // The lookup reads variables_ instead of the process environment and captures this, so the
    // clues work only while the session lives.
    SoundServerClues Clues(bool displayNamesServer = false) const
    {
        SoundServerClues clues;
        clues.variable = [this](const char* name) -> std::optional<std::string> {
            auto it = variables_.find(name);
            return it != variables_.end() ? std::optional<std::string>(it->second) : std::nullopt;
        };
        // System paths such as etc/pulse and var/run/pulse are looked up under the scratch
        // folder's "system".
        clues.root = folder_.Path() / "system";
        clues.displayNamesServer = [displayNamesServer] { return displayNamesServer; };
        return clues;
    }

    // Missing parent folders are created. The path is returned so that a case can name the file in
    // a variable.
    fs::path Put(const std::string& relative, const std::string& text = "") const
    {
        fs::path path = folder_.Path() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }

    void Link(const std::string& relative, const fs::path& target) const
    {
        fs::path path = folder_.Path() / relative;
        fs::create_directories(path.parent_path());
        // The target need not exist, so the link may lead nowhere.
        fs::create_symlink(target, path);
    }

    // A listening socket, as a server leaves it.
    void Listen(const std::string& relative) const
    {
        fs::path path = folder_.Path() / relative;
        fs::create_directories(path.parent_path());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must fit sun_path with its terminating zero, hence strictly less. A failed
        // ASSERT here returns only from Listen.
        ASSERT_LT(path.string().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        int s = socket(AF_UNIX, SOCK_STREAM, 0);
        // bind creates the socket file. Closing the descriptor leaves that file on disk, which is
        // all the clues can see.
        ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(s);
    }

    // It is declared before variables_, so it is built first; the initialiser of variables_ needs
    // its path.
    testing::ScratchFolder folder_{"zp-clues"};
    std::map<std::string, std::string> variables_ = {
        {"HOME", (folder_.Path() / "home").string()}, {"XDG_RUNTIME_DIR", (folder_.Path() / "run").string()}};
};

TEST(SoundServerClues, EachPlaceThatCanNameOrHoldAServerIsSeen)
{
    // Each of these lines is either a comment or autospawn = no. None names a server, so this text
    // alone must not count as an answer.
    const std::string defaults = "; default-server =\n# auto-connect-localhost = yes\nautospawn = no\n";
    const struct {
        const char* what;
        std::function<void(ScratchSession&)> setUp;
        bool mayAnswer;
    } cases[] = {
        {"nothing anywhere", [](auto&) {}, false},
        {"the system's configuration with only comments",
         [&](auto& t) { t.Put("system/etc/pulse/client.conf", defaults); }, false},
        {"a network server switched off",
         [](auto& t) { t.Put("home/.config/pulse/client.conf", "auto-connect-localhost = no\n"); }, false},
        {"a file beside the configuration that leads nowhere",
         [](auto& t) { t.Link("system/etc/pulse/client.conf.d/01-autospawn.conf", "/nowhere/autospawn.conf"); }, false},
        {"a runtime folder without a socket", [](auto& t) { t.Put("run/pulse/pid", "1"); }, false},
        {"an older session's runtime link without a socket",
         [](auto& t) { t.Put("home/.config/pulse/0a1b-runtime/pid"); }, false},
        {"the server in the environment", [](auto& t) { t.variables_["PULSE_SERVER"] = "tcp:elsewhere"; }, true},
        {"the user's server (or PipeWire's)", [](auto& t) { t.Listen("run/pulse/native"); }, true},
        {"a runtime path of its own",
         [](auto& t) {
             // The runtime path replaces the runtime folder, and its socket lies at own/native.
             t.variables_["PULSE_RUNTIME_PATH"] = (t.folder_.Path() / "own").string();
             t.Listen("own/native");
         },
         true},
        {"an older session's server", [](auto& t) { t.Listen("home/.pulse/0a1b-runtime/native"); }, true},
        {"the system's server", [](auto& t) { t.Listen("system/var/run/pulse/native"); }, true},
        {"a default server in the system's configuration",
         [&](auto& t) { t.Put("system/etc/pulse/client.conf", defaults + "  default-server = tcp:box\n"); }, true},
        {"a default server in a file beside it",
         [](auto& t) { t.Put("system/etc/pulse/client.conf.d/50-box.conf", "default-server=unix:/srv/pa\n"); }, true},
        {"the user's configuration asks for the local host",
         [](auto& t) { t.Put("home/.config/pulse/client.conf", "auto-connect-localhost = yes\n"); }, true},
        {"a configuration of the environment's choice",
         [](auto& t) { t.variables_["PULSE_CLIENTCONFIG"] = t.Put("own.conf", "default-server = box\n").string(); },
         true},
        {"a configuration that takes in another file",
         [](auto& t) { t.Put("home/.pulse/client.conf", ".include /etc/other.conf\n"); }, true},
        {"a configuration too large to read",
         [](auto& t) { t.Put("home/.pulse/client.conf", std::string(2 << 20, '#')); }, true},
        {"no home to look in", [](auto& t) { t.variables_.erase("HOME"); }, true},
    };
    // Each case gets a new session, so nothing one case puts in place is seen by the next.
    for (const auto& c : cases) {
        ScratchSession session;
        c.setUp(session);
        EXPECT_EQ(SoundServerMayAnswer(session.Clues()), c.mayAnswer) << c.what;
    }
    // The session here is otherwise empty, so only the display's clue can make the answer true.
    EXPECT_TRUE(SoundServerMayAnswer(ScratchSession().Clues(true))) << "the X display names a server";
}

TEST(SoundServerClues, WithNoServerAnywhereTheFirstSoundLoadsNoLibrary)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a process of its own, with nothing loaded yet
    ScratchSession session;
    // The child exits with 0 only when no output is available and no mapping in its
    // /proc/self/maps contains "libpulse".
    EXPECT_EXIT(
        {
            SoundMixer mixer;
            AudioOutput output(mixer, session.Clues());
            output.Wake();
            bool available = output.Available();
            output.Stop();
            std::ifstream maps("/proc/self/maps");
            std::string mapped((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
            std::exit(!available && mapped.find("libpulse") == std::string::npos ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace zp
