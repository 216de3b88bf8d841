// One run of the program without a window, driven one script command at a time. The
// zinkyplok-headless driver reads its commands from standard input; tests call Run directly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/SettingsStore.h"
#include "headless/HeadlessFrontend.h"
#include "shell/MainForm.h"
#include "shell/WorldBoardClient.h"

namespace zp {

class HeadlessSession {
public:
    // programDir ends in a path separator; settings may be null for an empty store in memory;
    // pars null for the program's own par thread (at the priority of any thread: a script waits
    // for its pars, and a busy machine would hold an idle one back for long).
    HeadlessSession(std::string programDir, SettingsStore* settings, std::unique_ptr<ParSource> pars = nullptr);

    // Runs one line. Returns an error text for a bad command; output of a dump goes to out.
    std::optional<std::string> Run(std::string_view line, std::string& out);

    // The state as one JSON line, and the log since the last dump cleared.
    std::string Dump();

    bool Started() const { return started_; }
    // The program has ended: closed, or its start-up failed. Later lines do nothing.
    bool Ended() const { return ended_; }
    bool StartupFailed() const { return startupFailed_; }
    MainForm& Form() { return form_; }
    // Where the form sends the waiting results as a window does (at the start, after a daily board,
    // when switched on) and where `send` posts them; without one (the driver's default) no network
    // answers and the form sends nothing. The transport outlives the session.
    void SetWorldBoardTransport(WorldBoardTransport* transport)
    {
        transport_ = transport;
        form_.SetWorldBoardTransport(transport);
    }
    HeadlessFrontend& Frontend() { return frontend_; }

private:
    std::optional<std::string> Start(std::optional<std::uint32_t> seed);
    std::optional<std::string> Answer(std::string_view rest);
    std::string SendWorldBoard();

    MemorySettingsStore memoryStore_;
    SettingsStore& store_;
    WorldBoardTransport* transport_ = nullptr;
    HeadlessFrontend frontend_;
    MainForm form_;
    bool started_ = false;
    bool ended_ = false;
    bool startupFailed_ = false;
};

} // namespace zp
