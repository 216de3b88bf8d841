// The high-score table's rules: reading rows, the insertion of a result, okClick.
#include "scores/HighscoreTable.h"

#include <charconv>
#include <cstdio>
#include <cstdint>

#include "scores/Cp1252.h"

namespace zp {
namespace {

// The score an offered value stands for: -value where higher is better, value where lower is.
std::int32_t OfferedScore(std::int32_t value)
{
    // The most negative value would offer 2^31, one more than a row can hold.
    return value == INT32_MIN ? INT32_MAX : value < 0 ? -value : value;
}

// The row an offered result goes to, or -1 when it earns none. Ties go below, so an older result
// keeps its place.
int PlaceOf(const std::array<HighscoreRow, 5>& rows, std::int32_t value)
{
    // s is the positive score the value stands for; a value of 0 offers nothing and never gets a
    // place.
    std::int32_t s = OfferedScore(value);
    for (int i = 0; i < 5 && value != 0; ++i) {
        // Higher is better: a row with a lower score, an empty row (0) included, is beaten. Lower
        // is better: an empty row or a higher score is beaten. An equal score never earns the row.
        // Example: rows 900, 500, 0 and value -500 give s 500, which passes rows 0 and 1 and takes
        // row 2.
        bool earns = value < 0 ? rows[i].score < s : (rows[i].score == 0 || rows[i].score > s);
        if (earns) {
            return i;
        }
    }
    return -1;
}

} // namespace

HighscoreTexts HighscoreDialogTexts(std::int32_t language)
{
    if (language == 1) {
        return {"Zinky Plok - Bestenliste", "alle Einträge löschen", "Abbruch", "OK"};
    }
    return {"Zinky Plok - Highscore", "remove all entries", "Cancel", "OK"};
}

std::string RankLabelText(int row) { return std::to_string(row + 1) + ".   "; }

std::string ScoreLabelText(std::int32_t score) { return score == 0 ? "-----" : std::to_string(score); }

// The store holds UTF-8; turning it back into Windows-1252 bytes recovers the scrambled bytes
// StoredRowText wrote.
std::optional<HighscoreRow> ReadStoredRow(const std::optional<std::string>& stored, const TChiffre& chiffre)
{
    if (!stored) {
        return HighscoreRow{};
    }
    std::optional<std::string> scrambled = Utf8ToCp1252(*stored);
    if (!scrambled) {
        return std::nullopt;
    }
    std::string text = chiffre.Unscramble(*scrambled);
    if (text.empty()) {
        return HighscoreRow{};
    }
    // The score ends at the first comma; the name is everything after it and may itself hold
    // commas.
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    HighscoreRow row;
    const char* first = text.data();
    const char* last = text.data() + comma;
    // from_chars takes an optional minus sign but no plus or blank and fails outside 32 bits; end
    // != last rejects trailing text such as "12x".
    auto [end, error] = std::from_chars(first, last, row.score);
    if (first == last || error != std::errc() || end != last) {
        return std::nullopt;
    }
    row.name = Cp1252ToUtf8(std::string_view(text).substr(comma + 1));
    return row;
}

std::string StoredRowText(const HighscoreRow& row, const TChiffre& chiffre)
{
    // Names come from the name field or from the store, so they always have their bytes; the
    // field's own rule is the fallback for anything else.
    std::optional<std::string> name = Utf8ToCp1252(row.name);
    if (!name) {
        name = Utf8ToCp1252(NameFieldText(row.name));
    }
    // Example: an empty row scrambles "0,Mr. Brain"; the scrambled bytes are stored as UTF-8 so
    // that ReadStoredRow converts them back byte for byte.
    return Cp1252ToUtf8(chiffre.Scramble(std::to_string(row.score) + "," + name.value_or("")));
}

std::string HighscoreValueName(const std::string& key, int row) { return key + char('0' + row); }

std::string HighscoreKeyOf(std::uint8_t mode, const Difficulty& d)
{
    char key[16];
    switch (mode) {
    case ModeKavul:
        std::snprintf(key, sizeof key, "t%02d", d.tmode);
        break;
    case ModeDrom:
        // Two fields share the g keys: gmode 2 with gcmode 1 gives "g09".
        std::snprintf(key, sizeof key, "g%02d", d.gmode * 4 + d.gcmode);
        break;
    case ModeQuarn:
        std::snprintf(key, sizeof key, "i%02d", d.imode);
        break;
    case ModeLopra:
        std::snprintf(key, sizeof key, "s%02d", d.smode);
        break;
    default:
        return {};
    }
    return key;
}

std::vector<std::string> AllHighscoreKeys()
{
    std::vector<std::string> keys;
    auto add = [&](char game, int first, int last) {
        for (int number = first; number <= last; ++number) {
            // Numbers below 10 get a leading zero, matching the %02d of HighscoreKeyOf.
            keys.push_back(game + std::string(number < 10 ? "0" : "") + std::to_string(number));
        }
    };
    add('t', 1, 3);
    add('g', 6, 21);
    add('i', 4, 7);
    add('s', 4, 8);
    return keys;
}

bool EnterResult(SettingsEdit& edit, const std::string& key, std::int32_t value, const std::string& name,
                 const TChiffre& chiffre)
{
    // The raw stored values are kept beside the parsed rows so that shifting copies a row's stored
    // text, damaged or not, instead of re-encoding it.
    std::array<std::optional<std::string>, 5> values;
    std::array<HighscoreRow, 5> rows;
    for (int i = 0; i < 5; ++i) {
        values[i] = edit.Read(kHighscoreSection, HighscoreValueName(key, i));
        // A damaged row counts as empty when the place is chosen.
        rows[i] = ReadStoredRow(values[i], chiffre).value_or(HighscoreRow{});
    }
    int place = PlaceOf(rows, value);
    if (place < 0) {
        return false;
    }
    // Bottom up, so each row is copied before it is overwritten: for place 1, rows 3, 2 and 1 move
    // to 4, 3 and 2 and the old row 4 is lost; an absent value moves down as a stored empty row.
    for (int i = 4; i > place; --i) {
        edit.Write(kHighscoreSection, HighscoreValueName(key, i),
                   values[i - 1].value_or(StoredRowText(HighscoreRow{}, chiffre)));
    }
    edit.Write(kHighscoreSection, HighscoreValueName(key, place), StoredRowText({name, OfferedScore(value)}, chiffre));
    return true;
}

// lastPlayer_ is read from the store only here; later calls replace it in memory and write it.
HighscoreTable::HighscoreTable(SettingsStore& store, const TChiffre& chiffre)
    : store_(store), chiffre_(chiffre),
      lastPlayer_(
          std::make_shared<const std::string>(store.Read(kHighscoreSection, kPlayerValue).value_or(kEmptyRowName)))
{
}

void HighscoreTable::LoadRows()
{
    for (int i = 0; i < 5; ++i) {
        std::optional<std::string> stored = store_.Read(kHighscoreSection, HighscoreValueName(key_, i));
        rows_[i] = ReadStoredRow(stored, chiffre_).value_or(HighscoreRow{});
    }
}

bool HighscoreTable::ShowModal(const std::string& key, std::int32_t value)
{
    // Reloads first so rows written by another running copy are seen.
    store_.Reload();
    key_ = key;
    offered_ = value;
    LoadRows();
    int place = PlaceOf(rows_, value);
    // A value of 0 just shows the table, with no naming row.
    if (value != 0 && place < 0) {
        return false;
    }
    namingRow_ = place;
    if (place >= 0) {
        // The shift is only in memory: row 4 drops from the view and the offered result shows
        // under the last player name.
        for (int i = 3; i >= place; --i) {
            rows_[i + 1] = rows_[i];
        }
        rows_[place] = {*lastPlayer_, OfferedScore(value)};
    }
    return true;
}

HighscoreView HighscoreTable::View() const
{
    HighscoreView view;
    view.key = key_;
    view.rows = rows_;
    view.namingRow = namingRow_;
    view.proposedName = lastPlayer_;
    return view;
}

bool HighscoreTable::okClick(const HighscoreAnswer& answer)
{
    // namingRow_ is cleared before anything is stored, so a repeated OK does not enter the result
    // twice.
    bool naming = namingRow_ >= 0 && !answer.clearTable;
    namingRow_ = -1;
    if (answer.clearTable) {
        lastPlayer_ = std::make_shared<const std::string>(kEmptyRowName);
    } else if (naming && answer.name && *answer.name != *lastPlayer_) {
        // A name read from the store keeps its length; only what is typed is held to the field's rule.
        lastPlayer_ = std::make_shared<const std::string>(NameFieldText(*answer.name));
    }
    if (!answer.clearTable && !naming) {
        return true;
    }
    // Only the transaction's outcome is returned; EnterResult's false, when the result no longer
    // earns a place, still counts as stored.
    bool stored = store_.Transact([&](SettingsEdit& edit) {
        edit.Write(kHighscoreSection, kPlayerValue, *lastPlayer_);
        if (answer.clearTable) {
            for (int i = 0; i < 5; ++i) {
                edit.Write(kHighscoreSection, HighscoreValueName(key_, i), StoredRowText(HighscoreRow{}, chiffre_));
            }
            return;
        }
        // Better results stored meanwhile by another copy may have taken every place.
        EnterResult(edit, key_, offered_, *lastPlayer_, chiffre_);
    });
    // The rows are read afresh, replacing the in-memory shift that ShowModal made.
    LoadRows();
    return stored;
}

} // namespace zp
