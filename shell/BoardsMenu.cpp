// The Boards menu's entries.
#include "shell/BoardsMenu.h"

#include <array>

#include "texts/BoardTexts.h"

namespace zp {
namespace {

struct EntryForm {
    BoardsMenuId id;
    std::string_view key;
    std::string_view BoardStripTexts::*label;
};

// In the menu's order.
constexpr std::array<EntryForm, 2> kEntries = {{
    {BoardsMenuId::PlayCode, "play-code", &BoardStripTexts::playCode},
    {BoardsMenuId::CopyCode, "copy-code", &BoardStripTexts::copyCode},
}};

std::string WithoutEllipsis(std::string_view label)
{
    constexpr std::string_view kEllipsis = "…";
    if (label.ends_with(kEllipsis)) {
        label.remove_suffix(kEllipsis.size());
    }
    return std::string(label);
}

} // namespace

std::vector<BoardsMenuEntry> BoardsMenuFor(std::int32_t language)
{
    const BoardStripTexts& texts = BoardStripTextsFor(language);
    std::vector<BoardsMenuEntry> entries;
    for (const EntryForm& form : kEntries) {
        std::string_view label = texts.*form.label;
        entries.push_back({form.id, form.key, std::string(label), WithoutEllipsis(label), true});
    }
    return entries;
}

std::optional<BoardsMenuId> BoardsMenuIdNamed(std::string_view key)
{
    for (const EntryForm& form : kEntries) {
        if (form.key == key) {
            return form.id;
        }
    }
    return std::nullopt;
}

} // namespace zp
