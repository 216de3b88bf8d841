// The solvers: their lines replayed through the games as a player makes them, and their pars on
// boards small enough to try every press there is.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <tuple>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ExactSearch.h"
#include "games/drom/DromSolver.h"
#include "games/kavul/KavulSolver.h"
#include "games/lopra/LopraSolver.h"
#include "games/quarn/QuarnSolver.h"
#include "tests/support/RecordingShell.h"

namespace zp {
namespace {

// One game on a recording shell, played the way a player plays it: presses on the play area and
// keys, the KAVUL's moves ticked to their end.
template <typename Game, std::uint8_t Mode>
struct Table {
    explicit Table(const Difficulty& difficulty)
    {
        state.GameMode = Mode;
        state.difficulty = difficulty;
        game.Setup();
        state.GameState[Mode] = Ready;
    }

    void Make(const HintMove& move)
    {
        if (move.key) {
            if constexpr (Mode == ModeKavul) {
                game.KavulKeyDown(*move.key);
                while (game.Moving()) {
                    game.KavulTick();
                }
            }
        }
        if (move.press) {
            game.MouseDown(move.press->x, move.press->y);
        }
        if (move.then) {
            game.MouseDown(move.then->x, move.then->y);
        }
    }

    bool Over() const { return state.GameState[Mode] == Solved || state.GameState[Mode] == NoMoves; }
    std::int32_t Score() const { return state.Score[Mode]; }

    ShellState state;
    testing::RecordingShell shell{state};
    Game game{state, shell};
};

template <typename Game, typename Rules, std::uint8_t Mode, typename Solve>
void ReplayScoresThePar(const Difficulty& difficulty, std::uint32_t seed, Solve solve)
{
    Table<Game, Mode> table(difficulty);
    table.state.generator.SetSeed(seed);
    table.game.Setup();
    SolvedLine line = solve(Rules::Of(table.game, table.state), difficulty, SearchBudget{3000});
    ASSERT_EQ(line.moves.size(), line.fingerprints.size());
    for (std::size_t i = 0; i < line.moves.size(); ++i) {
        std::uint64_t before = Rules::Key(Rules::Of(table.game, table.state));
        ASSERT_EQ(before, line.fingerprints[i]) << "move " << i;
        ASSERT_FALSE(table.Over()) << "move " << i;
        table.Make(line.moves[i]);
        // Every hint is a move the rules accept: it changes the board or ends it.
        EXPECT_TRUE(table.Over() || Rules::Key(Rules::Of(table.game, table.state)) != before) << "move " << i;
    }
    EXPECT_EQ(table.Score(), line.par);
    EXPECT_GT(line.par, 0);
}

TEST(SolverLine, ReplayedThroughTheGameScoresExactlyThePar)
{
    Difficulty small{1, 1, 3, 4, 4};
    for (std::uint32_t seed : {7u, 8u}) {
        SCOPED_TRACE(seed);
        ReplayScoresThePar<Kavul, KavulRules, ModeKavul>(small, seed, SolveKavul);
        ReplayScoresThePar<Drom, DromRules, ModeDrom>(small, seed, SolveDrom);
        ReplayScoresThePar<Quarn, QuarnRules, ModeQuarn>(small, seed, SolveQuarn);
        ReplayScoresThePar<Lopra, LopraRules, ModeLopra>(small, seed, SolveLopra);
    }
}

// The best final score over every press a player could make, tried through the game itself.
// Presses that change neither the board nor the game's state are left out (they only cost).
template <typename Game, std::uint8_t Mode, typename Board, typename Load, typename Current>
class Exhaustive {
public:
    using Presses = std::function<std::vector<HintMove>(const Board&)>;

    Exhaustive(Table<Game, Mode>& table, Presses presses, Load load, Current current, int maxDepth)
        : table_(table), presses_(std::move(presses)), load_(load), current_(current), maxDepth_(maxDepth)
    {
    }

