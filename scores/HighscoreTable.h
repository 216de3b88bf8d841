// THighscoreDlg without its window: the five rows of one table, read through the scrambler,
// the place of an offered result, and what OK and Cancel store. The Qt dialog and the headless
// driver only show the view and bring back the answer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsStore.h"
#include "core/ShellState.h"
#include "scores/Chiffre.h"
#include "scores/HighscoreView.h"

namespace zp {

inline constexpr const char* kHighscoreSection = "highscore";
inline constexpr const char* kPlayerValue = "player";
inline constexpr const char* kEmptyRowName = "Mr. Brain";

// The dialog's texts in the language (1 German, anything else English).
struct HighscoreTexts {
    std::string title;
    std::string clearLabel; // delcheck, the caption of ClearBox
    std::string cancel;
    std::string ok;
};
HighscoreTexts HighscoreDialogTexts(std::int32_t language);

// num0..num4: the rank and three blanks; sco0..sco4: the score, or "-----" for 0.
std::string RankLabelText(int row);
std::string ScoreLabelText(std::int32_t score);

// A stored value as a row: an absent value or one that unscrambles to nothing is an empty row;
// none when the value is damaged (not Windows-1252 text, no comma, or no 32-bit decimal before it).
std::optional<HighscoreRow> ReadStoredRow(const std::optional<std::string>& stored, const TChiffre& chiffre);
// The stored value of a row: the scrambled "score,name".
std::string StoredRowText(const HighscoreRow& row, const TChiffre& chiffre);

// The value name of row 0..4 of a table: the table key and the row's digit ("t021").
std::string HighscoreValueName(const std::string& key, int row);

// The key of the table of game `mode` at `difficulty` (Makehighstring); empty for no game.
std::string HighscoreKeyOf(std::uint8_t mode, const Difficulty& difficulty);

// Every table key there is: t01..t03, g06..g21, i04..i07, s04..s08.
std::vector<std::string> AllHighscoreKeys();

// Enters a result into the table `key` as stored in `edit` now (value as ShowModal takes it),
// named `name`: the rows below its place move down as they are stored, so that a damaged row keeps
// its value, and the last one drops out. False when the result earns no place there.
bool EnterResult(SettingsEdit& edit, const std::string& key, std::int32_t value, const std::string& name,
                 const TChiffre& chiffre);

class HighscoreTable {
public:
    // Made once at start-up: reads the last player name, whole however long it is.
    HighscoreTable(SettingsStore& store, const TChiffre& chiffre);

    // ShowModal up to the point where the dialog shows: loads the rows of the key and places an
    // offered result (value < 0: -value where higher is better; value > 0: value where lower is
    // better; 0: nothing offered). False when the result earns no row: the dialog is not shown.
    // A damaged stored row shows as an empty row; its value stays until the table is written.
    bool ShowModal(const std::string& key, std::int32_t value);

    // What the dialog shows now.
    HighscoreView View() const;

    // OK: clears when asked, or names the new row and enters it into the table as stored now (a
    // second running copy may have entered a result since it was shown), storing the last player
    // name and the rows in one transaction; a look that changes nothing stores nothing. False when
    // nothing could be stored.
    bool okClick(const HighscoreAnswer& answer);
    // Cancel: nothing is stored; the rows stay as they were shown.
    void Cancel() { namingRow_ = -1; }

    const std::string& LastPlayerName() const { return *lastPlayer_; }

private:
    SettingsStore& store_;
    const TChiffre& chiffre_;
    void LoadRows();

    std::string key_;
    std::int32_t offered_ = 0;
    std::array<HighscoreRow, 5> rows_{};
    int namingRow_ = -1;
    std::shared_ptr<const std::string> lastPlayer_; // held once, the views share it
};

} // namespace zp
