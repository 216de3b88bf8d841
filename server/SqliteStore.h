// The embedded store: one SQLite file, one connection shared under a lock. For one server process.
#pragma once

#include <mutex>
#include <string>

#include "server/ResultStore.h"

struct sqlite3;

namespace zp::server {

class SqliteStore : public ResultStore {
public:
    // Opens (or creates) the file and brings its schema up to date; throws std::runtime_error.
    explicit SqliteStore(const std::string& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool Has(const BoardKey& board, const std::string& keyHash) override;
    std::optional<Standing> Add(const NewResult& result) override;
    std::vector<BoardRow> Top(const BoardKey& board, int top, std::int64_t& of) override;
    bool Healthy() override;

private:
    void Migrate();

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

} // namespace zp::server
