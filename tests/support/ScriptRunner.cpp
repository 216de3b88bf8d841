// Line-by-line script execution with test failures for bad commands.
#include "tests/support/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zp::testing {

// `settings` and `programDir` go to the session unchanged; its pars come from a ThreadParSource
// that does only QuickPar work.
ScriptRunner::ScriptRunner(SettingsStore* settings, std::string programDir)
    : session_(std::make_unique<HeadlessSession>(
          std::move(programDir), settings, std::make_unique<ThreadParSource>(nullptr, SolveWork::QuickPar)))
{
}

std::string ScriptRunner::Run(const std::string& script)
{
    std::istringstream lines(script);
    std::string line;
    std::string out;
    // All lines write into one `out`, so the result gathers the dump output of the whole script; a
    // failing line is a non-fatal expectation and the lines after it still run.
    while (std::getline(lines, line)) {
        std::optional<std::string> error = session_->Run(line, out);
        EXPECT_FALSE(error) << "line \"" << line << "\": " << error.value_or("");
    }
    return out;
}

} // namespace zp::testing
