// Board codes: every game and level deals its board again from its code, on every build the same;
// a code with a typo, two swapped neighbours, a value out of range or a wrong form deals nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "shell/BoardCode.h"
#include "shell/BoardSolvers.h"
#include "texts/Messages.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

// Fingerprints the current game's board from the four game objects and the state, so boards from
// two runners can be compared.
std::uint64_t Board(testing::ScriptRunner& run)
{
    MainForm& f = run.Form();
    return CurrentFingerprint({f.kavul(), f.drom(), f.quarn(), f.lopra()}, run.State(), run.State().GameMode);
}

// The boards' games and the difficulties of every level each game has.
std::vector<BoardCode> EveryLevel(std::uint32_t seed)
{
    // Holds 28 codes, all with the same seed: 3 Kavul (tmode 1 to 3), 16 Drom (gmode 1 to 4 times
    // gcmode 2 to 5), 4 Quarn (imode 4 to 7) and 5 Lopra (smode 4 to 8).
    std::vector<BoardCode> levels;
    auto add = [&](std::uint8_t mode, auto set) {
        BoardCode code{mode, {}, seed};
        set(code.difficulty);
        levels.push_back(code);
    };
    for (int t = 1; t <= 3; ++t) {
        add(ModeKavul, [&](Difficulty& d) { d.tmode = t; });
    }
    for (int g = 1; g <= 4; ++g) {
        for (int c = 2; c <= 5; ++c) {
            // A comma expression sets both Drom fields in one statement.
            add(ModeDrom, [&](Difficulty& d) { d.gmode = g, d.gcmode = c; });
        }
    }
    for (int i = 4; i <= 7; ++i) {
        add(ModeQuarn, [&](Difficulty& d) { d.imode = i; });
    }
    for (int s = 4; s <= 8; ++s) {
        add(ModeLopra, [&](Difficulty& d) { d.smode = s; });
    }
    return levels;
}

// The dealer's code must give the player the same mode, board and code. It must also give a Ready
// board, with no dialog on the player's side.
TEST(BoardCode, EveryGameAndLevelDealsItsBoardAgainFromItsCode)
{
    testing::ScriptRunner dealer;
    dealer.Run("start 7");
    testing::ScriptRunner player;
    player.Run("start 3");
    for (const BoardCode& level : EveryLevel(0)) {
        // Dealt as a player deals: the game chosen, its difficulty set, a new board mixed.
        dealer.Run("game " + std::to_string(level.mode));
        ApplyBoardDifficulty(level, dealer.State().difficulty);
        dealer.Run("mix");
        const std::string code = dealer.Form().CurrentBoardCode();
        SCOPED_TRACE(code);
        std::string out;
        // The code command's reply is expected to be one JSON line holding the same code.
        ASSERT_FALSE(dealer.Session().Run("code", out));
        EXPECT_EQ(out, "{\"code\":\"" + code + "\"}\n");

        // dump comes first in each script, and the dialog checks that follow expect only what play
        // brings up.
        player.Run("dump\nplay " + code);
        EXPECT_EQ(player.State().GameMode, level.mode);
        EXPECT_EQ(Board(player), Board(dealer));
        EXPECT_EQ(player.Form().CurrentBoardCode(), code);
        EXPECT_EQ(player.State().State(), Ready);
        EXPECT_TRUE(player.Session().Frontend().dialogs.empty());
    }
}

// Codes whose boards must come out the same on every processor and system the program runs on.
TEST(BoardCode, KnownCodesDealKnownBoards)
{
    struct Known {
        const char* code;
        std::uint64_t board;
    };
    // Each code is pinned to a fingerprint, so any change in dealing or fingerprinting on any
    // build makes these fail.
    const Known known[] = {
        {"KAVUL-3-3FAV-FQFK", 2902745983413160842ull},
        {"KAVUL-1-0000-C1SH", 1217366215477496347ull},
        {"DROM-45-2000-0015", 3991979710084890265ull},
        {"DROM-12-0000-0R9C", 7985693227802227687ull},
        {"DROM-23-0938-NKRP", 17663053187440688883ull}, // the example the refusal and the README show
        {"QUARN-7-3ZZZ-ZZZQ", 8191844235248119153ull},
        {"QUARN-4-0000-01AG", 16890252349573868818ull},
        {"LOPRA-8-09NF-6YZ5", 6340541124707118248ull},
        {"LOPRA-4-0000-002Y", 12665311295118606235ull},
    };
    testing::ScriptRunner run;
    run.Run("start 1");
    for (const Known& k : known) {
        run.Run(std::string("play ") + k.code);
        EXPECT_EQ(Board(run), k.board) << k.code;
    }
}

