// Watching the par line of an ended board: it plays the par on the same board, counts nothing, and
// stopping, early or at its end, shows the ended board exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/PlayedBoard.h"

namespace zp {
namespace {

using testing::BoardEnded;
using testing::BoardFingerprint;
using testing::ScriptRunner;

// What the player sees of an ended board and what it counted for.
struct EndSeen {
    std::uint64_t board;
    std::int32_t score;
    std::uint8_t state;
    std::uint32_t generator;
    Bitmap box, scorebox, timeBar;
    std::vector<std::string> log;
    FinishedBoard finished;

    explicit EndSeen(ScriptRunner& run)
        : board(BoardFingerprint(run)), score(run.State().CurrentScore()), state(run.State().State()),
          generator(run.State().generator.Seed()), box(run.State().box), scorebox(run.State().scorebox),
          timeBar(run.State().timeBar), log(run.Form().CurrentMoveLog()),
          finished(*run.Form().LastFinishedBoard(run.State().GameMode))
    {
    }
};

void ExpectSameEnd(const EndSeen& was, ScriptRunner& run)
{
    EndSeen now(run);
    EXPECT_FALSE(run.Form().Watching());
    EXPECT_EQ(now.board, was.board);
    EXPECT_EQ(now.score, was.score);
    EXPECT_EQ(now.state, was.state);
    EXPECT_EQ(now.generator, was.generator) << "the next Mix deals what it would have";
    EXPECT_TRUE(now.box == was.box);
    EXPECT_TRUE(now.scorebox == was.scorebox);
    EXPECT_TRUE(now.timeBar == was.timeBar);
    EXPECT_EQ(now.log, was.log);
    EXPECT_EQ(now.finished.log, was.finished.log);
    EXPECT_EQ(now.finished.score, was.finished.score);
}

TEST(WatchParLine, PlaysTheParCountsNothingAndStoppingShowsTheEndAsItWas)
{
    for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
        SCOPED_TRACE(int(mode));
        ScriptRunner run;
        // A result would enter the table at once, should anything count.
        run.Run("answer highscore ok Ann\nstart 5\n" + testing::SmallestBoard(mode));
        EXPECT_FALSE(run.Form().WatchParLine()) << "a board in play has nothing to watch";
        testing::PlayToEndBesideTwin(run, {3, 11}, 0);
        ASSERT_TRUE(BoardEnded(run));
        std::optional<std::int32_t> par = run.Form().WaitPar();
        ASSERT_TRUE(par);
        run.Session().Dump(); // forgets the end's dialogs and sounds
        // KAVUL's piece goes on moving on its ended board: its end is compared as a repaint shows it.
        run.Form().boxPaint();
        const EndSeen end(run);

        // Stopped early by a press, which then does what it would.
        ASSERT_TRUE(run.Form().WatchParLine());
        run.Run("tick 25\n");
        EXPECT_TRUE(run.Form().Watching());
        EXPECT_FALSE(run.State().box == end.box) << "the watched board shows";
        run.Run("press 5 5\n");
        ExpectSameEnd(end, run);

        // Watched to its end, which stays until stopped.
        run.Run("watch\ntick 5000\n");
        EXPECT_TRUE(run.Form().Watching());
        EXPECT_EQ(run.State().CurrentScore(), *par);
        EXPECT_TRUE(BoardEnded(run) || mode == ModeKavul);
        const HeadlessFrontend& frontend = run.Session().Frontend();
        EXPECT_TRUE(frontend.dialogs.empty());
        EXPECT_EQ(std::count(frontend.effects.begin(), frontend.effects.end(), 17), 0);
        EXPECT_EQ(std::count(frontend.effects.begin(), frontend.effects.end(), 18), 0);
        EXPECT_FALSE(run.Form().TakeLastHighscore());
        run.Run("stop\n");
        ExpectSameEnd(end, run);
    }
}

} // namespace
} // namespace zp
