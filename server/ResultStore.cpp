// Which store a database address means, and the percentage both of them report.
#include "server/ResultStore.h"

#include <stdexcept>

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace zp::server {

std::unique_ptr<ResultStore> OpenResultStore(const std::string& url, int connections)
{
    if (url.starts_with("sqlite:") && url.size() > 7) {
        return std::make_unique<SqliteStore>(url.substr(7));
    }
    if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
        return std::make_unique<PostgresStore>(url, connections);
    }
    throw std::runtime_error("--db takes sqlite:PATH or postgresql://...");
}

int BetterThanPercent(const Standing& standing)
{
    std::int64_t others = standing.of - 1;
    return others > 0 ? int(100 * standing.lower / others) : 0;
}

} // namespace zp::server