// Every symbol written wrong and every two neighbours swapped, in codes of every level.
TEST(BoardCode, AnyOneTypoOrSwapOfNeighboursIsRefused)
{
    // The alphabet has 32 symbols, so each symbol is five bits; I, L, O and U are not in it. Four
    // seeds, from 0 to the largest 32-bit value, are tried.
    const std::string symbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (std::uint32_t seed : {0u, 1u, 0x7A3C91E5u, 0xFFFFFFFFu}) {
        for (const BoardCode& level : EveryLevel(seed)) {
            const std::string code = EncodeBoardCode(level);
            ASSERT_TRUE(DecodeBoardCode(code)) << code;
            for (std::size_t i = 0; i < code.size(); ++i) {
                for (char c : symbols) {
                    std::string typo = code;
                    // This also replaces a dash by a symbol, which must be refused too.
                    typo[i] = c;
                    if (typo != code) {
                        EXPECT_FALSE(DecodeBoardCode(typo)) << typo;
                    }
                }
                // Neighbours in the text, and across a dash.
                for (std::size_t j : {i + 1, i + 2}) {
                    std::string swapped = code;
                    // j is i + 2 only when a dash lies between, so the two symbols either side of
                    // the dash are swapped.
                    if (j < code.size() && (j == i + 1 || code[i + 1] == '-')) {
                        std::swap(swapped[i], swapped[j]);
                        if (swapped != code) {
                            EXPECT_FALSE(DecodeBoardCode(swapped)) << swapped;
                        }
                    }
                }
            }
        }
    }
}

TEST(BoardCode, OnlyCodesOfTheRightFormWithValuesInRangeAreTaken)
{
    const std::string code = EncodeBoardCode({ModeDrom, {2, 2, 3, 6, 5}, 0x12345678u});
    // Written by hand: any case, the look-alikes of 0 and 1, blanks around it.
    std::string relaxed = " \t";
    for (char c : code) {
        // Lowercase letters and o and l for 0 and 1 are expected to read as the written form;
        // re-encoding must give back the exact code.
        relaxed += c == '0' ? 'o' : c == '1' ? 'l' : char(std::tolower(static_cast<unsigned char>(c)));
    }
    relaxed += " \r\n";
    std::optional<BoardCode> typed = DecodeBoardCode(relaxed);
    ASSERT_TRUE(typed) << relaxed;
    EXPECT_EQ(EncodeBoardCode(*typed), code);

    // The last nine characters are four symbols, a dash and four symbols. The final symbol is the
    // check and the seven before it hold the seed.
    const std::string seedAndCheck = code.substr(code.size() - 9);
    std::vector<std::string> refused = {
        "",
        "   ",
        "DROM",
        code.substr(0, code.size() - 5),
        code + "-",
        code + "0",
        code.substr(1),
        "DROM 22 " + seedAndCheck.substr(0, 4) + " " + seedAndCheck.substr(5),
        "DROM-22-" + seedAndCheck.substr(0, 4) + seedAndCheck.substr(5),
        "DROM--22-" + seedAndCheck,
        "CHESS-22-" + seedAndCheck,
        "KAVUL-22-" + seedAndCheck,
        "DROM-2-" + seedAndCheck,
        "DROM-222-" + seedAndCheck,
        code.substr(0, code.size() - 1) + "U",
        code.substr(0, code.size() - 1) + "\xC3\x9C",
        code.substr(0, code.size() - 1) + '\0',
        code + '\0',
        std::string(code.size(), '-'),
    };
    // Well-formed and well-checked, but a difficulty the game does not have.
    for (BoardCode outOfRange : EveryLevel(5)) {
        // Indexing by mode only works if Kavul, Drom, Quarn and Lopra are 0 to 3. The values set
        // are one step past each range: tmode 4, gmode 5, imode and smode 9, then 0 or 3 below
        // them. Each code is well formed with a valid check, yet decoding must refuse it.
        std::int32_t* values[] = {&outOfRange.difficulty.tmode, &outOfRange.difficulty.gmode,
                                  &outOfRange.difficulty.imode, &outOfRange.difficulty.smode};
        *values[outOfRange.mode] = outOfRange.mode == ModeDrom ? 5 : outOfRange.mode == ModeKavul ? 4 : 9;
        refused.push_back(EncodeBoardCode(outOfRange));
        *values[outOfRange.mode] = outOfRange.mode == ModeKavul || outOfRange.mode == ModeDrom ? 0 : 3;
        refused.push_back(EncodeBoardCode(outOfRange));
    }
    for (const std::string& text : refused) {
        EXPECT_FALSE(DecodeBoardCode(text)) << text;
    }
    // A seed beyond 32 bits, whichever check symbol follows.
    for (char top : std::string("456789ABCDEFGHJKMNPQRSTVWXYZ")) {
        for (char check : std::string("0123456789ABCDEFGHJKMNPQRSTVWXYZ")) {
            std::string beyond = code;
            beyond[code.size() - 9] = top;
            beyond.back() = check;
            EXPECT_FALSE(DecodeBoardCode(beyond)) << beyond;
        }
    }
}

