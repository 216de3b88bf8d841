// Where a window's frame goes when an edge dragged by the player snaps to a whole zoom.
#pragma once

#include <windows.h>

namespace zp {

// The frame `dragged` (screen pixels) made `size` large: the edges being dragged (`edge`, one of
// WMSZ_*) move, the opposite ones stay where they are.
RECT SnappedFrame(RECT dragged, int edge, SIZE size);

} // namespace zp
