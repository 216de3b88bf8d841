// A KAVUL game on a recording shell, with helpers to deal a board with wanted surroundings and to
// walk the KAVUL with the arrow keys.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "games/kavul/Kavul.h"
#include "tests/support/RecordingShell.h"

namespace zp::testing {

struct Step {
    int dx;
    int dy;
};

constexpr Step kRight{1, 0};
constexpr Step kLeft{-1, 0};
constexpr Step kUp{0, -1};
constexpr Step kDown{0, 1};

// The arrow key for a step, by virtual-key code.
inline std::uint16_t ArrowKey(Step s)
{
    if (s.dx != 0) {
        return s.dx > 0 ? 39 : 37;
    }
    return s.dy > 0 ? 40 : 38;
}

class KavulTest : public ::testing::Test {
protected:
    // Deals a board as the shell's start-up does: Setup from the seed, then Ready.
    void Deal(int tmode, std::uint32_t seed)
    {
        state.difficulty.tmode = tmode;
        state.generator.SetSeed(seed);
        game.Setup();
        state.GameState[ModeKavul] = Ready;
        Forget();
    }

    // Deals the first board, counting seeds up from 1, on which wanted() holds.
    void DealWhere(int tmode, const std::function<bool()>& wanted)
    {
        for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
            Deal(tmode, seed);
            if (wanted()) {
                return;
            }
        }
        FAIL() << "no board of difficulty " << tmode << " fits";
    }

    // The value of the cell dc columns and dr rows from the KAVUL; 0 off the board.
    int Near(int dc, int dr) const
    {
        const int c = game.Column() + dc;
        const int r = game.Row() + dr;
        return game.Layout().OnBoard(c, r) ? game.Cells().At(c, r) : 0;
    }

    // Runs the timer until the KAVUL rests; a move never takes more than 5 cells of 8 ticks.
    void FinishMove()
    {
        for (int tick = 0; tick < 40 && game.Moving(); ++tick) {
            game.KavulTick();
        }
        ASSERT_FALSE(game.Moving());
    }

    // Presses the arrow key and lets the move run to its end.
    void Walk(Step s)
    {
        game.KavulKeyDown(ArrowKey(s));
        ASSERT_TRUE(game.Moving()) << "refused step " << s.dx << "," << s.dy;
        FinishMove();
    }

    // The effects played, without the idle beat of every sixteenth tick.
    std::vector<int> MoveEffects() const
    {
        std::vector<int> moves;
        for (int e : shell.effects) {
            if (e != 1) {
                moves.push_back(e);
            }
        }
        return moves;
    }

    void Forget()
    {
        shell.effects.clear();
        shell.noMoreMovesCalls = 0;
        shell.scoreboxPaints = 0;
        shell.timeBarPaints = 0;
    }

    std::int32_t& Score() { return state.Score[ModeKavul]; }
    std::uint8_t& State() { return state.GameState[ModeKavul]; }

    ShellState state;
    RecordingShell shell{state};
    Kavul game{state, shell};
};

} // namespace zp::testing
