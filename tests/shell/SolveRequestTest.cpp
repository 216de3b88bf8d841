// A solve handed to another module as bytes (the browser's worker) gives the same line as the
// desktop's thread, and the line comes back as it went.
#include <gtest/gtest.h>

#include "shell/BoardSolvers.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

// The largest board of each game, and one a few moves in (where a hint searches from).
const char* const kBoards[] = {
    "start 7\nsize\n",
    "start 7\ngame 1\nsize\nsize\n",
    "start 7\ngame 2\nsize\n",
    "start 7\ngame 3\nsize\nsize\nsize\n",
    "start 8\ngame 1\npress 26 200\npress 90 200\npress 154 200\n",
    "start 8\ngame 3\npress 122 97\npress 157 97\n",
};

TEST(SolveRequest, TheWorkersLineIsTheThreadsLineAndCrossesUnchanged)
{
    for (const char* script : kBoards) {
        SCOPED_TRACE(script);
        testing::ScriptRunner run;
        run.Run(script);
        MainForm& f = run.Form();
        const GameSet games{f.kavul(), f.drom(), f.quarn(), f.lopra()};
        const std::uint8_t mode = run.State().GameMode;
        const std::atomic<bool> never{false};

        // The quick par: the work a request asks for crosses with it, and a whole par would only
        // take longer to show the same.
        SolvedLine here = SolveCurrentBoard(games, run.State(), mode, SolveWork::QuickPar)(&never, nullptr);
        std::optional<SolvedLine> there = SolveRequested(SolveRequestOf(games, run.State(), mode, SolveWork::QuickPar));
        ASSERT_TRUE(there);
        EXPECT_EQ(there->par, here.par);
        EXPECT_EQ(there->fingerprints, here.fingerprints);
        EXPECT_EQ(EncodeLine(*there), EncodeLine(here));
        ASSERT_FALSE(here.moves.empty());

        here.optimal = !here.optimal; // either way, it crosses
        std::optional<SolvedLine> back = DecodeLine(EncodeLine(here));
        ASSERT_TRUE(back);
        EXPECT_EQ(EncodeLine(*back), EncodeLine(here));
        EXPECT_EQ(back->expanded, here.expanded);
        EXPECT_EQ(back->optimal, here.optimal);
        for (std::size_t i = 0; i < here.moves.size(); ++i) {
            EXPECT_EQ(back->moves[i].press, here.moves[i].press);
            EXPECT_EQ(back->moves[i].then, here.moves[i].then);
            EXPECT_EQ(back->moves[i].key, here.moves[i].key);
            EXPECT_EQ(back->moves[i].marks, here.moves[i].marks);
        }
    }
}

TEST(SolveRequest, BytesThatAreNoRequestAndNumbersThatAreNoLineGiveNothing)
{
    testing::ScriptRunner run;
    run.Run("start 7\ngame 1\n");
    MainForm& f = run.Form();
    std::vector<unsigned char> request = SolveRequestOf({f.kavul(), f.drom(), f.quarn(), f.lopra()}, run.State(), 1, SolveWork::Par);
    std::vector<unsigned char> cut(request.begin(), request.end() - 1);
    std::vector<unsigned char> otherGame = request;
    otherGame[0] = 9;
    std::vector<unsigned char> otherWork = request;
    otherWork[1] = 7;
    for (const auto& bytes : {std::vector<unsigned char>{}, cut, otherGame, otherWork}) {
        EXPECT_FALSE(SolveRequested(bytes));
    }

    std::vector<std::int32_t> line = EncodeLine(*SolveRequested(request));
    std::vector<std::int32_t> shortened(line.begin(), line.end() - 1);
    std::vector<std::int32_t> longer = line;
    longer.push_back(0);
    std::vector<std::int32_t> hugeCount = line;
    hugeCount[4] = 1 << 30; // the number of moves
    for (const auto& numbers : {std::vector<std::int32_t>{}, shortened, longer, hugeCount}) {
        EXPECT_FALSE(DecodeLine(numbers));
    }
}

} // namespace
} // namespace zp
