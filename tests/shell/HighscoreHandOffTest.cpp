// The shell's side of the high-score table: the key of each game and difficulty, the entry at the
// end of a board, the view of the tool button, and the table across a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "scores/Cp1252.h"
#include "scores/HighscoreTable.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

// Ends the current board with a score, as a game does when no move is left.
void EndBoard(testing::ScriptRunner& run, std::int32_t score)
{
    run.State().State() = Playing;
    run.State().CurrentScore() = score;
    run.Form().NoMoreMoves();
}

int Shown(testing::ScriptRunner& run, const std::string& dialog)
{
    const std::vector<std::string>& dialogs = run.Session().Frontend().dialogs;
    return int(std::count(dialogs.begin(), dialogs.end(), dialog));
}

TEST(HighscoreHandOff, EachGameAndDifficultyHasItsOwnKey)
{
    const struct {
        std::uint8_t mode;
        Difficulty difficulty;
        const char* key;
    } cases[] = {
        {ModeKavul, {1, 2, 3, 6, 5}, "t01"}, {ModeKavul, {3, 2, 3, 6, 5}, "t03"},
        {ModeDrom, {2, 1, 2, 6, 5}, "g06"},  {ModeDrom, {2, 2, 3, 6, 5}, "g11"},
        {ModeDrom, {2, 2, 4, 6, 5}, "g12"},  {ModeDrom, {2, 4, 5, 6, 5}, "g21"},
        {ModeQuarn, {2, 2, 3, 4, 5}, "i04"}, {ModeQuarn, {2, 2, 3, 7, 5}, "i07"},
        {ModeLopra, {2, 2, 3, 6, 4}, "s04"}, {ModeLopra, {2, 2, 3, 6, 8}, "s08"},
    };
    testing::ScriptRunner run;
    run.Run("start 1");
    for (const auto& c : cases) {
        run.State().GameMode = c.mode;
        run.State().difficulty = c.difficulty;
        run.Run("highscores");
        EXPECT_EQ(run.Form().HighscoreKey(), c.key);
    }
    // A mode outside 0..3 keeps the key it had.
    run.State().GameMode = 9;
    run.Run("highscores");
    EXPECT_EQ(run.Form().HighscoreKey(), "s08");
}

TEST(HighscoreHandOff, AFinishedBoardEntersTheTableWhichSurvivesARestart)
{
    MemorySettingsStore store;
    {
        testing::ScriptRunner run(&store);
        run.Run("answer highscore ok   Müller, Jörg von Żabka-Großmann  \nstart 1");
        EndBoard(run, 120);
        EXPECT_EQ(Shown(run, "TNoMoveDlg"), 1);
        EXPECT_EQ(Shown(run, "THighscoreDlg"), 1);
        EXPECT_TRUE(run.Form().TimerRunning());
        std::optional<HighscoreView> entered = run.Form().TakeLastHighscore();
        ASSERT_TRUE(entered);
        EXPECT_EQ(entered->key, "t02");
        // The name field's rule: no character without a Windows-1252 byte, at most 25.
        EXPECT_EQ(entered->rows[0].name, "Müller, Jörg von abka-Gro");
        EXPECT_EQ(entered->rows[0].score, 120);
        EXPECT_EQ(entered->rows[1].score, 0);

        run.Run("answer highscore cancel\nhighscores");
        std::optional<HighscoreView> viewed = run.Form().TakeLastHighscore();
        ASSERT_TRUE(viewed);
        EXPECT_EQ(viewed->rows[0].name, entered->rows[0].name);
        EXPECT_EQ(viewed->namingRow, -1);
    }
    std::string stored = store.Read(kHighscoreSection, "t020").value_or("");
    EXPECT_EQ(stored.find("ller"), std::string::npos);
    EXPECT_EQ(stored.find("120"), std::string::npos);
    EXPECT_EQ(store.Read(kHighscoreSection, "player"), "Müller, Jörg von abka-Gro") << "in plain text";

    testing::ScriptRunner again(&store);
    again.Run("answer highscore cancel\nstart 2\nhighscores");
    std::optional<HighscoreView> later = again.Form().TakeLastHighscore();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->rows[0].name, "Müller, Jörg von abka-Gro");
    EXPECT_EQ(later->rows[0].score, 120);
    EXPECT_EQ(*later->proposedName, "Müller, Jörg von abka-Gro");
}

TEST(HighscoreHandOff, ASolvedBoardAndAStuckOneEachPlayTheirOwnClipAndDialog)
{
    const struct {
        bool solved;
        std::uint8_t state;
        int clip;
        const char* dialog;
    } cases[] = {{true, Solved, 17, "TDoneDlg"}, {false, NoMoves, 18, "TNoMoveDlg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        testing::ScriptRunner run;
        run.Run("answer language close\nstart 1");
        auto& frontend = run.Session().Frontend();
        frontend.effects.clear();
        frontend.dialogs.clear();
        run.State().State() = Playing;
        c.solved ? run.Form().PuzzleSolved() : run.Form().NoMoreMoves();
        EXPECT_EQ(frontend.effects, std::vector<int>{c.clip});
        ASSERT_FALSE(frontend.dialogs.empty());
        EXPECT_EQ(frontend.dialogs.front(), c.dialog);
        EXPECT_EQ(run.State().State(), c.state);
    }
}

TEST(HighscoreHandOff, OnlyAResultThatEarnsARowOpensTheTable)
{
    MemorySettingsStore store;
    TChiffre chiffre("", 0);
    for (int i = 0; i < 5; ++i) {
        store.Write(kHighscoreSection, "t02" + std::to_string(i), StoredRowText({"Old", 100}, chiffre));
    }
    // The table's values only: the boards played are counted in the statistics beside it.
    auto table = [&] {
        MemorySettingsStore::ValueMap rows = store.Values();
        std::erase_if(rows, [](const auto& value) { return value.first.first != kHighscoreSection; });
        return rows;
    };
    auto before = table();
    testing::ScriptRunner run(&store);
    run.Run("start 1");
    EndBoard(run, 100);
    EXPECT_EQ(Shown(run, "THighscoreDlg"), 0) << "a tie with the last row earns nothing";
    EXPECT_FALSE(run.Form().TakeLastHighscore());

    run.Run("answer highscore cancel");
    EndBoard(run, 150);
    EXPECT_EQ(Shown(run, "THighscoreDlg"), 1);
    EXPECT_EQ(table(), before) << "Cancel stores nothing";

    // A score of 0 only shows the table, like the tool button.
    run.Run("answer highscore ok Bob");
    EndBoard(run, 0);
    EXPECT_EQ(Shown(run, "THighscoreDlg"), 2);
    std::optional<HighscoreView> shown = run.Form().TakeLastHighscore();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rows[0].name, "Old");

    // Clearing while a new row is named stores five empty rows and forgets the player.
    run.Run("answer clear on");
    EndBoard(run, 150);
    for (int i = 0; i < 5; ++i) {
        std::optional<HighscoreRow> row = ReadStoredRow(store.Read(kHighscoreSection, "t02" + std::to_string(i)), chiffre);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, "Mr. Brain");
        EXPECT_EQ(row->score, 0);
    }
    EXPECT_EQ(store.Read(kHighscoreSection, "player"), "Mr. Brain");
}

} // namespace
} // namespace zp
