// The board strip and the Boards menu as the shell drives them: the line follows every deal, game
// and language; the menu plays a typed code or copies the board's code; the keys reach both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/BoardSolvers.h"
#include "shell/KeyboardPlay.h"
#include "texts/BoardTexts.h"
#include "texts/Messages.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

// Builds one fingerprint from all four games' state, the shared state and the game mode, so a test
// can tell whether any part of the board changed.
std::uint64_t Board(testing::ScriptRunner& run)
{
    MainForm& f = run.Form();
    return CurrentFingerprint({f.kavul(), f.drom(), f.quarn(), f.lopra()}, run.State(), run.State().GameMode);
}

// Reads the line the headless front end was last handed, so the tests check what the shell pushed
// out rather than what the form could compute.
const BoardLine& Strip(testing::ScriptRunner& run) { return run.Session().Frontend().boardLine; }

TEST(BoardStrip, TheLineFollowsEveryDealGameAndLanguage)
{
    testing::ScriptRunner run;
    run.Run("answer language english\nstart 5\ngame 1");
    // The code on the strip must equal the form's current code, which proves the line was
    // refreshed and is not a stale copy.
    auto expectCurrent = [&](const std::string& game) {
        EXPECT_EQ(Strip(run).game, game);
        EXPECT_EQ(Strip(run).code, run.Form().CurrentBoardCode());
    };
    expectCurrent("DROM · level 2, 3 colors");
    const std::string first = Strip(run).code;
    // A new deal in the same game keeps the game text but must change the code.
    run.Run("mix");
    expectCurrent("DROM · level 2, 3 colors");
    EXPECT_NE(Strip(run).code, first);
    run.Run("colours");
    expectCurrent("DROM · level 2, 4 colors");
    run.Run("game 3\nsize");
    expectCurrent("LOPRA · 6 x 6 board");
    // Switching the language re-renders the strip; only the words change, and the game name stays
    // as it is.
    run.Run("answer language german\ntongue");
    expectCurrent("LOPRA · 6 x 6 Felder");
    // In language 1 the display joins the game and the code with three spaces and "Code: ", and
    // the spoken form puts its own words before that same text.
    EXPECT_EQ(BoardLineText(Strip(run), 1), "LOPRA · 6 x 6 Felder   Code: " + run.Form().CurrentBoardCode());
    EXPECT_EQ(SpokenBoardLine(Strip(run), 1), "Brett und sein Code: " + BoardLineText(Strip(run), 1));

    std::string out;
    ASSERT_FALSE(run.Session().Run("strip", out));
    // The strip command reports the line as one JSON object with the game and the code, followed
    // by a newline.
    EXPECT_EQ(out, "{\"strip\":{\"game\":\"LOPRA · 6 x 6 Felder\",\"code\":\"" + Strip(run).code + "\"}}\n");
}

TEST(BoardsMenu, PlayACodeDealsItsBoardOrRefusesItAndTheBoardStays)
{
    testing::ScriptRunner dealer;
    dealer.Run("start 11\ngame 2\nmix");
    const std::string code = dealer.Form().CurrentBoardCode();
    std::string typo = code;
    // The typo differs from the good code only in its last character, and the change always gives
    // a different character.
    typo.back() = typo.back() == 'A' ? 'B' : 'A';

    testing::ScriptRunner run;
    run.Run("answer language german\nstart 4\ngame 1\nanswer boards play-code\ndump");
    const std::uint64_t board = Board(run);
    const std::string shown = Strip(run).code;
    struct Case {
        std::string answer;
        std::vector<std::string> dialogs;
        std::vector<std::string> errors;
    };
    // Cancel shows the menu and the code dialog but no error; a wrong code or plain words add an
    // error box with the refusal text.
    const Case refused[] = {
        {"cancel", {"TBoardsMenu", "TCodeDlg"}, {}},
        {"ok " + typo, {"TBoardsMenu", "TCodeDlg", "TErrorBox"}, {BoardCodeRefusedText(1)}},
        {"ok kein Code", {"TBoardsMenu", "TCodeDlg", "TErrorBox"}, {BoardCodeRefusedText(1)}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.answer);
        // Errors are cleared on each pass, so each case sees only its own.
        run.Session().Frontend().errors.clear();
        run.Run("answer code " + c.answer + "\nboards");
        EXPECT_EQ(run.Session().Frontend().dialogs, c.dialogs);
        EXPECT_EQ(run.Session().Frontend().errors, c.errors);
        // A refused or cancelled code must leave both the board and the shown code untouched.
        EXPECT_EQ(Board(run), board);
        EXPECT_EQ(Strip(run).code, shown);
        run.Run("dump");
    }

    // The extra spaces before and after the good code are accepted. Playing it switches the run to
    // the dealer's game and deals exactly the dealer's board.
    run.Run("answer code ok  " + code + " \nboards");
    EXPECT_EQ(run.State().GameMode, ModeQuarn);
    EXPECT_EQ(Board(run), Board(dealer));
    EXPECT_EQ(Strip(run).code, code);
    // The menu closed without a choice does nothing.
    run.Run("dump\nanswer boards close\nboards");
    EXPECT_EQ(run.Session().Frontend().dialogs, std::vector<std::string>{"TBoardsMenu"});
    EXPECT_EQ(Board(run), Board(dealer));
}

