#include "shell/SettingsImport.h"

#include <algorithm>
#include <array>
#include <optional>

#include "scores/HighscoreTable.h"
#include "settings/IniFormat.h"
#include "shell/BoardCode.h"
#include "shell/Settings.h"
#include "shell/Statistics.h"

namespace zp {
namespace {

bool SameRow(const HighscoreRow& a, const HighscoreRow& b) { return a.score == b.score && a.name == b.name; }

// The rows of the text's table `key` that are new to the stored one: a stored row the same as a
// row of the text stands for it (once), so importing a file exported from here adds nothing.
std::vector<HighscoreRow> NewRows(const SettingsEdit& edit, const IniFile& file, const std::string& key,
                                  const TChiffre& chiffre, ImportReport& report)
{
    std::vector<HighscoreRow> stored;
    for (int i = 0; i < 5; ++i) {
        std::optional<std::string> value = edit.Read(kHighscoreSection, HighscoreValueName(key, i));
        std::optional<HighscoreRow> row = ReadStoredRow(value, chiffre);
        if (row && row->score != 0) {
            stored.push_back(*row);
        }
    }
    std::vector<HighscoreRow> rows;
    for (int i = 0; i < 5; ++i) {
        std::optional<std::string> value = file.Get(kHighscoreSection, HighscoreValueName(key, i));
        std::optional<HighscoreRow> row = ReadStoredRow(value, chiffre);
        if (!row) {
            report.unreadable.push_back({key, i});
            continue;
        }
        // Only results that earn a place where higher is better: an empty row holds 0.
        if (row->score <= 0) {
            continue;
        }
        auto same = std::find_if(stored.begin(), stored.end(), [&](const HighscoreRow& s) { return SameRow(s, *row); });
        if (same != stored.end()) {
            stored.erase(same);
        } else {
            rows.push_back(*row);
        }
    }
    return rows;
}

} // namespace

ImportReport ImportSettingsText(SettingsStore& store, std::string_view text, const TChiffre& chiffre)
{
    ImportReport report;
    IniFile file = IniFile::Parse(text);
    report.settingsTaken = file.HasSection(kCommonSection);
    report.ours = report.settingsTaken || file.HasSection(kHighscoreSection) || file.HasSection(kStatisticsSection);
    if (!report.ours) {
        return report;
    }
    report.stored = store.Transact([&](SettingsEdit& edit) {
        for (const std::string& name : file.Names(kCommonSection)) {
            edit.Write(kCommonSection, name, *file.Get(kCommonSection, name));
        }
        if (std::optional<std::string> player = file.Get(kHighscoreSection, kPlayerValue)) {
            edit.Write(kHighscoreSection, kPlayerValue, *player);
        }
        for (const std::string& key : AllHighscoreKeys()) {
            for (const HighscoreRow& row : NewRows(edit, file, key, chiffre, report)) {
                // Each row goes in as a result of that score where higher is better.
                if (EnterResult(edit, key, -row.score, row.name, chiffre)) {
                    report.rowsAdded++;
                }
            }
        }
        report.statisticsMerged = 0; // a transaction may run again
        for (const std::string& level : AllBoardLevelNames()) {
            const LevelStatistics theirs = ReadLevelStatistics(
                [&](const std::string& name) { return file.Get(kStatisticsSection, name); }, level);
            LevelStatistics ours = ReadLevelStatistics(edit, level);
            if (!theirs.Empty() && MergeLevelStatistics(ours, theirs)) {
                WriteLevelStatistics(edit, level, ours);
                report.statisticsMerged++;
            }
        }
    });
    return report;
}

} // namespace zp
