/*
 * Deals one board and plays it by following the solver's hints through a script runner, logging
 * every driver line that made a move. The same log replayed on a fresh runner should reach the
 * same score and end state. Each hint can carry a key, a press and a follow-up press, made in that
 * order.
 */
#include "tests/support/HintedPlay.h"

#include "core/GameState.h"
#include "tests/support/ScriptRunner.h"

namespace zp::testing {

PlayedBoard PlayByHints(const std::string& code, int maxMoves)
{
    ScriptRunner run;
    // The standing answer cancels any high-score prompt so that play is never held by a dialog;
    // after start, play deals the given code.
    run.Run("answer highscore cancel\nstart 1\nplay " + code);
    PlayedBoard played;
    // Each logged line goes through the driver exactly as the replay will give it.
    auto make = [&](const std::string& line) {
        played.log.push_back(line);
        run.Run(line);
    };
    for (int moves = 0; moves < maxMoves; ++moves) {
        // No hint means the solver has nothing more to offer, so play stops before maxMoves; the
        // count is of hints, not of logged lines.
        std::optional<HintMove> hint = run.Form().WaitHint();
        if (!hint) {
            break;
        }
        if (hint->key) {
            make("key " + std::to_string(*hint->key));
            // A key starts a KAVUL move that runs over ticks. Ticking continues until it stops,
            // capped at 10000 so a move that never stops cannot hang the test.
            int ticks = 0;
            for (; run.Form().kavul().Moving() && ticks < 10000; ++ticks) {
                run.Run("tick");
            }
            // The single ticks already ran one by one, so they are logged as one line with their
            // count rather than passed through make; for example 37 ticks give "tick 37".
            played.log.push_back("tick " + std::to_string(ticks));
        }
        if (hint->press) {
            make("press " + std::to_string(hint->press->x) + " " + std::to_string(hint->press->y));
        }
        if (hint->then) {
            make("press " + std::to_string(hint->then->x) + " " + std::to_string(hint->then->y));
        }
    }
    const ShellState& s = run.State();
    played.score = s.Score[s.GameMode];
    // Score and end state are read for the mode in use, which the play line has set; either Solved
    // or NoMoves counts as ended.
    played.ended = s.GameState[s.GameMode] == Solved || s.GameState[s.GameMode] == NoMoves;
    return played;
}

} // namespace zp::testing