    std::int32_t Best(const Board& board, std::int32_t score, int depth = 0)
    {
        if (depth >= maxDepth_) {
            return score;
        }
        auto key = std::make_tuple(Fingerprint(board), score, depth);
        if (auto it = memo_.find(key); it != memo_.end()) {
            return it->second;
        }
        std::optional<std::int32_t> best;
        for (const HintMove& press : presses_(board)) {
            load_(board, score);
            table_.Make(press);
            Board after = current_();
            if (table_.Over()) {
                best = std::max(best.value_or(table_.Score()), table_.Score());
            } else if (!(after == board)) {
                std::int32_t s = Best(after, table_.Score(), depth + 1);
                best = std::max(best.value_or(s), s);
            }
        }
        std::int32_t result = best.value_or(score);
        memo_[key] = result;
        return result;
    }

private:
    Table<Game, Mode>& table_;
    Presses presses_;
    Load load_;
    Current current_;
    int maxDepth_;
    std::map<std::tuple<std::uint64_t, std::int32_t, int>, std::int32_t> memo_;
};

template <typename Game, std::uint8_t Mode, typename Board, typename Load, typename Current>
Exhaustive<Game, Mode, Board, Load, Current> MakeExhaustive(Table<Game, Mode>& table,
                                                            typename Exhaustive<Game, Mode, Board, Load, Current>::Presses presses,
                                                            Load load, Current current, int maxDepth = 1000)
{
    return {table, std::move(presses), load, current, maxDepth};
}

// The same presses on every board.
template <typename Board>
std::function<std::vector<HintMove>(const Board&)> Always(std::vector<HintMove> presses)
{
    return [presses](const Board&) { return presses; };
}

HintMove Press(int x, int y) { return {PlayAreaPoint{x, y}, std::nullopt, std::nullopt, {}}; }

// A quick answer of little work and more to go on with: where the score is additive, a tiny
// board's every line is tried within it.
SearchBudget BeyondQuick()
{
    SearchBudget budget{20000};
    budget.quick = 500;
    return budget;
}

TEST(SolverPar, DromEqualsTheBestOfEveryPressOnTinyFields)
{
    // The bottom rows of a six-column field; '.' is empty, digits are colours.
    const std::vector<std::vector<std::string>> fields = {
        {"..1...", "122133", "311223"},
        {"121212", "212121"},
        {"1122..", "2211..", "1212.."},
        {"3.....", "23....", "3321..", "1123.."},
    };
    Difficulty d{2, 1, 3, 6, 5};
    for (const auto& rows : fields) {
        SCOPED_TRACE(rows.back());
        DromField field;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (int c = 1; c <= 6; ++c) {
                char ch = rows[i][std::size_t(c - 1)];
                field(c, kDromRows - int(rows.size()) + 1 + int(i)) = ch == '.' ? 0 : std::uint8_t(ch - '0');
            }
        }
        Table<Drom, ModeDrom> table(d);
        std::vector<HintMove> presses;
        for (int c = 1; c <= 6; ++c) {
            for (int r = 1; r <= kDromRows; ++r) {
                presses.push_back(Press(table.game.Left() + 32 * (c - 1) + 16, 23 + 32 * (r - 1) + 16));
            }
        }
        auto load = [&](const DromField& f, std::int32_t score) {
            table.game.SetCells(f);
            table.state.Score[ModeDrom] = score;
            table.state.GameState[ModeDrom] = Playing;
            table.state.TimeFactor = 1.0f;
        };
        auto exhaustive = MakeExhaustive<Drom, ModeDrom, DromField>(table, Always<DromField>(presses), load,
                                                                    [&] { return table.game.Cells(); });
        SolvedLine line = SolveDrom({field, 0, false}, d, BeyondQuick());
        EXPECT_EQ(line.par, exhaustive.Best(field, 0));
        EXPECT_TRUE(line.optimal);
    }
}

TEST(SolverPar, LopraEqualsTheBestOfEveryPressOnTinyBoards)
{
    const std::vector<std::vector<std::string>> boards = {
        {"13..", "2...", "....", "...."},
        {"17..", "46..", "5...", "...."},
        {"1234", "....", "....", "...."},
        {"77..", "15..", ".3..", "...."},
        // Groups apart, played one after the other, and one too large to be valued exactly.
        {"1212", "2121", "33..", "..47"},
    };
    Difficulty d{2, 2, 3, 6, 4};
    for (const auto& rows : boards) {
        SCOPED_TRACE(rows.front());
        LopraBoard board;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                char ch = rows[std::size_t(r)][std::size_t(c)];
                board(c, r) = ch == '.' ? 0 : ch - '0';
            }
        }
        Table<Lopra, ModeLopra> table(d);
        std::vector<HintMove> presses;
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                int x = table.game.Left() + 35 * c + 17;
                int y = table.game.Top() + 35 * r + 17;
                for (HintMove p : {Press(x + 12, y), Press(x - 12, y), Press(x, y + 12), Press(x, y - 12)}) {
                    presses.push_back(p);
                }
            }
        }
        auto load = [&](const LopraBoard& b, std::int32_t score) {
            table.game.SetCells(b);
            table.state.Score[ModeLopra] = score;
            table.state.GameState[ModeLopra] = Playing;
            table.state.TimeFactor = 1.0f;
        };
        auto exhaustive = MakeExhaustive<Lopra, ModeLopra, LopraBoard>(table, Always<LopraBoard>(presses), load,
                                                                       [&] { return table.game.Cells(); });
        SolvedLine line = SolveLopra({board, 0, false}, d, BeyondQuick());
        EXPECT_EQ(line.par, exhaustive.Best(board, 0));
        EXPECT_TRUE(line.optimal);
    }
}

