// The zoom factor's rules, the same for every front end.
#include "shell/Zoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/Settings.h"

namespace zp {

int ReadZoom(const SettingsStore& store)
{
    std::optional<std::string> text = store.Read(kCommonSection, kZoomValue);
    std::optional<std::int32_t> zoom = text ? ParseStoredInteger(*text) : std::nullopt;
    // Missing or unparsable text gives 1; a stored 0 becomes 1 and a stored 20 becomes 8.
    return zoom ? std::clamp(*zoom, 1, kMaxZoom) : 1;
}

bool WriteZoom(SettingsStore& store, int zoom) { return store.Write(kCommonSection, kZoomValue, std::to_string(zoom)); }

int FittingZoom(int width, int height, int roomWidth, int roomHeight)
{
    if (width <= 0 || height <= 0) {
        return 1;
    }
    // Whole division rounds down: 400 by 300 in a room of 1300 by 1000 gives min(3, 3) = 3.
    return std::clamp(std::min(roomWidth / width, roomHeight / height), 1, kMaxZoom);
}

int NearestZoom(int width, int height, int current, int draggedWidth, int draggedHeight, int fitting)
{
    if (width <= 0 || height <= 0) {
        return 1;
    }
    double across = double(draggedWidth) / width;
    double down = double(draggedHeight) / height;
    // The axis whose ratio differs more from current wins: from 2x at 100 by 100, a drag to 310 by
    // 205 gives 3.1 across against 2.05 down, so 3.
    double ratio = std::abs(across - current) >= std::abs(down - current) ? across : down;
    // max keeps the upper bound at least 1 when fitting is 0 or below.
    return std::clamp(int(std::lround(ratio)), 1, std::max(1, fitting));
}

} // namespace zp
