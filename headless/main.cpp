// zinkyplok-headless: the program without a window, driven by a script on standard input.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "headless/HeadlessSession.h"
#include "settings/IniSettingsStore.h"

namespace {

int Usage()
{
    // Exit status 2 marks a bad command line, apart from 1 for a failing script line, 3 for a
    // failed start-up and 0 when input runs out.
    std::fprintf(stderr, "usage: zinkyplok-headless [--dir DIR] [--settings FILE] [--quick-pars] < script\n");
    return 2;
}

std::string ExecutableDir(const char* argv0)
{
    std::error_code error;
    // Where this link cannot be read, argv0 made absolute against the working directory is used
    // instead.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        self = std::filesystem::absolute(argv0, error);
    }
    return self.parent_path().string();
}

} // namespace

int main(int argc, char** argv)
{
    std::string dir;
    std::unique_ptr<zp::IniSettingsStore> store;
    bool quickPars = false;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--quick-pars") {
            quickPars = true;
        } else if ((option == "--dir" || option == "--settings") && i + 1 < argc) {
            std::string value = argv[++i];
            if (option == "--dir") {
                dir = value;
            } else {
                store = std::make_unique<zp::IniSettingsStore>(value);
            }
        } else {
            return Usage();
        }
    }
    if (dir.empty()) {
        dir = ExecutableDir(argv[0]);
    }
    // The session expects the directory to end in a separator, and parent_path gives it without
    // one.
    if (dir.back() != '/') {
        dir += '/';
    }

    // A script at normal priority: it waits for its pars, and a busy machine would starve an idle worker.
    zp::HeadlessSession session(dir, store.get(),
                                std::make_unique<zp::ThreadParSource>(nullptr,
                                                                      quickPars ? zp::SolveWork::QuickPar : zp::SolveWork::Par));
    std::string line;
    std::string out;
    for (long number = 1; std::getline(std::cin, line); ++number) {
        // Cleared for each line, so only what this line produced is printed, even when the line
        // fails.
        out.clear();
        std::optional<std::string> error = session.Run(line, out);
        std::fputs(out.c_str(), stdout);
        if (error) {
            std::fprintf(stderr, "zinkyplok-headless: line %ld: %s\n", number, error->c_str());
            return 1;
        }
        // Run returns no error text for a failed start-up, so it is checked after every line.
        if (session.StartupFailed()) {
            std::fprintf(stderr, "zinkyplok-headless: line %ld: start-up failed: the game's picture cannot be read\n",
                         number);
            return 3;
        }
    }
    return 0;
}
