// The window that shows where a daily result stands on the world board: the place, and the day's
// best with the player's own row marked, as every window shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/WorldBoardClient.h"

namespace zp {

struct WorldBoardPlaceRow {
    std::string rank; // "12th" / "12."
    std::string name;
    std::string score;
    bool yours = false;
};

struct WorldBoardPlaceView {
    std::string title;   // "World board"
    std::string heading; // "DROM daily 2026-12-14"
    std::string place;   // "You are 12th of 340 today, better than 96 %."
    std::string rankHeading, nameHeading, scoreHeading;
    std::vector<WorldBoardPlaceRow> rows = {}; // the day's best, best first
    std::string yoursName;                // how a screen reader names the player's row
    std::string noRows;                   // shown instead of the table when it could not be read, else empty
    std::string ok;
};

// The day's best that the window shows beside a place.
inline constexpr int kWorldBoardTopRows = 10;

// The view of a ranked report; `rows` none when the day's best could not be read. The player's
// row is the one at their rank under the name the result was sent with.
WorldBoardPlaceView MakeWorldBoardPlaceView(const WorldBoardReport& report,
                                            const std::optional<std::vector<WorldBoardRow>>& rows, CalendarDay today,
                                            std::int32_t language);

} // namespace zp
