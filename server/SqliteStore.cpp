// SQLite: write-ahead log, a busy timeout, and every statement prepared with bound parameters.
#include "server/SqliteStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/ResultQueries.h"
#include "server/Schema.h"

namespace zp::server {
namespace {

// A prepared statement, finalised when it goes; parameters are bound by their $N names, the same
// names PostgreSQL numbers.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db)
    {
        // A failed prepare throws with the connection's message, and the destructor does not run
        // for an object whose constructor threw.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int n, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the string may be destroyed
        // before the statement steps.
        Check(sqlite3_bind_text(stmt_, Index(n), text.c_str(), int(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int n, std::int64_t value)
    {
        Check(sqlite3_bind_int64(stmt_, Index(n), value));
        return *this;
    }
    // True while there is a row.
    bool Step()
    {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        // SQLITE_DONE means the statement ran to its end and counts as success; any other code
        // throws.
        Check(rc == SQLITE_DONE ? SQLITE_OK : rc);
        return false;
    }
    std::int64_t Integer(int column) { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column)
    {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        // A NULL column comes back as an empty string; the byte count is read after
        // sqlite3_column_text, so it matches the text returned.
        return text ? std::string(reinterpret_cast<const char*>(text), std::size_t(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }

private:
    int Index(int n)
    {
        // The parameter is looked up by its name, so n = 1 finds $1 wherever the SQL uses it; 0
        // means the SQL has no such parameter.
        int index = sqlite3_bind_parameter_index(stmt_, ("$" + std::to_string(n)).c_str());
        if (index == 0) {
            throw std::logic_error("no parameter $" + std::to_string(n));
        }
        return index;
    }
    void Check(int rc)
    {
        if (rc != SQLITE_OK) {
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
        }
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

void Execute(sqlite3* db, const char* sql)
{
    Statement statement(db, sql);
    while (statement.Step()) {
    }
}

} // namespace

SqliteStore::SqliteStore(const std::string& path)
{
    // NOMUTEX turns off SQLite's own locking of the connection; each query method takes mutex_
    // instead.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // On failure SQLite may still hand back a handle that holds the message and must be
        // closed; a null handle means none could be allocated.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
    try {
        // When another connection holds a lock on the file, a statement waits up to 5000 ms before
        // it fails as busy.
        sqlite3_busy_timeout(db_, 5000);
        Execute(db_, "PRAGMA journal_mode = WAL");
        Execute(db_, "PRAGMA synchronous = NORMAL");
        Migrate();
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

void SqliteStore::Migrate()
{
    // IMMEDIATE takes the write lock before the version is read, so two servers starting on one
    // file cannot both take the same step.
    Execute(db_, "BEGIN IMMEDIATE");
    try {
        Execute(db_, kCreateSchemaVersion);
        Statement version(db_, queries::kSchemaVersion);
        version.Step();
        std::int64_t taken = version.Integer(0);
        // A file migrated by a server that knows more steps is refused rather than used with an
        // unknown schema.
        if (taken > std::int64_t(kSqliteSteps.size())) {
            throw std::runtime_error("the database's schema (version " + std::to_string(taken) +
                                     ") is newer than this server's");
        }
        // On a new file taken is 0, so step 0 runs and records version 1; when taken equals the
        // step count, nothing runs.
        for (std::size_t step = std::size_t(taken); step < kSqliteSteps.size(); ++step) {
            for (const char* sql : kSqliteSteps[step]) {
                Execute(db_, sql);
            }
            Statement record(db_, "INSERT INTO schema_version (version) VALUES ($1)");
            record.Bind(1, std::int64_t(step + 1)).Step();
        }
        Execute(db_, "COMMIT");
    } catch (...) {
        // Any failure undoes every step taken at this start-up, so the file keeps its old version.
        Execute(db_, "ROLLBACK");
        throw;
    }
}

bool SqliteStore::Has(const BoardKey& board, const std::string& keyHash)
{
    std::lock_guard lock(mutex_);
    Statement has(db_, queries::kHas);
    return has.Bind(1, board.day).Bind(2, board.game).Bind(3, keyHash).Step();
}

std::optional<Standing> SqliteStore::Add(const NewResult& result)
{
    std::lock_guard lock(mutex_);
    Statement add(db_, queries::kAdd);
    add.Bind(1, result.board.day).Bind(2, result.board.game).Bind(3, result.keyHash).Bind(4, result.name);
    add.Bind(5, std::int64_t(result.score));
    // No row means ON CONFLICT skipped the insert because the key already has a result on this
    // board.
    if (!add.Step()) {
        return std::nullopt;
    }
    std::int64_t id = add.Integer(0);
    // Steps past the single RETURNING row so that the insert runs to its end before the standing
    // query reads the table.
    add.Step(); // finishes the insert
    Statement standing(db_, queries::kStanding);
    standing.Bind(1, result.board.day).Bind(2, result.board.game).Bind(3, std::int64_t(result.score)).Bind(4, id);
    standing.Step();
    // With 90, 80, an earlier 70, then this 70 and a 50 on the board, column 1 counts 3 ahead
    // (rank 4), column 0 is 5 and column 2 is 1.
    return Standing{standing.Integer(1) + 1, standing.Integer(0), standing.Integer(2)};
}

std::vector<BoardRow> SqliteStore::Top(const BoardKey& board, int top, std::int64_t& of)
{
    std::lock_guard lock(mutex_);
    Statement count(db_, queries::kCount);
    count.Bind(1, board.day).Bind(2, board.game).Step();
    of = count.Integer(0);
    Statement rows(db_, queries::kTop);
    rows.Bind(1, board.day).Bind(2, board.game).Bind(3, std::int64_t(top));
    std::vector<BoardRow> result;
    while (rows.Step()) {
        // Rows arrive in rank order, so the rank is the position; equal scores still get distinct
        // ranks, ordered by id.
        result.push_back({std::int64_t(result.size()) + 1, rows.Text(0), std::int32_t(rows.Integer(1))});
    }
    return result;
}

bool SqliteStore::Healthy()
{
    std::lock_guard lock(mutex_);
    // A failed prepare or step makes this return false instead of throwing to the caller.
    try {
        Statement ping(db_, "SELECT 1");
        return ping.Step();
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace zp::server
