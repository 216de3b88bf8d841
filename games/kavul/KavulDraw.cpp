// KAVUL drawing: the board's cells from the picture's tiles, and the KAVUL composed off-screen
// through its mask so that it moves without flicker.
#include "games/kavul/Kavul.h"

#include <cstdlib>

#include "games/kavul/KavulPictureLayout.h"

namespace zp {
namespace {

namespace pic = kavul_picture;

// The tile that shows a cell of value v.
int TileIndex(std::int32_t v)
{
    if (v > 0) {
        return pic::PillTile(v);
    }
    return v < 0 ? pic::EmptyTile(-v) : 0;
}

// Where the KAVUL's own cell sits in the scratch bitmap, with room for a neighbour on every side.
constexpr int kScratchCell = kKavulCellSize;

} // namespace

void Kavul::Paint()
{
    CopyRect(state_.box, 0, 0, pic::kBackgroundWidth, pic::kBackgroundHeight, state_.GamePicture, 0, 0);
    for (int column = 0; column < layout_.columns; ++column) {
        for (int row = 0; row < layout_.rows; ++row) {
            DrawCell(column, row);
        }
    }
    state_.TimeFactor = 0.0f;
    shell_.TimeBarPaint();
}

void Kavul::DrawCell(int column, int row)
{
    const pic::Point tile = pic::TileSource(TileIndex(cells_.At(column, row)));
    CopyRect(state_.box, CellLeft(column), CellTop(row), pic::kTile, pic::kTile, state_.GamePicture, tile.x, tile.y);
}

void Kavul::DrawKavulAtRest()
{
    Bitmap& scratch = state_.ScratchBitmap;
    const pic::Point tile = pic::TileSource(TileIndex(cells_.At(column_, row_)));
    const pic::Point mask = pic::MaskSource(frame_);
    const pic::Point colour = pic::FrameSource(frame_);
    CopyRect(scratch, kScratchCell, kScratchCell, pic::kTile, pic::kTile, state_.GamePicture, tile.x, tile.y);
    CopyRect(scratch, kScratchCell, kScratchCell, pic::kTile, pic::kTile, state_.GamePicture, mask.x, mask.y,
             RasterOp::SrcAnd);
    CopyRect(scratch, kScratchCell, kScratchCell, pic::kTile, pic::kTile, state_.GamePicture, colour.x, colour.y,
             RasterOp::SrcPaint);
    CopyRect(state_.box, CellLeft(column_), CellTop(row_), pic::kTile, pic::kTile, scratch, kScratchCell,
             kScratchCell);
}

void Kavul::DrawKavulMoving()
{
    Bitmap& scratch = state_.ScratchBitmap;
    const pic::Point here = pic::TileSource(TileIndex(cells_.At(column_, row_)));
    const pic::Point next = pic::TileSource(TileIndex(cells_.At(column_ + dx_, row_ + dy_)));
    const pic::Point mask = pic::MaskSource(frame_);
    const pic::Point colour = pic::FrameSource(frame_);
    CopyRect(scratch, kScratchCell, kScratchCell, pic::kTile, pic::kTile, state_.GamePicture, here.x, here.y);
    CopyRect(scratch, kScratchCell + kKavulCellSize * dx_, kScratchCell + kKavulCellSize * dy_, pic::kTile,
             pic::kTile, state_.GamePicture, next.x, next.y);
    const int spriteX = kScratchCell + dx_ * offset_;
    const int spriteY = kScratchCell + dy_ * offset_;
    CopyRect(scratch, spriteX, spriteY, pic::kTile, pic::kTile, state_.GamePicture, mask.x, mask.y, RasterOp::SrcAnd);
    CopyRect(scratch, spriteX, spriteY, pic::kTile, pic::kTile, state_.GamePicture, colour.x, colour.y,
             RasterOp::SrcPaint);

    // The two cells together, whichever way the move goes.
    const int sx = dx_ < 0 ? -kKavulCellSize : 0;
    const int sy = dy_ < 0 ? -kKavulCellSize : 0;
    CopyRect(state_.box, CellLeft(column_) + sx, CellTop(row_) + sy, kKavulCellSize + kKavulCellSize * std::abs(dx_),
             kKavulCellSize + kKavulCellSize * std::abs(dy_), scratch, kScratchCell + sx, kScratchCell + sy);
}

} // namespace zp