// A 4 x 4 board by rows; '.' is empty, digits are objects, letters a..f placed objects of type 1..6.
QuarnBoard QuarnBoardOf(const std::vector<std::string>& rows)
{
    QuarnBoard board;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            char ch = rows[std::size_t(r)][std::size_t(c)];
            board.At(c, r) = ch == '.' ? 0 : ch >= 'a' ? -(ch - 'a' + 1) : ch - '0';
        }
    }
    return board;
}

TEST(SolverMoves, QuarnOffersOneDisintegrationAndPlacementsOnlyWhereTheyCanPay)
{
    // 1 and 2 side by side block each other; the 5 can go at once.
    const struct {
        std::vector<std::string> rows;
        std::int32_t score;
        bool disintegration;
        std::size_t placements;
    } cases[] = {
        // The score pays for both placements: they can wait until the 5 is gone, as they cost the same.
        {{"12..", "....", "...5", "...."}, 40, true, 0},
        // At 0 a placement costs nothing, but only before the first disintegration: all four types
        // on each of the two, besides the 5.
        {{"12..", "....", "...5", "...."}, 0, true, 8},
        // A score that cannot pay for both may be better spent on them before the 5 adds to it.
        {{"12..", "....", "...5", "...."}, 10, true, 8},
        // Nothing else left: placements are the only way on.
        {{"12..", "....", "....", "...."}, 40, false, 8},
        // A type beside the object is no choice: the 5 next to the 2 leaves it three.
        {{"125.", "....", "....", "...."}, 0, true, 7},
        // An object blocked by a placed counterpart can only be placed itself.
        {{"1b..", "....", "....", "...."}, 40, false, 4},
    };
    Difficulty d{2, 2, 3, 4, 5};
    QuarnRules rules(d);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.front() + " " + std::to_string(c.score));
        QuarnBoard board = QuarnBoardOf(c.rows);
        std::vector<QuarnRules::Move> moves;
        rules.Moves({board, c.score, false}, moves);
        std::size_t disintegrations = 0;
        for (const QuarnRules::Move& m : moves) {
            disintegrations += Quarn::Counterparts(m.type, board.At(m.c, m.r)) ? 1 : 0;
        }
        EXPECT_EQ(disintegrations, c.disintegration ? 1u : 0u);
        EXPECT_EQ(moves.size() - disintegrations, c.placements);
    }
}

