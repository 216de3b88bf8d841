// The window's zoom: its whole layout shown at 1x, 2x, 3x..., remembered in the settings. Whole
// factors only, so every picture pixel becomes a square block of screen pixels.
#pragma once

#include "core/SettingsStore.h"

namespace zp {

inline constexpr const char* kZoomValue = "zoom"; // in the common section
inline constexpr int kMaxZoom = 8;

// The stored factor, 1 when missing or damaged, within 1..kMaxZoom.
int ReadZoom(const SettingsStore& store);
bool WriteZoom(SettingsStore& store, int zoom);

// The largest factor at which a window of width x height (its frame included) fits into the
// room, at least 1.
int FittingZoom(int width, int height, int roomWidth, int roomHeight);

// The whole factor nearest to the size the player dragged the window to from the factor
// `current`, within 1..fitting: the edge that moved most decides.
int NearestZoom(int width, int height, int current, int draggedWidth, int draggedHeight, int fitting);

} // namespace zp
