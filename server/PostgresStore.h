// PostgreSQL, for several server processes sharing one database: a few connections per process,
// each with every statement prepared once.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pqxx/connection>

#include "server/ResultStore.h"

namespace zp::server {

class PostgresStore : public ResultStore {
public:
    // Connects `connections` times to the database of the connection URI and brings its schema
    // up to date; throws std::runtime_error.
    PostgresStore(const std::string& uri, int connections);
    ~PostgresStore() override;

    bool Has(const BoardKey& board, const std::string& keyHash) override;
    std::optional<Standing> Add(const NewResult& result) override;
    std::vector<BoardRow> Top(const BoardKey& board, int top, std::int64_t& of) override;
    bool Healthy() override;

private:
    // A connection taken from the pool for one request, given back when it goes.
    class Lease;
    void Migrate(pqxx::connection& connection);

    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
    std::string uri_;
};

} // namespace zp::server
