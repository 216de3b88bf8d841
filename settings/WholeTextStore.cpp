#include "settings/WholeTextStore.h"

namespace zp {

WholeTextStore::WholeTextStore(TextSlot& slot) : slot_(slot)
{
    std::string text = slot_.Load().value_or(std::string());
    file_ = IniFile::Parse(text);
    if (IsForeignText(text, file_)) {
        problem_ = StoreProblem::Damaged;
    }
}

std::optional<std::string> WholeTextStore::Read(const std::string& section, const std::string& name) const
{
    return file_.Get(section, name);
}

void WholeTextStore::Reload()
{
    if (problem_) {
        return;
    }
    std::string text = slot_.Load().value_or(std::string());
    IniFile file = IniFile::Parse(text);
    if (!IsForeignText(text, file)) {
        file_ = std::move(file);
    }
}

bool WholeTextStore::Transact(const std::function<void(SettingsEdit&)>& change)
{
    if (problem_) {
        return false;
    }
    std::string text = slot_.Load().value_or(std::string());
    IniFile file = IniFile::Parse(text);
    // Another page may have put foreign text there since we started.
    if (IsForeignText(text, file)) {
        return false;
    }
    IniFileEdit edit(file);
    change(edit);
    if (edit.Changed() && !slot_.Save(file.Text())) {
        return false;
    }
    file_ = std::move(file);
    return true;
}

} // namespace zp
