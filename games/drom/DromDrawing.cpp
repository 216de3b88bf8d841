// DROM drawing: the whole play area, single cells, the vanishing flash and the two-frame fall.
#include "games/drom/Drom.h"

#include "core/Bitmap.h"
#include "games/drom/DromSheet.h"

namespace zp {
namespace {

using dromsheet::kCell;

constexpr int kFramePen = 3;
constexpr int kFallFrames = 2;
constexpr int kFallFrameMs = 1;

void CopyFromSheet(Bitmap& to, int x, int y, int w, int h, const Bitmap& sheet, dromsheet::Point from)
{
    CopyRect(to, x, y, w, h, sheet, from.x, from.y);
}

} // namespace

void Drom::Paint() { DromPaint(); }

void Drom::DromPaint()
{
    const Bitmap& sheet = state_.GamePicture;
    CopyRect(state_.box, 0, 0, kPlayWidth, kPlayHeight, sheet, 0, 0);
    CopyFromSheet(state_.box, dromsheet::kColourCountOnBoard.x, dromsheet::kColourCountOnBoard.y, kCell, kCell,
                  sheet, dromsheet::ColourCountSymbol(Colours()));
    FrameRect(state_.box, left_ - 2, dromsheet::kFieldTop - 2, left_ + kCell * columns_ + 2,
              dromsheet::kFieldBottom + 2, kFramePen, kBlack);
    DrawField();
}

void Drom::DrawField()
{
    for (int c = 1; c <= columns_; ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            DromDrawCell(c, r);
        }
    }
}

void Drom::DromDrawCell(int c, int r)
{
    auto [x, y] = dromsheet::CellOrigin(left_, c, r);
    std::uint8_t v = cells_(c, r);
    dromsheet::Point from = v == 0 ? dromsheet::EmptyCellSource(x, y) : dromsheet::BrickTile(tileMap_[v - 1]);
    CopyFromSheet(state_.box, x, y, kCell, kCell, state_.GamePicture, from);
}

// A vanishing brick shows the colour-count symbol until the flash is over.
void Drom::FlashCell(int c, int r)
{
    auto [x, y] = dromsheet::CellOrigin(left_, c, r);
    CopyFromSheet(state_.box, x, y, kCell, kCell, state_.GamePicture, dromsheet::ColourCountSymbol(Colours()));
}

// The brick in (c, q) moves into (c, q + 1): half-way, then in the lower cell. Each frame is put
// together off-screen and shown in one copy so that the brick does not flicker.
void Drom::FallFrame(int c, int q)
{
    auto [x, y] = dromsheet::CellOrigin(left_, c, q);
    dromsheet::Point tile = dromsheet::BrickTile(tileMap_[cells_(c, q) - 1]);
    for (int i = 1; i <= kFallFrames; ++i) {
        CopyFromSheet(state_.ScratchBitmap, 0, 0, kCell, 2 * kCell, state_.GamePicture,
                      dromsheet::EmptyCellSource(x, y));
        CopyFromSheet(state_.ScratchBitmap, 0, 16 * i, kCell, kCell, state_.GamePicture, tile);
        CopyRect(state_.box, x, y, kCell, 2 * kCell, state_.ScratchBitmap, 0, 0);
        shell_.Delay(kFallFrameMs);
    }
}

} // namespace zp