TEST(SolverPar, QuarnEqualsTheBestOfEveryPressOnTinyBoards)
{
    // Counterparts side by side block each other, so these boards need placements; starting
    // scores above 0 make the placements cost.
    const struct {
        std::vector<std::string> rows;
        std::int32_t score;
    } cases[] = {
        {{"12..", "....", "....", "...."}, 0},
        {{"12..", "....", "....", "...."}, 40},
        {{"12..", ".5..", "....", "...."}, 30},
        {{"1...", "2...", "....", "...6"}, 10},
    };
    Difficulty d{2, 2, 3, 4, 5};
    for (const auto& [rows, score] : cases) {
        SCOPED_TRACE(rows.front() + " " + std::to_string(score));
        QuarnBoard board = QuarnBoardOf(rows);
        Table<Quarn, ModeQuarn> table(d);
        // Every type on every object; a press on an empty cell or a placed object changes nothing.
        auto presses = [](const QuarnBoard& b) {
            std::vector<HintMove> out;
            for (int c = 0; c < 4; ++c) {
                for (int r = 0; r < 4; ++r) {
                    if (b.At(c, r) <= 0) {
                        continue;
                    }
                    quarn::Point cell = quarn::CellPosition(4, c, r);
                    for (int t = 1; t <= quarn::kTypeCount; ++t) {
                        quarn::Point item = quarn::PalettePosition(t);
                        out.push_back({PlayAreaPoint{item.x + 24, item.y + 24},
                                       PlayAreaPoint{cell.x + 20, cell.y + 20}, std::nullopt, {}});
                    }
                }
            }
            return out;
        };
        auto load = [&](const QuarnBoard& b, std::int32_t s) {
            table.game.LoadBoard(b);
            table.state.Score[ModeQuarn] = s;
            table.state.GameState[ModeQuarn] = Playing;
            table.state.TimeFactor = 1.0f;
        };
        // Placements can go round in circles; no best line here needs more than a move an object
        // and two placements.
        int objects = 0;
        for (const std::string& row : rows) {
            objects += int(std::count_if(row.begin(), row.end(), [](char ch) { return ch != '.'; }));
        }
        auto exhaustive = MakeExhaustive<Quarn, ModeQuarn, QuarnBoard>(
            table, presses, load, [&] { return table.game.Board(); }, objects + 2);
        EXPECT_EQ(SolveQuarn({board, score, false}, d, SearchBudget{}).par, exhaustive.Best(board, score));
    }
}

// A 7 x 5 board by rows: digits are pills, letters a..c eaten cells of value 1..3, K the KAVUL on a 1.
KavulRules::Position KavulPositionOf(const std::vector<std::string>& rows, std::int32_t score = 0)
{
    KavulRules::Position p;
    p.score = score;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            char ch = rows[std::size_t(r)][std::size_t(c)];
            if (ch == 'K') {
                p.column = std::int8_t(c);
                p.row = std::int8_t(r);
                ch = '1';
            }
            p.cells.At(c, r) = std::int8_t(ch >= 'a' ? -(ch - 'a' + 1) : ch - '0');
        }
    }
    return p;
}

