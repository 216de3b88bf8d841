// The strict replay of a move log: a genuine log scores on replay exactly what it scored in play;
// a changed move, a command that is no move, a log too large or too slow is refused or disagrees.
#include <gtest/gtest.h>

#include "headless/LogReplay.h"
#include "shell/DailyBoard.h"
#include "tests/support/HintedPlay.h"

namespace zp {
namespace {

// The program folder is fixed at build time, so every replay reads the same game pictures.
const std::string kProgramDir = ZP_PROGRAM_DIR;

// Every test replays the deal the daily board gives for one fixed day, so codes and logs are the
// same on each run. The day literal must parse, since the result is dereferenced unchecked.
std::string Daily(std::uint8_t mode) { return EncodeBoardCode(DailyBoard(mode, *ParseDay("2026-03-14"))); }

TEST(LogReplay, AGenuineLogOfEveryGameScoresTheSameOnReplayWithPicturesReadOrKept)
{
    PictureCache pictures;
    for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
        SCOPED_TRACE(Daily(mode));
        testing::PlayedBoard played = testing::PlayByHints(Daily(mode), 20);
        ASSERT_GT(played.score, 0);
        // First no cache, then the same cache twice. The second pass with it runs on pictures the
        // first one kept, and the replayed result must not change either way.
        for (PictureCache* kept : {static_cast<PictureCache*>(nullptr), &pictures, &pictures}) {
            ReplayOutcome replay = ReplayLog(kProgramDir, Daily(mode), played.log, {}, kept);
            EXPECT_EQ(replay.refusal, ReplayRefusal::None) << replay.reason;
            EXPECT_EQ(replay.mode, mode);
            EXPECT_EQ(replay.score, played.score);
            EXPECT_EQ(replay.ended, played.ended);
            // The moves were found by hints outside the log, and the replay is still not marked as
            // hinted.
            EXPECT_FALSE(replay.hinted);
        }
    }
}

TEST(LogReplay, ABoardPlayedToItsEndEndsOnReplayAndLinesAfterTheEndChangeNothing)
{
    const std::string code = Daily(ModeDrom);
    // 500 is only an upper bound on the moves; the assertion below makes sure the board really
    // ended within it.
    testing::PlayedBoard played = testing::PlayByHints(code, 500);
    ASSERT_TRUE(played.ended);
    std::vector<std::string> log = played.log;
    // Well-formed lines after the end. The score stays, and linesPlayed stays at the genuine log's
    // length, so nothing after the end is counted.
    log.insert(log.end(), {"press 100 100", "oops", "tick 40"});
    ReplayOutcome replay = ReplayLog(kProgramDir, code, log);
    EXPECT_EQ(replay.refusal, ReplayRefusal::None) << replay.reason;
    EXPECT_TRUE(replay.ended);
    EXPECT_EQ(replay.score, played.score);
    EXPECT_EQ(replay.linesPlayed, played.log.size());

    // One press moved off its cell plays another game, which ends elsewhere or not at all.
    std::vector<std::string> changed = played.log;
    changed.front() = "press 3 3";
    ReplayOutcome forged = ReplayLog(kProgramDir, code, changed);
    // Either outcome counts as disagreeing; only an identical end and score would pass a forged
    // log.
    EXPECT_TRUE(!forged.ended || forged.score != played.score);
}

TEST(LogReplay, OnlyMoveCommandsOfTheExactFormAreTaken)
{
    const std::string code = Daily(ModeLopra);
    // Besides commands that are no move, this holds presses outside the play area, extra or
    // missing words, signs, hex, stray or doubled spaces, keys beyond 16 bits, negative or split
    // ticks, upper case and an empty line.
    const std::vector<std::string> notMoves = {
        "answer newgame yes", "start", "seed 5", "game 1", "mix", "size right", "colours", "play " + code,
        "sound on", "dump", "frame /tmp/x.bmp", "close", "highscores", "par", "code",
        "press 10 10 # note", "press -1 5", "press 500 10", "press 10 333", "press 1 1 left extra",
        "press 1 1 up", "press +1 1", "press 0x1 1", " press 1 1", "press 1  1", "press 1 1 ",
        "key 65536", "key -1", "tick -1", "tick 1 2", "oops 1", "", "PRESS 1 1",
    };
    for (const std::string& line : notMoves) {
        // The bad line follows a valid press, and linesPlayed 0 shows the whole log is refused
        // before even that press is played.
        ReplayOutcome replay = ReplayLog(kProgramDir, code, {"press 10 10", line});
        EXPECT_EQ(replay.refusal, ReplayRefusal::BadLine) << '"' << line << '"';
        EXPECT_EQ(replay.linesPlayed, 0u) << line;
    }
    // A code that does not decode is refused even with an empty log.
    EXPECT_EQ(ReplayLog(kProgramDir, "LOPRA-NOT-A-CODE", {}).refusal, ReplayRefusal::BadCode);
}

TEST(LogReplay, AHintByCommandOrKeyIsNoted)
{
    // The hint command and the key line are both expected to mark the replay as hinted.
    for (const char* hint : {"hint", "key 72"}) {
        ReplayOutcome replay = ReplayLog(kProgramDir, Daily(ModeQuarn), {"tick 2", hint, "tick"});
        EXPECT_EQ(replay.refusal, ReplayRefusal::None);
        EXPECT_TRUE(replay.hinted) << hint;
    }
}

TEST(LogReplay, ADealOfOtherColoursByTheShapeZoneIsRefused)
{
    // This press lies in the shape zone, which deals other colours. The refusal's reason must say
    // that it leads to another board.
    ReplayOutcome replay = ReplayLog(kProgramDir, Daily(ModeDrom), {"press 460 20"});
    EXPECT_EQ(replay.refusal, ReplayRefusal::BadLine);
    EXPECT_NE(replay.reason.find("another board"), std::string::npos);
}

TEST(LogReplay, LogsBeyondTheLimitsAreRefusedBeforeAnyWork)
{
    const std::string code = Daily(ModeKavul);
    ReplayLimits small;
    small.maxLines = 3;
    small.maxTicks = 100;
    // Ticks count by their summed value against maxTicks: 60 and 40 make exactly 100 and pass,
    // while 101 is refused. The line count is checked against maxLines. A tick written with many
    // leading zeros is refused although its value is 1.
    struct Case {
        std::vector<std::string> log;
        ReplayRefusal refusal;
    } cases[] = {
        {{"tick", "tick", "tick"}, ReplayRefusal::None},
        {{"tick", "tick", "tick", "tick"}, ReplayRefusal::TooLarge},
        {{"tick 60", "tick 40"}, ReplayRefusal::None},
        {{"tick 60", "tick 41"}, ReplayRefusal::TooLarge},
        {{"tick 999999999"}, ReplayRefusal::TooLarge},
        {{"tick 0000000000000000000000000000000000000001"}, ReplayRefusal::TooLarge},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplayLog(kProgramDir, code, c.log, small).refusal, c.refusal) << c.log.back();
    }
    ReplayLimits noTime;
    // With no time allowed at all, even a single tick line is refused as too slow.
    noTime.maxTime = std::chrono::milliseconds(0);
    EXPECT_EQ(ReplayLog(kProgramDir, code, {"tick 1000"}, noTime).refusal, ReplayRefusal::TooSlow);
}

} // namespace
} // namespace zp
