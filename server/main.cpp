// zinkyplok-server: the world board of the daily boards. Serves until SIGTERM or SIGINT.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <thread>

#include "server/ServerOptions.h"

namespace {

// Per server process: several processes share one PostgreSQL, whose connections are few.
constexpr int kMaxDatabaseConnections = 8;

std::string ExecutableDir()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : self.parent_path().string() + '/';
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zp::server;
    std::variant<ServerOptions, std::string> parsed = ParseServerOptions({argv + 1, argv + argc});
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "zinkyplok-server: %s\n%s", problem->c_str(), kServerUsage);
        return 2;
    }
    ServerOptions& options = std::get<ServerOptions>(parsed);
    // Every replay builds a program's worth of pictures and drops them again: keep freed memory
    // in the heap for the next one instead of handing it back and faulting it in afresh.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    if (options.board.programDir.empty()) {
        options.board.programDir = ExecutableDir();
    }
    if (options.today) {
        const std::int64_t fixed = options.today->number * 86400;
        options.board.unixNow = [fixed] { return fixed; };
    }

    // The signals are waited for by this thread alone; every thread started later inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<ResultStore> store;
    try {
        store = OpenResultStore(options.db, std::min(options.board.threads, kMaxDatabaseConnections));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zinkyplok-server: %s\n", e.what());
        return 1;
    }
    WorldBoard board(*store, options.board);
    if (board.Bind(options.host, options.port) < 0) {
        std::fprintf(stderr, "zinkyplok-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    std::fprintf(stderr, "zinkyplok-server: listening on %s:%d\n", options.host.c_str(), options.port);
    std::thread serving([&] { board.Serve(); });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    board.Stop();
    serving.join();
    return 0;
}
