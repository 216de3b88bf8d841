// The world board's settings, in a section of their own: the server's address (empty: the world
// board is off, the default) and the player's key, the identity the server knows a player by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/SettingsStore.h"

namespace zp {

inline constexpr const char* kWorldBoardSection = "worldboard";
inline constexpr std::size_t kMaxWorldBoardAddressLength = 200;

// "http://" or "https://", then a host and perhaps a port and a path, without spaces or controls;
// a trailing '/' dropped. None for anything else (empty text included).
std::optional<std::string> NormalWorldBoardAddress(std::string_view text);

// The stored address; empty when off or when what is stored is not an address.
std::string ReadWorldBoardAddress(const SettingsStore& store);
std::string ReadWorldBoardAddress(const SettingsEdit& edit);
// Empty text switches the world board off. False for text that is not an address (nothing
// stored then) or when the store could not write.
bool WriteWorldBoardAddress(SettingsStore& store, std::string_view text);

// The player's key, 32 lowercase hexadecimal digits (128 random bits), made once and kept. A
// stored value that is not a key is replaced by a new one. None only when a new key could not be
// stored, so that nothing is ever sent under a key that would not last.
// The key is a secret: it goes only into the body of a request to the world board.
std::optional<std::string> PlayerKey(SettingsStore& store);

} // namespace zp
