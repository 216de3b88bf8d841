// The settings text in the browser's local storage: one item holds the whole INI text, so that
// replacing it stores a transaction all or nothing.
#pragma once

#include "settings/WholeTextStore.h"

namespace zp {

class LocalStorageSlot : public TextSlot {
public:
    // The item's name: the program's key path, as the desktop program files its values.
    static constexpr const char* kItem = "ZinkyGames/ZinkyPlok/V1";

    std::optional<std::string> Load() override;
    bool Save(const std::string& text) override;
};

} // namespace zp
