/*
 * Gives a dragged frame exactly the snapped size, keeping the sides opposite the dragged edges
 * fixed.
 */
#include "frontends/win32/SnappedFrame.h"

namespace zp {

RECT SnappedFrame(RECT dragged, int edge, SIZE size)
{
    // A pure side drag moves the bottom edge, and a pure top or bottom drag moves the right edge.
    bool left = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
    bool top = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
    if (left) {
        dragged.left = dragged.right - size.cx;
    } else {
        dragged.right = dragged.left + size.cx;
    }
    if (top) {
        dragged.top = dragged.bottom - size.cy;
    } else {
        dragged.bottom = dragged.top + size.cy;
    }
    return dragged;
}

} // namespace zp
