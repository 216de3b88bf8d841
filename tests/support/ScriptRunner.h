// Runs headless scripts in-process against the built program directory.
#pragma once

#include <memory>
#include <string>

#include "headless/HeadlessSession.h"

namespace zp::testing {

class ScriptRunner {
public:
    // A session on the built pictures with a store in memory (or the given store). Its pars are
    // quick ones: the tests look at what the shell does with a par; the solvers' tests and the
    // bench look at how good it is.
    explicit ScriptRunner(SettingsStore* settings = nullptr, std::string programDir = ZP_PROGRAM_DIR);

    // Runs the lines; a bad command fails the current test. Returns what dump printed.
    std::string Run(const std::string& script);

    HeadlessSession& Session() { return *session_; }
    MainForm& Form() { return session_->Form(); }
    ShellState& State() { return session_->Form().State(); }

private:
    std::unique_ptr<HeadlessSession> session_;
};

} // namespace zp::testing
