// The high-score table's rules: reading rows, the insertion of a result, okClick.
#include "scores/HighscoreTable.h"

#include <charconv>
#include <cstdint>

#include "scores/Cp1252.h"

namespace zp {
namespace {

std::string ValueName(const std::string& key, int row) { return key + char('0' + row); }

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
    std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    HighscoreRow row;
    const char* first = text.data();
    const char* last = text.data() + comma;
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
    return Cp1252ToUtf8(chiffre.Scramble(std::to_string(row.score) + "," + name.value_or("")));
}

HighscoreTable::HighscoreTable(SettingsStore& store, const TChiffre& chiffre)
    : store_(store), chiffre_(chiffre),
      lastPlayer_(NameFieldText(store.Read(kHighscoreSection, kPlayerValue).value_or(kEmptyRowName)))
{
}

bool HighscoreTable::ShowModal(const std::string& key, std::int32_t value)
{
    std::array<HighscoreRow, 5> rows;
    for (int i = 0; i < 5; ++i) {
        rows[i] = ReadStoredRow(store_.Read(kHighscoreSection, ValueName(key, i)), chiffre_).value_or(HighscoreRow{});
    }
    int place = -1;
    // The most negative value would offer 2^31, one more than a row can hold.
    std::int32_t s = value == INT32_MIN ? INT32_MAX : value < 0 ? -value : value;
    for (int i = 0; i < 5 && value != 0 && place < 0; ++i) {
        bool earns = value < 0 ? rows[i].score < s : (rows[i].score == 0 || rows[i].score > s);
        if (earns) {
            place = i;
        }
    }
    if (value != 0 && place < 0) {
        return false;
    }
    key_ = key;
    rows_ = rows;
    namingRow_ = place;
    if (place >= 0) {
        for (int i = 3; i >= place; --i) {
            rows_[i + 1] = rows_[i];
        }
        rows_[place] = {lastPlayer_, s};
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
    if (answer.clearTable) {
        rows_.fill(HighscoreRow{});
        lastPlayer_ = kEmptyRowName;
        namingRow_ = -1;
    }
    if (namingRow_ >= 0) {
        lastPlayer_ = NameFieldText(answer.name);
        rows_[namingRow_].name = lastPlayer_;
    }
    namingRow_ = -1;
    bool written = store_.Write(kHighscoreSection, kPlayerValue, lastPlayer_);
    for (int i = 0; i < 5; ++i) {
        written = store_.Write(kHighscoreSection, ValueName(key_, i), StoredRowText(rows_[i], chiffre_)) && written;
    }
    return written;
}

} // namespace zp
