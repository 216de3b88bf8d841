// A QUARN game on a recording shell and a coordinate picture, set up from rows of text, with a
// record of which cell shows inverted at each Delay (the flashes) and of the board at that moment.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/quarn/Quarn.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/SyntheticPicture.h"

namespace zp::testing {

using Cell = std::pair<int, int>; // column, row

class FlashWatchingShell : public RecordingShell {
public:
    explicit FlashWatchingShell(ShellState& state) : RecordingShell(state), state_(state) {}

    void Delay(int ms) override
    {
        RecordingShell::Delay(ms);
        boards.push_back(game->Board());
        // An object shows inverted exactly when drawing it inverted changes nothing on screen
        // (an empty cell looks the same either way, and is never flashed).
        const Bitmap shown = state_.box;
        Cell inverted{-1, -1};
        for (int column = 0; column < game->Side(); ++column) {
            for (int row = 0; row < game->Side(); ++row) {
                if (game->Board().At(column, row) == 0) {
                    continue;
                }
                game->DrawBoardCell(column, row, true);
                if (state_.box == shown) {
                    inverted = {column, row};
                }
                state_.box = shown;
            }
        }
        flashed.push_back(inverted);
    }

    void Clear()
    {
        effects.clear();
        delays.clear();
        frameHashes.clear();
        flashed.clear();
        boards.clear();
        scoreboxPaints = 0;
        timeBarPaints = 0;
    }

    Quarn* game = nullptr;
    std::vector<Cell> flashed;
    std::vector<QuarnBoard> boards;

private:
    ShellState& state_;
};

// Rows top first, one character per column: '1'..'6' an object, 'a'..'f' a placed 1..6, '.' empty.
inline QuarnBoard Rows(const std::vector<std::string>& rows)
{
    QuarnBoard board;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            char ch = rows[row][column];
            board.At(int(column), int(row)) = ch >= '1' && ch <= '6' ? ch - '0' : ch >= 'a' && ch <= 'f' ? -(ch - 'a' + 1) : 0;
        }
    }
    return board;
}

// A position on a square board of rows.size(), with the given type selected and everything painted.
class QuarnRig {
public:
    QuarnRig(const std::vector<std::string>& rows, int selected, std::int32_t score = 0)
    {
        state.GameMode = ModeQuarn;
        state.GameState[ModeQuarn] = Ready;
        state.difficulty.imode = int(rows.size());
        state.GamePicture = CoordinatePicture(quarn::kPictureWidth, quarn::kPictureHeight);
        state.Score[ModeQuarn] = score;
        shell.game = &game;
        game.LoadBoard(Rows(rows));
        Select(selected);
        game.Paint();
        shell.Clear();
    }

    void Press(int column, int row)
    {
        quarn::Point at = quarn::CellPosition(game.Side(), column, row);
        game.MouseDown(at.x + 20, at.y + 20);
    }

    void Select(int type)
    {
        quarn::Point at = quarn::PalettePosition(type);
        game.MouseDown(at.x + 24, at.y + 24);
    }

    std::int32_t Score() const { return state.Score[ModeQuarn]; }
    std::uint8_t GameState() const { return state.GameState[ModeQuarn]; }

    ShellState state;
    FlashWatchingShell shell{state};
    Quarn game{state, shell};
};

} // namespace zp::testing
