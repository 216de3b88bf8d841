// Playing boards in tests through the shell's own entry points.
#include "tests/support/PlayedBoard.h"

#include <gtest/gtest.h>

#include "shell/BoardSolvers.h"

namespace zp::testing {

// The game line comes first and every line ends with a newline, so the result can be joined in
// front of further script lines.
std::string SmallestBoard(std::uint8_t mode)
{
    // QUARN's smallest size is two steps down from where it starts.
    return "game " + std::to_string(mode) + (mode == ModeQuarn ? "\nsize right\nsize right\n" : "\nsize right\n");
}

// Takes one fingerprint over all four game views of the form, the shell state and its game mode,
// so two runners can be compared by a single number after each move.
std::uint64_t BoardFingerprint(ScriptRunner& run)
{
    MainForm& f = run.Form();
    return CurrentFingerprint({f.kavul(), f.drom(), f.quarn(), f.lopra()}, run.State(), run.State().GameMode);
}

// Any state other than Solved or NoMoves, Playing included, keeps the loop in PlayToEndBesideTwin
// going.
bool BoardEnded(ScriptRunner& run) { return run.State().State() == Solved || run.State().State() == NoMoves; }

void MakeMove(ScriptRunner& run, const HintMove& move)
{
    // A key move is ticked until the KAVUL view stops moving, so a following press or fingerprint
    // sees the move finished.
    if (move.key) {
        run.Form().FormKeyDown(*move.key);
        while (run.Form().kavul().Moving()) {
            run.Form().TimerTimer();
        }
    }
    // Then up to two left-button presses, `press` before `then`; an absent one is skipped.
    for (const std::optional<PlayAreaPoint>& press : {move.press, move.then}) {
        if (press) {
            run.Form().PlayAreaPress(press->x, press->y, LeftButton);
        }
    }
}

void PlayToEndBesideTwin(ScriptRunner& player, const std::vector<int>& waits, std::size_t oopsAfter)
{
    // The twin deals the player's board code in a runner of its own; only the twin is asked for
    // hints, so the player's board gets none.
    ScriptRunner twin;
    twin.Run("answer highscore cancel\nstart 1\nplay " + player.Form().CurrentBoardCode());
    for (std::size_t moves = 0; !BoardEnded(player); ++moves) {
        // Caps a game at 500 moves, so a board that never ends fails instead of looping.
        ASSERT_LT(moves, 500u);
        std::optional<HintMove> move = twin.Form().WaitHint();
        ASSERT_TRUE(move) << "the twin's board ended first";
        // Waits cycle through the list: with waits {0, 3}, moves 0, 1 and 2 wait 0, 3 and 0 ticks.
        int wait = waits[moves % waits.size()];
        if (player.Form().TickOnlyCounts()) {
            player.Form().PassCountingTicks(wait);
        } else {
            for (int i = 0; i < wait; ++i) {
                player.Form().TimerTimer();
            }
        }
        MakeMove(player, *move);
        MakeMove(twin, *move);
        // Oops is pressed on both runners right after the same move, so their boards stay
        // comparable; an `oopsAfter` past the last move means no Oops at all.
        if (moves == oopsAfter) {
            player.Form().OopsBtnClick();
            twin.Form().OopsBtnClick();
        }
        // Compared after every move, so the first move on which the boards part is the one that
        // fails.
        ASSERT_EQ(BoardFingerprint(player), BoardFingerprint(twin));
    }
}

} // namespace zp::testing
