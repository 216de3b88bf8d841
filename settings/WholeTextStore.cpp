/*
 * Keeps a parsed copy of the slot's text and answers reads from it. Reload and Transact parse the
 * slot afresh and adopt the result only when it is not foreign text. Once the constructor has
 * found foreign text, problem_ stays set and both do nothing, with Transact returning false.
 */
#include "settings/WholeTextStore.h"

namespace zp {

WholeTextStore::WholeTextStore(TextSlot& slot) : slot_(slot)
{
    file_ = IniFile::ParseOwn(slot_.Load().value_or(std::string()));
    if (IsForeignText(file_)) {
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
    IniFile file = IniFile::ParseOwn(slot_.Load().value_or(std::string()));
    if (!IsForeignText(file)) {
        file_ = std::move(file);
    }
}

bool WholeTextStore::Transact(const std::function<void(SettingsEdit&)>& change)
{
    if (problem_) {
        return false;
    }
    IniFile file = IniFile::ParseOwn(slot_.Load().value_or(std::string()));
    // Another page may have put foreign text there since we started.
    if (IsForeignText(file)) {
        return false;
    }
    IniFileEdit edit(file);
    change(edit);
    // An edit that changes nothing writes nothing, yet what was read is still adopted below.
    if (edit.Changed() && !slot_.Save(file.Text())) {
        return false;
    }
    file_ = std::move(file);
    return true;
}

} // namespace zp
