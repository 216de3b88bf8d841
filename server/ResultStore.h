// Where the accepted results are kept and ranked: SQLite in one file, or PostgreSQL shared by
// several server processes. Both keep the same schema and rank the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zp::server {

// One board: a day (YYYY-MM-DD) and a game (its name, e.g. DROM).
struct BoardKey {
    std::string day;
    std::string game;
};

struct NewResult {
    BoardKey board;
    std::string keyHash; // hex SHA-256 of the player's key
    std::string name;    // UTF-8, already held to the name field's rules
    std::int32_t score = 0;
};

// Where a stored result stands on its board. Higher scores rank first; of equal scores the
// earlier accepted one does.
struct Standing {
    std::int64_t rank = 0;  // 1 for the first place
    std::int64_t of = 0;    // results on the board, this one included
    std::int64_t lower = 0; // others with a lower score
};

struct BoardRow {
    std::int64_t rank = 0;
    std::string name;
    std::int32_t score = 0;
};

class ResultStore {
public:
    virtual ~ResultStore() = default;
    // Whether this key has a result on the board already.
    virtual bool Has(const BoardKey& board, const std::string& keyHash) = 0;
    // Stores the result and says where it stands; none when the key has a result there already
    // (another request may have stored it meanwhile).
    virtual std::optional<Standing> Add(const NewResult& result) = 0;
    // The board's first `top` rows, and how many results it holds.
    virtual std::vector<BoardRow> Top(const BoardKey& board, int top, std::int64_t& of) = 0;
    // The database answers.
    virtual bool Healthy() = 0;
};

// "sqlite:PATH" or "postgresql://..." (or "postgres://...", with up to `connections` connections);
// throws std::runtime_error with a message for anything else or a database that cannot be opened
// or migrated.
std::unique_ptr<ResultStore> OpenResultStore(const std::string& url, int connections);

// The percentage of the others that scored lower, rounded down; 0 while there are no others.
int BetterThanPercent(const Standing& standing);

} // namespace zp::server
