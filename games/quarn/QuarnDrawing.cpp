// QUARN's drawing: the play area, the framed board, the cells composed through the scratch bitmap,
// the palette and the flash.
#include "games/quarn/Quarn.h"

namespace zp {

using namespace quarn;

namespace {

// Passes the Points through to CopyRect; plain copying (SrcCopy) unless another raster operation
// is given.
void CopyFrom(Bitmap& dst, Point at, int w, int h, const Bitmap& src, Point from, RasterOp op = RasterOp::SrcCopy)
{
    CopyRect(dst, at.x, at.y, w, h, src, from.x, from.y, op);
}

} // namespace

void Quarn::Paint()
{
    const int n = Side();
    const int left = BoardLeft(n);
    const int top = BoardTop(n);
    const int extent = BoardExtent(n);
    const Bitmap& picture = state_.GamePicture;
    Bitmap& box = state_.box;

    // The whole play-area background goes down first; the board background and frames are then
    // laid over it at the size's position.
    CopyFrom(box, {0, 0}, kPlayWidth, kPlayHeight, picture, {0, 0});
    CopyFrom(box, {left, top}, extent, extent, picture, BoardBackgroundSource(n));
    CopyFrom(box, {left - kFrameWidth, top}, kFrameWidth, extent, picture, LeftFrameSource(n));
    CopyFrom(box, {left + extent, top}, kFrameWidth, extent, picture, RightFrameSource(n));
    // The top and bottom pieces are 10 pixels wider than the board, so they also cover the four
    // corners left by the side pieces.
    CopyFrom(box, {left - kFrameWidth, top - kFrameWidth}, extent + 2 * kFrameWidth, kFrameWidth, picture,
             TopFrameSource(n));
    CopyFrom(box, {left - kFrameWidth, top + extent}, extent + 2 * kFrameWidth, kFrameWidth, picture,
             BottomFrameSource(n));
    for (int column = 0; column < n; ++column) {
        for (int row = 0; row < n; ++row) {
            DrawBoardCell(column, row, false);
        }
    }
    for (int k = 1; k <= kTypeCount; ++k) {
        DrawPaletteItem(k);
    }
    shell_.scoreboxPaint();
}

void Quarn::DrawBoardCell(int column, int row, bool inverted)
{
    const Bitmap& picture = state_.GamePicture;
    Bitmap& scratch = state_.ScratchBitmap;
    constexpr int size = kObjectSize;

    // The cell is composed in the scratch bitmap, so the play area only receives the finished 40 x
    // 40 image.
    CopyFrom(scratch, {0, 0}, size, size, picture, CellBackgroundSource(Side(), column, row));
    const int v = board_.At(column, row);
    if (v != 0) {
        const int type = v < 0 ? -v : v;
        // The mask ANDed on clears the object's shape to black. The image ORed on then paints it,
        // while its black surround leaves the background as it was. NotSrcErase inverts the
        // combined result, giving object and background in inverse colours.
        CopyFrom(scratch, {0, 0}, size, size, picture, ObjectMaskSource(type), RasterOp::SrcAnd);
        CopyFrom(scratch, {0, 0}, size, size, picture, ObjectImageSource(type),
                 inverted ? RasterOp::NotSrcErase : RasterOp::SrcPaint);
        if (v < 0) {
            // The placed mark is ANDed over the object, so it darkens the object and never
            // lightens it.
            CopyFrom(scratch, {0, 0}, size, size, picture, kPlacedMarkSource, RasterOp::SrcAnd);
        }
    }
    CopyFrom(state_.box, CellPosition(Side(), column, row), size, size, scratch, {0, 0});
}

void Quarn::DrawPaletteItem(int type)
{
    // The selected look of an item sits 160 pixels below its ordinary look in the picture.
    CopyFrom(state_.box, PalettePosition(type), kPaletteItemSize, kPaletteItemSize, state_.GamePicture,
             PaletteItemSource(type, type == selected_));
}

void Quarn::FlashCell(int column, int row)
{
    // The inverted cell shows for 100 before it is drawn again normally.
    DrawBoardCell(column, row, true);
    shell_.Delay(100);
    DrawBoardCell(column, row, false);
}

} // namespace zp
