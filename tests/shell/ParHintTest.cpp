// The par and the hints as the shell offers them: the hints of a fresh board lead to exactly its
// par, a hinted board stays out of the high-score table, and the par shows once the board ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/lopra/LopraSolver.h"
#include "shell/BoardSolvers.h"
#include "headless/HeadlessFrontend.h"
#include "shell/ParPlate.h"
#include "tests/support/HeldParSource.h"
#include "tests/support/PlayedBoard.h"

namespace zp {
namespace {

using testing::BoardEnded;
using testing::BoardFingerprint;
using testing::MakeMove;


TEST(ParAndHints, FollowingTheHintsFromAFreshBoardScoresExactlyThePar)
{
    for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
        SCOPED_TRACE(int(mode));
        testing::ScriptRunner run;
        run.Run("answer highscore cancel\nstart 5\n" + testing::SmallestBoard(mode));
        std::optional<std::int32_t> par = run.Form().WaitPar();
        ASSERT_TRUE(par);
        int moves = 0;
        while (std::optional<HintMove> hint = run.Form().WaitHint()) {
            std::uint64_t before = BoardFingerprint(run);
            MakeMove(run, *hint);
            // A hint is always a move the rules take: the board changes, or the game ends.
            ASSERT_TRUE(BoardEnded(run) || BoardFingerprint(run) != before) << "hint " << moves;
            ASSERT_LT(++moves, 400);
        }
        EXPECT_TRUE(BoardEnded(run) || mode == ModeKavul);
        EXPECT_EQ(run.State().CurrentScore(), *par);
    }
}

TEST(ParAndHints, AfterAMoveOffTheParLineEveryHintIsStillAMove)
{
    testing::ScriptRunner run;
    run.Run("answer highscore cancel\nstart 9\ngame 3\nsize right\n");
    std::optional<HintMove> first = run.Form().WaitHint();
    ASSERT_TRUE(first);
    // The last push the colours allow, not the one the hint shows.
    LopraRules rules(run.State().difficulty);
    LopraRules::Position here = LopraRules::Of(run.Form().lopra(), run.State());
    std::vector<LopraRules::Move> pushes;
    rules.Moves(here, pushes);
    HintMove other = rules.Hint(here, pushes.back());
    ASSERT_NE(other.press, first->press);
    MakeMove(run, other);
    const Lopra& lopra = run.Form().lopra();
    ASSERT_FALSE(lopra.Cells() == here.cells);
    int moves = 0;
    while (std::optional<HintMove> hint = run.Form().WaitHint()) {
        LopraBoard was = lopra.Cells();
        MakeMove(run, *hint);
        ASSERT_TRUE(BoardEnded(run) || !(lopra.Cells() == was)) << "hint " << moves;
        ASSERT_LT(++moves, 20);
    }
    EXPECT_TRUE(BoardEnded(run));
}

TEST(ParAndHints, AHintedBoardIsMarkedAndStaysOutOfTheHighScoreTable)
{
    testing::ScriptRunner run;
    run.Run("answer highscore ok Ann\nstart 5\ngame 1\n");
    Bitmap unmarked = run.State().scorebox;
    ASSERT_TRUE(run.Form().WaitHint());
    EXPECT_TRUE(run.Form().Hinted());
    EXPECT_FALSE(run.State().scorebox == unmarked);

    run.State().CurrentScore() = 500;
    run.Form().NoMoreMoves();
    const std::vector<std::string>& dialogs = run.Session().Frontend().dialogs;
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "THighscoreDlg"), 0);
    EXPECT_FALSE(run.Form().WaitHint()) << "no hint once the board is over";

    // The next board is unaided again, and its result enters the table.
    run.Run("mix\n");
    EXPECT_FALSE(run.Form().Hinted());
    EXPECT_TRUE(run.State().scorebox == unmarked);
    run.State().State() = Playing;
    run.State().CurrentScore() = 500;
    run.Form().NoMoreMoves();
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), "THighscoreDlg"), 1);
}

TEST(ParAndHints, HIsTakenBeforeKavulSeesIt)
{
    testing::ScriptRunner run;
    run.Run("start 5\n");
    ASSERT_EQ(run.State().State(), Ready);
    run.Form().FormKeyDown(MainForm::kHintKey);
    // Any other key turns a fresh KAVUL board into one in play; H does not reach the game.
    EXPECT_EQ(run.State().State(), Ready);
    // H right after the deal may come before the par line: the hint then shows at a tick.
    run.Form().WaitPar();
    run.Form().TimerTimer();
    EXPECT_EQ(run.State().State(), Ready);
    EXPECT_TRUE(run.Form().Hinted());
    run.Form().FormKeyDown('J');
    EXPECT_EQ(run.State().State(), Playing);
}

TEST(ParAndHints, AHintAskedBeforeTheFirstLineShowsAtTheTickAfterItCame)
{
    MemorySettingsStore store;
    HeadlessFrontend frontend;
    auto pars = std::make_unique<testing::HeldParSource>();
    testing::HeldParSource& held = *pars;
    MainForm form(frontend, store, ZP_PROGRAM_DIR, std::move(pars));
    ASSERT_TRUE(form.FormCreate());
    form.SelectGame(ModeDrom);
    form.ShowHint();
    form.TimerTimer();
    EXPECT_FALSE(form.Hinted()) << "no line yet: nothing flashes, and the window goes on";

    held.Line(ModeDrom); // the worker has it now
    held.held = false;
    form.TimerTimer();
    EXPECT_TRUE(form.Hinted());
}

TEST(ParAndHints, TheParShowsOnceTheBoardHasEndedAndTheFlashGoesAfterASecond)
{
    testing::ScriptRunner run;
    run.Run("answer highscore cancel\nstart 5\ngame 3\nsize right\n");
    auto plate = [&] {
        int lit = 0;
        for (int y = kParPlateTop; y < kParPlateTop + kParPlateHeight; ++y) {
            for (int x = kParPlateRight - 100; x < kParPlateRight; ++x) {
                lit += run.State().box.At(x, y) == Rgb(0, 255, 0) ? 1 : 0;
            }
        }
        return lit;
    };
    Bitmap shown = run.State().box;
    ASSERT_TRUE(run.Form().WaitHint());
    EXPECT_FALSE(run.State().box == shown) << "the hinted move flashes";
    run.Run("tick 20\n");
    EXPECT_TRUE(run.State().box == shown) << "and is shown as it was after a second";
    EXPECT_EQ(plate(), 0);

    while (std::optional<HintMove> hint = run.Form().WaitHint()) {
        MakeMove(run, *hint);
    }
    EXPECT_GT(plate(), 0);
    EXPECT_TRUE(PlateCanShow("Par 1234567890"));
    EXPECT_TRUE(PlateCanShow("Richtwert 1234567890"));
}

} // namespace
} // namespace zp
