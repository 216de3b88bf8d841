// A settings store kept as the whole INI text in one slot that is read and replaced at once (the
// browser's local storage): replacing the one text is what makes a transaction all or nothing.
#pragma once

#include <optional>
#include <string>

#include "core/SettingsStore.h"
#include "settings/IniFormat.h"

namespace zp {

// Where the text lives.
class TextSlot {
public:
    virtual ~TextSlot() = default;
    // None when the slot holds nothing yet.
    virtual std::optional<std::string> Load() = 0;
    // Replaces the text whole; false when it could not (the slot keeps its old text then).
    virtual bool Save(const std::string& text) = 0;
};

class WholeTextStore : public SettingsStore {
public:
    // Reads the slot once; text in which neither of our sections can be found is left alone.
    explicit WholeTextStore(TextSlot& slot);

    std::optional<std::string> Read(const std::string& section, const std::string& name) const override;
    // Reads the slot again (another page may have written since), applies the changes and saves
    // the whole text once.
    bool Transact(const std::function<void(SettingsEdit&)>& change) override;
    // Reads the slot again: another page may have stored since. Foreign text found there now is
    // not taken (what was read last stays).
    void Reload() override;
    std::optional<StoreProblem> Problem() const override { return problem_; }

private:
    TextSlot& slot_;
    IniFile file_;
    std::optional<StoreProblem> problem_;
};

} // namespace zp
