// Fuzz target: the stored high-score rows, any bytes of any length. A row that reads stores
// back to itself; the table shows a damaged row as empty and leaves it stored until OK; after OK
// every row is stored so that it reads back as the dialog showed it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/FuzzCheck.h"
#include "scores/Cp1252.h"
#include "scores/HighscoreTable.h"

using zp::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    static const char* const kKeys[] = {"t01", "t03", "g06", "g21", "i04", "i07", "s04", "s08"};
    const std::string key = kKeys[in.ConsumeIntegralInRange(0, 7)];
    const zp::TChiffre chiffre("", 0); // the program's own scrambler

    zp::MemorySettingsStore store;
    for (int i = 0; i < 5; ++i) {
        if (in.ConsumeBool()) {
            store.Write(zp::kHighscoreSection, key + char('0' + i), in.ConsumeRandomLengthString(80));
        }
    }
    if (in.ConsumeBool()) {
        store.Write(zp::kHighscoreSection, zp::kPlayerValue, in.ConsumeRandomLengthString(40));
    }
    const std::int32_t offered = in.ConsumeIntegral<std::int32_t>();
    zp::HighscoreAnswer answer;
    answer.ok = in.ConsumeBool();
    answer.clearTable = in.ConsumeIntegralInRange(0, 7) == 0;
    const bool typed = in.ConsumeBool(); // else the proposed name is left as it was
    std::string typedName = in.ConsumeRemainingBytesAsString();
    if (typed) {
        answer.name = std::move(typedName);
    }

    // Row by row: what reads, stores back to itself.
    for (int i = 0; i < 5; ++i) {
        std::optional<std::string> stored = store.Read(zp::kHighscoreSection, key + char('0' + i));
        std::optional<zp::HighscoreRow> row = zp::ReadStoredRow(stored, chiffre);
        if (row) {
            std::optional<zp::HighscoreRow> again = zp::ReadStoredRow(zp::StoredRowText(*row, chiffre), chiffre);
            Require(again && again->name == row->name && again->score == row->score, "a row stores back to itself");
        }
    }

    const auto storedBefore = store.Values();
    zp::HighscoreTable table(store, chiffre);
    Require(table.LastPlayerName() == store.Read(zp::kHighscoreSection, zp::kPlayerValue).value_or(zp::kEmptyRowName),
            "the proposed name is the stored one, whole");
    if (!table.ShowModal(key, offered)) {
        Require(offered != 0, "showing the table always shows it");
        Require(store.Values() == storedBefore, "a result without a row stores nothing");
        return 0;
    }
    zp::HighscoreView shown = table.View();
    Require(shown.namingRow >= -1 && shown.namingRow < 5, "the naming row is a row");
    Require(store.Values() == storedBefore, "showing the table stores nothing");
    if (!answer.ok) {
        table.Cancel();
        Require(store.Values() == storedBefore, "Cancel stores nothing");
        return 0;
    }
    Require(table.okClick(answer), "a store in memory takes the table");
    zp::HighscoreView after = table.View();
    Require(after.namingRow == -1, "OK closes the name field");
    if (shown.namingRow < 0 && !answer.clearTable) {
        Require(store.Values() == storedBefore, "a look at the table stores nothing");
        return 0;
    }
    std::optional<std::string> player = store.Read(zp::kHighscoreSection, zp::kPlayerValue);
    Require(player && *player == table.LastPlayerName(), "OK stores the player's name");
    for (int i = 0; i < 5; ++i) {
        std::optional<std::string> stored = store.Read(zp::kHighscoreSection, key + char('0' + i));
        std::optional<zp::HighscoreRow> row = zp::ReadStoredRow(stored, chiffre);
        // A damaged row moves down as it was stored; it shows as an empty row.
        zp::HighscoreRow shownRow = row.value_or(zp::HighscoreRow{});
        Require(shownRow.name == after.rows[std::size_t(i)].name && shownRow.score == after.rows[std::size_t(i)].score,
                "every row reads back as the dialog shows it");
    }
    if (shown.namingRow >= 0 && !answer.clearTable) {
        const zp::HighscoreRow& entered = after.rows[std::size_t(shown.namingRow)];
        // The name typed, or the stored one confirmed as proposed, as far as a row can hold it.
        const std::string& proposed = *shown.proposedName;
        const std::string name = !answer.name || *answer.name == proposed ? proposed : zp::NameFieldText(*answer.name);
        Require(entered.name == zp::ReadStoredRow(zp::StoredRowText({name, 1}, chiffre), chiffre)->name,
                "the new row carries the typed name");
        Require(entered.score == shown.rows[std::size_t(shown.namingRow)].score, "the new row keeps its score");
    }
    return 0;
}
