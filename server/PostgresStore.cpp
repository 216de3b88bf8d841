// libpqxx: prepared statements only, parameters passed apart from the statement's text; a lost
// connection is opened afresh at its next use.
#include "server/PostgresStore.h"

#include <pqxx/pqxx>

#include <stdexcept>

#include "server/ResultQueries.h"
#include "server/Schema.h"

namespace zp::server {
namespace {

// Any number: it only has to be the same for every server process of this program.
constexpr long kMigrationLock = 0x5A504C4F4BL; // "ZPLOK"

// Results of one board are taken one after the other, across every server process: a result's
// place counts every result accepted before it, which another transaction's uncommitted row would
// not be. The lock ends with the transaction.
constexpr const char* kLockBoard = "SELECT pg_advisory_xact_lock(hashtext($1 || '/' || $2))";

std::unique_ptr<pqxx::connection> Connect(const std::string& uri)
{
    auto connection = std::make_unique<pqxx::connection>(uri);
    connection->prepare("lock_board", kLockBoard);
    connection->prepare("has", queries::kHas);
    connection->prepare("add", queries::kAdd);
    connection->prepare("standing", queries::kStanding);
    connection->prepare("top", queries::kTop);
    connection->prepare("count", queries::kCount);
    return connection;
}

} // namespace

class PostgresStore::Lease {
public:
    explicit Lease(PostgresStore& store) : store_(store)
    {
        std::unique_lock lock(store_.mutex_);
        store_.returned_.wait(lock, [&] { return !store_.idle_.empty(); });
        connection_ = std::move(store_.idle_.back());
        store_.idle_.pop_back();
        lock.unlock();
        if (!connection_ || !connection_->is_open()) {
            try {
                connection_ = Connect(store_.uri_);
            } catch (...) {
                GiveBack(nullptr);
                throw;
            }
        }
    }
    ~Lease() { GiveBack(std::move(connection_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() { return *connection_; }

private:
    // A null connection in the pool is opened again by the next lease.
    void GiveBack(std::unique_ptr<pqxx::connection> connection)
    {
        {
            std::lock_guard lock(store_.mutex_);
            store_.idle_.push_back(std::move(connection));
        }
        store_.returned_.notify_one();
    }

    PostgresStore& store_;
    std::unique_ptr<pqxx::connection> connection_;
};

PostgresStore::PostgresStore(const std::string& uri, int connections) : uri_(uri)
{
    try {
        {
            pqxx::connection first(uri);
            Migrate(first);
        }
        for (int i = 0; i < connections; ++i) {
            idle_.push_back(Connect(uri));
        }
    } catch (const pqxx::failure& e) {
        throw std::runtime_error(std::string("PostgreSQL: ") + e.what());
    }
}

PostgresStore::~PostgresStore() = default;

void PostgresStore::Migrate(pqxx::connection& connection)
{
    pqxx::work work(connection);
    // Two processes starting at once: the second waits here and then finds the schema current.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    work.exec(kCreateSchemaVersion);
    std::int64_t taken = work.exec1(queries::kSchemaVersion)[0].as<std::int64_t>();
    if (taken > std::int64_t(kPostgresSteps.size())) {
        throw std::runtime_error("the database's schema (version " + std::to_string(taken) +
                                 ") is newer than this server's");
    }
    for (std::size_t step = std::size_t(taken); step < kPostgresSteps.size(); ++step) {
        for (const char* sql : kPostgresSteps[step]) {
            work.exec(sql);
        }
        work.exec_params("INSERT INTO schema_version (version) VALUES ($1)", std::int64_t(step + 1));
    }
    work.commit();
}

bool PostgresStore::Has(const BoardKey& board, const std::string& keyHash)
{
    Lease connection(*this);
    pqxx::nontransaction work(*connection);
    return !work.exec_prepared("has", board.day, board.game, keyHash).empty();
}

std::optional<Standing> PostgresStore::Add(const NewResult& result)
{
    Lease connection(*this);
    pqxx::work work(*connection);
    work.exec_prepared("lock_board", result.board.day, result.board.game);
    pqxx::result added = work.exec_prepared("add", result.board.day, result.board.game, result.keyHash, result.name,
                                            result.score);
    if (added.empty()) {
        return std::nullopt;
    }
    std::int64_t id = added[0][0].as<std::int64_t>();
    pqxx::row standing = work.exec_prepared1("standing", result.board.day, result.board.game, result.score, id);
    work.commit();
    return Standing{standing[1].as<std::int64_t>() + 1, standing[0].as<std::int64_t>(), standing[2].as<std::int64_t>()};
}

std::vector<BoardRow> PostgresStore::Top(const BoardKey& board, int top, std::int64_t& of)
{
    Lease connection(*this);
    pqxx::read_transaction work(*connection);
    of = work.exec_prepared1("count", board.day, board.game)[0].as<std::int64_t>();
    std::vector<BoardRow> rows;
    for (const pqxx::row& row : work.exec_prepared("top", board.day, board.game, top)) {
        rows.push_back({std::int64_t(rows.size()) + 1, row[0].as<std::string>(), row[1].as<std::int32_t>()});
    }
    return rows;
}

bool PostgresStore::Healthy()
{
    try {
        Lease connection(*this);
        pqxx::nontransaction work(*connection);
        work.exec("SELECT 1");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace zp::server
