// The Boards menu's entries.
#include "shell/BoardsMenu.h"

#include <array>

#include "texts/BoardTexts.h"
#include "texts/StatisticsTexts.h"

namespace zp {
namespace {

// One row of the menu's table: its id, the key scripts name it by, and which BoardStripTexts label
// it shows, looked up per language in BoardsMenuFor.
struct EntryForm {
    BoardsMenuId id;
    std::string_view key;
    std::string_view BoardStripTexts::*label;
};

// In the menu's order; the last one, when the next daily board comes, is worded apart.
constexpr std::array<EntryForm, 7> kEntries = {{
    {BoardsMenuId::Daily, "daily", &BoardStripTexts::daily},
    {BoardsMenuId::PlayCode, "play-code", &BoardStripTexts::playCode},
    {BoardsMenuId::CopyCode, "copy-code", &BoardStripTexts::copyCode},
    {BoardsMenuId::CopyResult, "copy-result", &BoardStripTexts::copyResult},
    {BoardsMenuId::Statistics, "statistics", &BoardStripTexts::statistics},
    {BoardsMenuId::WatchParLine, "watch", &BoardStripTexts::watchParLine},
    {BoardsMenuId::WorldBoard, "world-board", &BoardStripTexts::worldBoard},
}};

// The next-daily entry stays out of kEntries because its text comes from the time left, not from a
// fixed label, yet its key must still resolve.
constexpr std::string_view kNextDailyKey = "next-daily";

// Drops only a trailing ellipsis character, removing as many bytes as its UTF-8 form holds: "Play
// code…" becomes "Play code"; other labels pass unchanged.
std::string WithoutEllipsis(std::string_view label)
{
    constexpr std::string_view kEllipsis = "…";
    if (label.ends_with(kEllipsis)) {
        label.remove_suffix(kEllipsis.size());
    }
    return std::string(label);
}

} // namespace

std::vector<BoardsMenuEntry> BoardsMenuFor(std::int32_t language, const BoardsMenuMoment& moment)
{
    const BoardStripTexts& texts = BoardStripTextsFor(language);
    std::vector<BoardsMenuEntry> entries;
    for (const EntryForm& form : kEntries) {
        std::string_view label = texts.*form.label;
        bool enabled = true;
        // While watching, the watch entry becomes the stop entry. It is enabled either to stop a
        // watch or when the ended board's par line can be watched.
        if (form.id == BoardsMenuId::WatchParLine) {
            label = moment.watching ? texts.stopWatching : label;
            enabled = moment.watching || moment.parLineWatchable;
        }
        entries.push_back({form.id, form.key, std::string(label), WithoutEllipsis(label), enabled});
    }
    const std::string next = NextDailyText(moment.secondsToNextDaily, language);
    // Shows the time to the next daily board and is never enabled; its label and its name are the
    // same text.
    entries.push_back({BoardsMenuId::NextDaily, kNextDailyKey, next, next, false});
    return entries;
}

std::optional<BoardsMenuId> BoardsMenuIdNamed(std::string_view key)
{
    // Checked apart from the table because NextDaily has no EntryForm.
    if (key == kNextDailyKey) {
        return BoardsMenuId::NextDaily;
    }
    for (const EntryForm& form : kEntries) {
        if (form.key == key) {
            return form.id;
        }
    }
    return std::nullopt;
}

} // namespace zp
