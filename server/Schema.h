// The schema, one numbered step at a time: a database records the steps it has taken in
// schema_version, and the server takes the missing ones at start-up, all in one transaction.
#pragma once

#include <vector>

namespace zp::server {

inline constexpr const char* kCreateSchemaVersion =
    "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)";

// Step n (from 1) is element n - 1; the ids number the results in the order they were accepted,
// which breaks ties.
inline const std::vector<std::vector<const char*>> kSqliteSteps = {
    {
        "CREATE TABLE results ("
        " id INTEGER PRIMARY KEY,"
        " day TEXT NOT NULL CHECK (length(day) = 10),"
        " game TEXT NOT NULL,"
        " key_hash TEXT NOT NULL CHECK (length(key_hash) = 64),"
        " name TEXT NOT NULL,"
        " score INTEGER NOT NULL,"
        " accepted_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,"
        " UNIQUE (day, game, key_hash))",
        "CREATE INDEX results_by_rank ON results (day, game, score DESC, id)",
    },
};

inline const std::vector<std::vector<const char*>> kPostgresSteps = {
    {
        "CREATE TABLE results ("
        " id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
        " day TEXT NOT NULL CHECK (length(day) = 10),"
        " game TEXT NOT NULL,"
        " key_hash TEXT NOT NULL CHECK (length(key_hash) = 64),"
        " name TEXT NOT NULL,"
        " score INTEGER NOT NULL,"
        " accepted_at TIMESTAMPTZ NOT NULL DEFAULT now(),"
        " UNIQUE (day, game, key_hash))",
        "CREATE INDEX results_by_rank ON results (day, game, score DESC, id)",
    },
};

} // namespace zp::server