TEST(SolverMoves, KavulMovesEndWhereTheGamesTicksEndThem)
{
    // Eaten cells crossed and landed on, a score too low to pay for them, moves off the board and
    // onto eaten neighbours, and a last move after which no way is left.
    const struct {
        std::vector<std::string> rows;
        std::int32_t score;
    } cases[] = {
        {{"1111111", "1a3K2c1", "1111111", "1c11111", "1111111"}, 0},
        {{"1111111", "1a3K2b1", "1111111", "1c11111", "1111111"}, 22},
        {{"bbbbbbb", "b1K1cbb", "bb2bbbb", "bbbbbbb", "bbbbbbb"}, 100},
        {{"3aaaaaa", "a2K2aaa", "aaaaaaa", "aaaaaaa", "aaaaaaa"}, 5},
    };
    Difficulty d{1, 2, 3, 6, 5};
    KavulRules rules(d);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows[1] + " " + std::to_string(c.score));
        KavulRules::Position start = KavulPositionOf(c.rows, c.score);
        for (std::int8_t direction = 0; direction < 4; ++direction) {
            SCOPED_TRACE(int(direction));
            Table<Kavul, ModeKavul> table(d);
            table.game.LoadPosition(start.cells.Board(), start.column, start.row);
            table.state.Score[ModeKavul] = start.score;
            table.state.GameState[ModeKavul] = Playing;
            table.Make({std::nullopt, std::nullopt, std::uint16_t(37 + direction), {}});
            KavulRules::Position after;
            bool played = rules.Play(start, {direction}, after);
            std::vector<KavulRules::Move> moves;
            rules.Moves(start, moves);
            bool offered = std::any_of(moves.begin(), moves.end(), [&](auto m) { return m.direction == direction; });
            EXPECT_EQ(played, offered);
            KavulRules::Position game = KavulRules::Of(table.game, table.state);
            if (!played) {
                EXPECT_EQ(KavulRules::Key(game), KavulRules::Key(start));
                continue;
            }
            EXPECT_EQ(KavulRules::Key(after), KavulRules::Key(game));
            EXPECT_EQ(after.score, game.score);
            EXPECT_EQ(after.over, game.over);
        }
    }
}

TEST(SolverPar, KavulEqualsTheBestOfEveryKeyOnTinyBoards)
{
    const std::vector<std::vector<std::string>> boards = {
        {"aaaaaaa", "a1K21aa", "aa1aaaa", "aa2aaaa", "aaaaaaa"},
        {"ccccccc", "c12K12c", "c1ccc2c", "c2c1c1c", "ccccccc"},
        {"3333333", "3a1K1a3", "3333333", "bbbbbbb", "2222222"},
    };
    Difficulty d{1, 2, 3, 6, 5};
    for (const auto& rows : boards) {
        SCOPED_TRACE(rows[1]);
        KavulRules::Position start = KavulPositionOf(rows);
        const KavulBoard cells = start.cells.Board();
        const int kc = start.column;
        const int kr = start.row;
        Table<Kavul, ModeKavul> table(d);
        std::vector<HintMove> keys;
        for (std::uint16_t key : {37, 38, 39, 40}) {
            keys.push_back({std::nullopt, std::nullopt, key, {}});
        }
        struct Where {
            KavulBoard cells;
            int column, row;
            bool operator==(const Where&) const = default;
        };
        auto load = [&](const Where& w, std::int32_t score) {
            table.game.LoadPosition(w.cells, w.column, w.row);
            table.state.Score[ModeKavul] = score;
            table.state.GameState[ModeKavul] = Playing;
        };
        auto current = [&] { return Where{table.game.Cells(), table.game.Column(), table.game.Row()}; };
        // The solver stops a line as long as the board has cells; so does the reference.
        auto exhaustive = MakeExhaustive<Kavul, ModeKavul, Where>(table, Always<Where>(keys), load, current, 35);
        EXPECT_EQ(SolveKavul(start, d, SearchBudget{}).par, exhaustive.Best(Where{cells, kc, kr}, 0));
    }
}

// The position a seeded board is dealt in.
template <typename Game, typename Rules, std::uint8_t Mode>
typename Rules::Position Dealt(const Difficulty& difficulty, std::uint32_t seed)
{
    Table<Game, Mode> table(difficulty);
    table.state.generator.SetSeed(seed);
    table.game.Setup();
    return Rules::Of(table.game, table.state);
}

