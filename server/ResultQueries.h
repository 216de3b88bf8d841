// The statements both databases run, with numbered parameters ($1, $2, ...), each prepared once
// per connection and never built from what a request holds. Only the table definitions differ.
#pragma once

namespace zp::server::queries {

inline constexpr const char* kHas = "SELECT 1 FROM results WHERE day = $1 AND game = $2 AND key_hash = $3";

inline constexpr const char* kAdd =
    "INSERT INTO results (day, game, key_hash, name, score) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (day, game, key_hash) DO NOTHING RETURNING id";

// $3 the score, $4 the id of the result whose standing is asked for.
inline constexpr const char* kStanding =
    "SELECT COUNT(*), "
    "COALESCE(SUM(CASE WHEN score > $3 OR (score = $3 AND id < $4) THEN 1 ELSE 0 END), 0), "
    "COALESCE(SUM(CASE WHEN score < $3 THEN 1 ELSE 0 END), 0) "
    "FROM results WHERE day = $1 AND game = $2";

inline constexpr const char* kTop =
    "SELECT name, score FROM results WHERE day = $1 AND game = $2 ORDER BY score DESC, id ASC LIMIT $3";

inline constexpr const char* kCount = "SELECT COUNT(*) FROM results WHERE day = $1 AND game = $2";

inline constexpr const char* kSchemaVersion = "SELECT COALESCE(MAX(version), 0) FROM schema_version";

} // namespace zp::server::queries
