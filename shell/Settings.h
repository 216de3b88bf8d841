// The stored settings as a typed value: defaults, clamps, and the order they are read and written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/SettingsStore.h"
#include "core/ShellState.h"

namespace zp {

inline constexpr const char* kCommonSection = "common";
// The reason the music could not play that the player was last told of, so that it is told once.
inline constexpr const char* kMusicToldKey = "musictold";

struct Settings {
    std::int32_t tongue = -1;
    std::uint8_t mode = 0;
    Difficulty difficulty;
    bool sound = true;
    bool music = true;
};

// Reads every value of the common section, falling back to the default for a missing value or
// one that is not an integer. Reading never writes.
Settings ReadSettings(const SettingsStore& store);

// Writes the values in their fixed order; false when any write failed.
bool WriteSettings(SettingsStore& store, const Settings& settings);

// A decimal integer as stored: optional minus sign and digits, nothing else, within 32 bits.
std::optional<std::int32_t> ParseStoredInteger(const std::string& text);

} // namespace zp