// DROM's rules without their bound: the exact search then tries every line.
struct UnboundedDrom {
    using Position = DromRules::Position;
    using Move = DromRules::Move;
    static constexpr bool kAdditiveScore = true;

    void Moves(const Position& p, std::vector<Move>& out) const { rules.Moves(p, out); }
    bool Play(const Position& p, const Move& m, Position& out) { return rules.Play(p, m, out); }
    static std::uint64_t Key(const Position& p) { return DromRules::Key(p); }

    DromRules rules;
};

TEST(SolverExact, DromBoundNeverBelowWhatIsLeftAndPruningKeepsTheOptimum)
{
    // Dealt six-column fields cut down to their bottom rows, so that every line can be tried.
    const struct {
        int colours;
        int rows;
        std::uint32_t seed;
    } cases[] = {{2, 9, 1}, {3, 5, 2}, {3, 6, 5}, {4, 4, 3}, {5, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.colours << " colours, " << c.rows << " rows, seed " << c.seed);
        const Difficulty d{2, 1, c.colours, 6, 5};
        DromRules::Position root = Dealt<Drom, DromRules, ModeDrom>(d, c.seed);
        for (int col = 1; col <= 6; ++col) {
            for (int r = 1; r <= kDromRows - c.rows; ++r) {
                root.cells(col, r) = 0;
            }
        }
        // High enough that the end's penalty never meets zero.
        root.score = 1000;
        const std::int64_t plenty = 100000000;

        UnboundedDrom unbounded{DromRules(d)};
        ExactSearch<UnboundedDrom> every(unbounded, std::size_t(1) << 20);
        std::int64_t expanded = 0;
        ASSERT_TRUE(every.Resume(root, plenty, expanded, nullptr));
        const std::int32_t best = every.Gain();

        DromRules rules(d);
        auto replayed = [&](const std::vector<DromRules::Move>& line, bool checkBound) {
            DromRules::Position p = root;
            for (const DromRules::Move& m : line) {
                if (checkBound) {
                    EXPECT_GE(rules.Bound(p), best - (p.score - root.score));
                }
                DromRules::Position next;
                EXPECT_TRUE(rules.Play(p, m, next));
                p = next;
            }
            EXPECT_TRUE(p.over);
            return p.score - root.score;
        };
        // Along a best line, what is left to gain is the most there is from each position on.
        EXPECT_EQ(replayed(every.Line(root), true), best);

        // Against a line known to gain less, or as much as the best, the same best and a line to it.
        for (std::optional<std::int32_t> known : {std::optional<std::int32_t>{}, std::optional<std::int32_t>{best - 40},
                                                  std::optional<std::int32_t>{best}}) {
            ExactSearch<DromRules> pruned(rules, std::size_t(1) << 20);
            std::int64_t prunedExpanded = 0;
            ASSERT_TRUE(pruned.Resume(root, plenty, prunedExpanded, nullptr, known));
            EXPECT_EQ(pruned.Gain(), best);
            EXPECT_EQ(replayed(pruned.Line(root), false), best);
            EXPECT_LE(prunedExpanded, expanded);
        }
    }
}

// What a solve tells on its way, and what it returns.
struct Told {
    std::vector<SolvedLine> lines;
    SolvedLine result;
};

template <typename Position, typename Solve>
Told SolveTelling(const Position& p, const Difficulty& difficulty, SearchBudget budget, Solve solve)
{
    Told told;
    budget.improved = [&](const SolvedLine& line) { told.lines.push_back(line); };
    told.result = solve(p, difficulty, budget);
    return told;
}

