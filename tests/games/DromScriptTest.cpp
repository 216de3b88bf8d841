// DROM through the headless shell: the replay of a field and a board kept across game switches.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

using testing::ScriptRunner;

// The "board" member of a dump line: it comes last, so it runs to the closing brace of the line.
std::string Board(const std::string& dump)
{
    std::size_t at = dump.find("\"board\":");
    EXPECT_NE(at, std::string::npos) << dump;
    return at == std::string::npos ? "" : dump.substr(at, dump.find_last_of('}') - at);
}

TEST(DromScript, RightButtonMixDealsTheSameFieldAndTilesAgainLeftButtonANewOne)
{
    ScriptRunner runner;
    std::string dealt = Board(runner.Run("start 4711\ngame 1\ndump"));
    ASSERT_NE(dealt.find("\"tileMap\""), std::string::npos);

    // Play a little first, so the replay has something to undo; the confirmation is answered yes.
    for (int x = 100; x < 340; x += 32) {
        runner.Run("press " + std::to_string(x) + " 300");
    }
    ASSERT_EQ(runner.State().GameState[1], 1) << "in play";
    ASSERT_NE(Board(runner.Run("dump")), dealt);

    EXPECT_EQ(Board(runner.Run("mix right\ndump")), dealt);
    EXPECT_EQ(Board(runner.Run("mix right\ndump")), dealt) << "the stored seed stays the field's";
    EXPECT_NE(Board(runner.Run("mix left\ndump")), dealt);
}

TEST(DromScript, SwitchingToKavulAndBackKeepsBothBoards)
{
    ScriptRunner runner;
    std::string kavul = Board(runner.Run("start 99\ndump"));
    runner.Run("game 1");
    for (int x = 100; x < 340; x += 32) {
        runner.Run("press " + std::to_string(x) + " 300");
    }
    ShellState& state = runner.State();
    std::int32_t score = state.Score[1];
    std::string drom = Board(runner.Run("dump"));

    EXPECT_EQ(Board(runner.Run("game 0\ndump")), kavul);
    EXPECT_EQ(Board(runner.Run("game 1\ndump")), drom);
    EXPECT_EQ(state.Score[1], score);
    EXPECT_EQ(state.GameState[1], 1);
}

} // namespace
} // namespace zp