TEST(BoardsMenu, CopyPutsTheCodeOnTheClipboardOrShowsItWhenTheClipboardRefuses)
{
    testing::ScriptRunner run;
    run.Run("start 8\ngame 3\nboards copy-code");
    // Copying puts the current code on the front end's clipboard, and the clipboard command
    // reports it as JSON.
    EXPECT_EQ(run.Session().Frontend().clipboard, run.Form().CurrentBoardCode());
    std::string out;
    ASSERT_FALSE(run.Session().Run("clipboard", out));
    EXPECT_EQ(out, "{\"clipboard\":\"" + run.Form().CurrentBoardCode() + "\"}\n");

    // When the clipboard refuses after a new deal, the new code is shown inside an error text
    // instead.
    run.Run("dump\nanswer clipboard refuses\nmix\ncopy");
    EXPECT_EQ(run.Session().Frontend().errors,
              std::vector<std::string>{CodeNotCopiedText(0, run.Form().CurrentBoardCode())});
}

TEST(BoardsMenu, F3OpensTheMenuAndCtrlCCopiesInEveryGame)
{
    testing::ScriptRunner run;
    // The menu's answer is set to copy-code, so the F3 press below copies as well.
    run.Run("start 2\nanswer boards copy-code");
    KeyboardPlay keys(run.Form());
    // In every game, Ctrl+C copies directly and F3 copies by way of the menu. The clipboard is
    // cleared before each key, so each check sees only what that key did.
    for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
        run.Run("game " + std::to_string(mode) + "\nmix\ndump");
        run.Session().Frontend().clipboard.clear();
        EXPECT_TRUE(keys.KeyDown(vk::kC, true));
        EXPECT_EQ(run.Session().Frontend().clipboard, run.Form().CurrentBoardCode());
        run.Session().Frontend().clipboard.clear();
        EXPECT_TRUE(keys.KeyDown(vk::kF3, false));
        EXPECT_EQ(run.Session().Frontend().dialogs, std::vector<std::string>{"TBoardsMenu"});
        EXPECT_EQ(run.Session().Frontend().clipboard, run.Form().CurrentBoardCode());
    }
}

TEST(BoardsMenu, EveryEntryHasAKeyAndALabelInBothLanguages)
{
    for (std::int32_t language : {0, 1}) {
        for (const BoardsMenuEntry& entry : BoardsMenuFor(language)) {
            EXPECT_EQ(BoardsMenuIdNamed(entry.key), entry.id);
            EXPECT_FALSE(entry.label.empty());
            EXPECT_EQ(entry.name.find("…"), std::string::npos) << entry.name;
        }
    }
    EXPECT_EQ(BoardsMenuFor(0)[1].name, "Play a code");
    EXPECT_EQ(BoardsMenuFor(1)[1].label, "Einen Code spielen…");
    EXPECT_FALSE(BoardsMenuIdNamed("stats"));
}

// The par line can be watched only once the board has ended and its par is known, and while it
// is watched its entry stops it; the last entry only tells when the next daily board comes.
TEST(BoardsMenu, TheMomentDecidesTheWatchEntryAndTheNextDailyBoard)
{
    struct Case {
        BoardsMenuMoment moment;
        const char* watchLabel;
        bool watchEnabled;
    };
    // 3723 seconds make the countdown "1:02:03" (1 h, 2 min, 3 s). The second field enables the
    // watch entry, and the third turns its label into "Stop watching".
    const Case cases[] = {
        {{3723, false, false}, "Watch the par line", false},
        {{3723, true, false}, "Watch the par line", true},
        {{3723, true, true}, "Stop watching", true},
    };
    for (const Case& c : cases) {
        const std::vector<BoardsMenuEntry> entries = BoardsMenuFor(0, c.moment);
        auto watch = std::find_if(entries.begin(), entries.end(),
                                  [](const BoardsMenuEntry& e) { return e.id == BoardsMenuId::WatchParLine; });
        ASSERT_NE(watch, entries.end());
        EXPECT_EQ(watch->label, c.watchLabel);
        EXPECT_EQ(watch->enabled, c.watchEnabled);
        // The last entry always shows the time left and can never be chosen.
        EXPECT_EQ(entries.back().label, "Next daily board in 1:02:03");
        EXPECT_FALSE(entries.back().enabled);
    }
}

} // namespace
} // namespace zp
