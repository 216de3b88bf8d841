// zinkyplok-soak: the long soak, EVENTS lines for one SEED (or one run per seed from SEED on).
// With --script it prints the lines of one seed's run instead, for the headless driver.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/soak/Soak.h"

namespace {

// The directory of the running executable, read from the Linux /proc link, with a trailing slash.
// If the link cannot be read the path is empty and the result is just "/".
std::string ProgramDir()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path().string() + "/";
}

// The script of one run, every invariant checked on the way; a failing run prints nothing.
int PrintScript(std::size_t events, std::uint64_t seed, const std::string& dir)
{
    // A failing run prints only to stderr, naming the long-soak command that reproduces it, and
    // returns 1. The script goes to stdout only when every invariant held.
    zp::soak::RunResult result = zp::soak::RunSoak(seed, events, dir);
    if (result.failure) {
        std::fprintf(stderr, "zinkyplok-soak: seed %llu fails (%s); run zinkyplok-soak %zu %llu\n",
                     static_cast<unsigned long long>(seed), result.failure->invariant.c_str(), events,
                     static_cast<unsigned long long>(seed));
        return 1;
    }
    for (const std::string& line : result.script) {
        std::puts(line.c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The script form needs exactly three arguments; strtoull gives 0 for text that is not a
    // number.
    if (argc == 4 && std::string(argv[1]) == "--script") {
        return PrintScript(std::strtoull(argv[2], nullptr, 10), std::strtoull(argv[3], nullptr, 10), ProgramDir());
    }
    if (argc > 4) {
        std::fprintf(stderr, "usage: zinkyplok-soak [EVENTS [SEED [RUNS]]]\n"
                             "       zinkyplok-soak --script EVENTS SEED\n");
        return 2;
    }
    // Defaults are a million events, seed 1 and one run.
    std::size_t events = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
    std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::uint64_t runs = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    std::string dir = ProgramDir();

    zp::soak::Tally total;
    // The seed advances with each run, so "EVENTS 5 3" runs seeds 5, 6 and 7.
    for (std::uint64_t run = 0; run < runs; ++run, ++seed) {
        zp::soak::RunResult result = zp::soak::RunSoak(seed, events, dir);
        total += result.tally;
        // The first failing seed ends the program. Its script is shrunk for up to 20 minutes, and
        // the report goes to stdout and to a file named after the seed; later seeds are not run.
        if (result.failure) {
            bool finished = false;
            std::vector<std::string> script =
                zp::soak::ShortestFailing(result.script, *result.failure, dir, std::chrono::minutes(20), &finished);
            std::string report = zp::soak::Report(seed, *result.failure, script);
            std::fputs(report.c_str(), stdout);
            if (!finished) {
                std::puts("soak: (shrinking ran out of time; a shorter script may exist)");
            }
            std::string file = "soak-failure-" + std::to_string(seed) + ".txt";
            std::ofstream(file) << report;
            std::printf("soak: written to %s\n", file.c_str());
            return 1;
        }
        std::printf("soak: seed %llu: %zu events, every invariant held\n", static_cast<unsigned long long>(seed),
                    result.tally.events);
    }
    // Totals cover only the runs that passed, since a failure returns first; boardsFinished is
    // indexed KAVUL, DROM, QUARN, LOPRA.
    std::printf("soak: %zu events in all; boards finished KAVUL %zu, DROM %zu, QUARN %zu, LOPRA %zu; "
                "%zu high scores stored, %zu right-button Mixes, %zu undos, %zu game switches, %zu dialogs\n",
                total.events, total.boardsFinished[0], total.boardsFinished[1], total.boardsFinished[2],
                total.boardsFinished[3], total.highscoresStored, total.rightMixes, total.undos, total.gameSwitches,
                total.dialogs);
    return 0;
}