TEST(SolverAnytime, TellsOnlyBetterLinesTheFirstWithinTheQuickWorkAndEndsWithTheLast)
{
    SearchBudget budget{30000};
    budget.quick = 3000;
    const Difficulty d{2, 1, 4, 6, 6};
    const struct {
        const char* game;
        Told told;
    } cases[] = {
        {"DROM", SolveTelling(Dealt<Drom, DromRules, ModeDrom>(d, 11), d, budget, SolveDrom)},
        {"LOPRA", SolveTelling(Dealt<Lopra, LopraRules, ModeLopra>(d, 11), d, budget, SolveLopra)},
    };
    for (const auto& [game, told] : cases) {
        SCOPED_TRACE(game);
        // The greedy line and at least one better: the search does go on after its first answer.
        ASSERT_GE(told.lines.size(), 2u);
        EXPECT_LE(told.lines.front().expanded, budget.quick);
        for (std::size_t i = 1; i < told.lines.size(); ++i) {
            EXPECT_GT(told.lines[i].par, told.lines[i - 1].par) << i;
            EXPECT_GE(told.lines[i].expanded, told.lines[i - 1].expanded) << i;
        }
        EXPECT_EQ(told.result.par, told.lines.back().par);
        EXPECT_EQ(told.result.fingerprints, told.lines.back().fingerprints);
        EXPECT_LE(told.result.expanded, budget.expansions);
        EXPECT_FALSE(told.result.optimal);
    }
}

template <typename Game, typename Rules, std::uint8_t Mode, typename Solve>
void ExpectTheSameLineWhetherToldOrNot(const Difficulty& d, Solve solve)
{
    typename Rules::Position p = Dealt<Game, Rules, Mode>(d, 5);
    SolvedLine quiet = solve(p, d, BeyondQuick());
    SolvedLine told = SolveTelling(p, d, BeyondQuick(), solve).result;
    EXPECT_EQ(told.par, quiet.par);
    EXPECT_EQ(told.fingerprints, quiet.fingerprints);
    EXPECT_EQ(told.optimal, quiet.optimal);
    EXPECT_EQ(told.expanded, quiet.expanded);
}

TEST(SolverAnytime, TheSameLineWhetherOrNotAnyoneIsTold)
{
    const Difficulty d{2, 1, 3, 5, 5};
    ExpectTheSameLineWhetherToldOrNot<Kavul, KavulRules, ModeKavul>(d, SolveKavul);
    ExpectTheSameLineWhetherToldOrNot<Drom, DromRules, ModeDrom>(d, SolveDrom);
    ExpectTheSameLineWhetherToldOrNot<Quarn, QuarnRules, ModeQuarn>(d, SolveQuarn);
    ExpectTheSameLineWhetherToldOrNot<Lopra, LopraRules, ModeLopra>(d, SolveLopra);
}

TEST(SolverAnytime, ProvenBestOnlyWhenEveryLineWasTried)
{
    // A tiny field gets through the exact search, unless the search is stopped; the widest field
    // with five colours has far too many positions for it.
    DromField tiny;
    for (int c = 1; c <= 4; ++c) {
        tiny(c, kDromRows) = std::uint8_t(1 + c % 2);
        tiny(c, kDromRows - 1) = std::uint8_t(1 + (c / 2) % 2);
    }
    const Difficulty narrow{2, 1, 2, 6, 5};
    std::atomic<bool> stop{true};
    SearchBudget stopped = BeyondQuick();
    stopped.stop = &stop;
    EXPECT_TRUE(SolveDrom({tiny, 0, false}, narrow, BeyondQuick()).optimal);
    EXPECT_FALSE(SolveDrom({tiny, 0, false}, narrow, stopped).optimal);

    const Difficulty widest{2, 4, 5, 6, 8};
    EXPECT_FALSE(SolveDrom(Dealt<Drom, DromRules, ModeDrom>(widest, 3), widest, BeyondQuick()).optimal);
    EXPECT_FALSE(SolveLopra(Dealt<Lopra, LopraRules, ModeLopra>(widest, 3), widest, BeyondQuick()).optimal);
}

} // namespace
} // namespace zp