TEST(BoardCode, ARefusedCodeIsToldInThePlayersLanguageAndTheBoardStays)
{
    testing::ScriptRunner run;
    run.Run("answer language german\nstart 4\ngame 1\ndump");
    const std::uint64_t board = Board(run);
    const std::string code = run.Form().CurrentBoardCode();
    std::string typo = code;
    // The last symbol is changed to A, or to B if it was already A, so the code always differs.
    typo.back() = typo.back() == 'A' ? 'B' : 'A';
    run.Run("play " + typo);
    EXPECT_EQ(run.Session().Frontend().dialogs, std::vector<std::string>{"TErrorBox"});
    EXPECT_EQ(run.Session().Frontend().errors, std::vector<std::string>{BoardCodeRefusedText(1)});
    EXPECT_EQ(run.State().GameMode, ModeDrom);
    EXPECT_EQ(Board(run), board);
    EXPECT_EQ(run.Form().CurrentBoardCode(), code);
}

// Playing a Lopra code must ask before giving up a Lopra board in play. Asked from another game,
// the yes gives up the Lopra board.
TEST(BoardCode, TheBoardInPlayOfTheCodesGameIsGivenUpOnlyWhenThePlayerSaysSo)
{
    testing::ScriptRunner run;
    run.Run("answer highscore cancel\nstart 4\ngame 3");
    const std::string otherBoard = EncodeBoardCode({ModeLopra, {2, 2, 3, 6, 4}, 99});
    // Pressing the hint's point is a move, which puts the board into play.
    std::optional<HintMove> move = run.Form().WaitHint();
    ASSERT_TRUE(move && move->press);
    run.Form().PlayAreaPress(move->press->x, move->press->y, LeftButton);
    ASSERT_EQ(run.State().State(), Playing);
    const std::uint64_t inPlay = Board(run);

    // Answering no must keep the board in play and leave the state Playing.
    run.Run("dump\nanswer newgame no\nplay " + otherBoard);
    EXPECT_EQ(run.Session().Frontend().dialogs, std::vector<std::string>{"TNewGameDlg"});
    EXPECT_EQ(Board(run), inPlay);
    EXPECT_EQ(run.State().State(), Playing);

    // From another game, the LOPRA board in play is the one the code gives up.
    run.Run("dump\ngame 0\nanswer newgame yes\nplay " + otherBoard);
    EXPECT_EQ(run.Session().Frontend().dialogs, std::vector<std::string>{"TNewGameDlg"});
    EXPECT_EQ(run.State().GameMode, ModeLopra);
    EXPECT_EQ(run.Form().CurrentBoardCode(), otherBoard);
    EXPECT_EQ(run.State().State(), Ready);
}

} // namespace
} // namespace zp
