// zp_bench: how fast the games answer presses and repaint the play area when nothing waits.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/BmpFile.h"
#include "core/SimulationShell.h"
#include "core/ToolBarDisplays.h"
#include "games/drom/Drom.h"
#include "games/kavul/Kavul.h"
#include "games/lopra/Lopra.h"
#include "games/quarn/Quarn.h"
#include "scores/HighscoreTable.h"

namespace zp {
namespace {

template <typename G>
struct Table {
    ShellState state;
    SimulationShell shell{state};
    G game{state, shell};

    Table(std::uint8_t mode, const char* picture)
    {
        state.GameMode = mode;
        state.difficulty = {3, 4, 5, 7, 8}; // the biggest board of every game
        state.generator.SetSeed(12345);
        if (std::optional<Bitmap> sheet = ReadBmpFile(std::string(ZP_PROGRAM_DIR) + picture)) {
            state.GamePicture = std::move(*sheet);
        }
        game.Setup();
        state.State() = Ready;
        game.Paint();
    }

    void NewBoardWhenOver()
    {
        if (state.State() == Solved || state.State() == NoMoves) {
            game.Mix();
            state.State() = Ready;
        }
    }
};

// Presses anywhere on a board of the given extent; a finished board is dealt anew.
template <typename G>
void RandomPresses(benchmark::State& run, std::uint8_t mode, const char* picture, PixelRect board)
{
    Table<G> t(mode, picture);
    RandomGenerator where;
    where.SetSeed(7);
    for (auto _ : run) {
        t.game.MouseDown(board.left + where.Random(board.Width()), board.top + where.Random(board.Height()));
        t.NewBoardWhenOver();
    }
    run.SetItemsProcessed(run.iterations());
}

// On the 12 x 9 field most presses remove a group, and every one runs the end test.
void DromPressesOnAWideField(benchmark::State& run) { RandomPresses<Drom>(run, ModeDrom, "b2.bmp", {26, 23, 410, 311}); }
BENCHMARK(DromPressesOnAWideField);

void DromPressesThatRemoveNothing(benchmark::State& run)
{
    // Two colours in a checkerboard hold no group but the top two bricks of the last column, so
    // the end test after each press on a lone brick looks at nearly the whole field.
    Table<Drom> t(ModeDrom, "b2.bmp");
    DromField field;
    for (int c = 1; c <= 12; ++c) {
        for (int r = 1; r <= 9; ++r) {
            field(c, r) = std::uint8_t(1 + (c + r) % 2);
        }
    }
    field(12, 2) = field(12, 1);
    t.game.SetCells(field);
    for (auto _ : run) {
        t.game.MouseDown(26 + 5, 23 + 5);
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(DromPressesThatRemoveNothing);

void QuarnPressesOnTheBiggestBoard(benchmark::State& run)
{
    RandomPresses<Quarn>(run, ModeQuarn, "b3.bmp", {25, 20, 319, 314});
}
BENCHMARK(QuarnPressesOnTheBiggestBoard);

void LopraPressesOnTheBiggestBoard(benchmark::State& run)
{
    RandomPresses<Lopra>(run, ModeLopra, "b4.bmp", {54, 30, 334, 310});
}
BENCHMARK(LopraPressesOnTheBiggestBoard);

void KavulTicks(benchmark::State& run)
{
    Table<Kavul> t(ModeKavul, "b1.bmp");
    for (auto _ : run) {
        t.game.KavulTick();
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(KavulTicks);

template <typename G>
void FullRepaint(benchmark::State& run, std::uint8_t mode, const char* picture)
{
    Table<G> t(mode, picture);
    for (auto _ : run) {
        t.game.Paint();
        benchmark::DoNotOptimize(t.state.box.Pixels().data());
    }
}
void KavulPaint(benchmark::State& run) { FullRepaint<Kavul>(run, ModeKavul, "b1.bmp"); }
void DromPaint(benchmark::State& run) { FullRepaint<Drom>(run, ModeDrom, "b2.bmp"); }
void QuarnPaint(benchmark::State& run) { FullRepaint<Quarn>(run, ModeQuarn, "b3.bmp"); }
void LopraPaint(benchmark::State& run) { FullRepaint<Lopra>(run, ModeLopra, "b4.bmp"); }
BENCHMARK(KavulPaint);
BENCHMARK(DromPaint);
BENCHMARK(QuarnPaint);
BENCHMARK(LopraPaint);

void ScoreDigits(benchmark::State& run)
{
    Bitmap strip(kDigitStripWidth, kDigitHeight);
    Bitmap box(77, 20);
    std::int32_t value = 0;
    for (auto _ : run) {
        PaintScoreDigits(box, strip, value++);
    }
}
BENCHMARK(ScoreDigits);

// One high-score row through the scrambler, as the table stores it and reads it back.
void ScrambledRowStoredAndRead(benchmark::State& run)
{
    const TChiffre chiffre("", 0);
    HighscoreRow row{"Zinky the Plok player", 123456};
    for (auto _ : run) {
        std::optional<HighscoreRow> back = ReadStoredRow(StoredRowText(row, chiffre), chiffre);
        benchmark::DoNotOptimize(back);
        ++row.score;
    }
}
BENCHMARK(ScrambledRowStoredAndRead);

} // namespace
} // namespace zp

BENCHMARK_MAIN();
