// The key is drawn from std::random_device, which on every build the program has (glibc's
// getrandom, mingw-w64's rand_s, Emscripten's crypto.getRandomValues) is the system's
// cryptographic source, so that no one can guess another player's key.
#include "shell/WorldBoardSettings.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace zp {
namespace {

constexpr const char* kAddressValue = "address";
constexpr const char* kKeyValue = "key";
// Four 32-bit draws of eight hexadecimal digits each make the 32 digits.
constexpr std::size_t kKeyDigits = 32;

std::string AddressOrOff(const std::optional<std::string>& stored)
{
    // A missing or malformed stored address reads as "", that is off.
    return stored ? NormalWorldBoardAddress(*stored).value_or("") : "";
}

std::optional<std::string> StoredKey(const std::optional<std::string>& stored)
{
    // Exactly 32 hexadecimal digits of either case pass; anything else gives none, which makes
    // PlayerKey replace it.
    if (!stored || stored->size() != kKeyDigits ||
        !std::all_of(stored->begin(), stored->end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    std::string key = *stored;
    // Lowercased so that the same key is always sent in one spelling.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

std::string NewKey()
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string key;
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = source();
        for (int digit = 0; digit < 8; ++digit, bits >>= 4) {
            // Takes the low four bits first, so each word's digits run from its lowest nibble up.
            key += kDigits[bits & 0xF];
        }
    }
    return key;
}

} // namespace

std::optional<std::string> NormalWorldBoardAddress(std::string_view text)
{
    std::string_view rest;
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (text.substr(0, scheme.size()) == scheme) {
            rest = text.substr(scheme.size());
        }
    }
    while (!rest.empty() && rest.back() == '/') {
        rest.remove_suffix(1);
        text.remove_suffix(1);
    }
    const bool plain = std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > ' ' && c < 0x7F; });
    // Refuses a scheme with nothing after it, a host part starting with '/', any space or control
    // character, or more than 200 characters after trimming.
    if (rest.empty() || rest.front() == '/' || !plain || text.size() > kMaxWorldBoardAddressLength) {
        return std::nullopt;
    }
    return std::string(text);
}

std::string ReadWorldBoardAddress(const SettingsStore& store) { return AddressOrOff(store.Read(kWorldBoardSection, kAddressValue)); }

std::string ReadWorldBoardAddress(const SettingsEdit& edit) { return AddressOrOff(edit.Read(kWorldBoardSection, kAddressValue)); }

bool WriteWorldBoardAddress(SettingsStore& store, std::string_view text)
{
    // Empty text stores "" to switch the board off; other text that is not an address stores
    // nothing.
    std::optional<std::string> address = text.empty() ? std::string() : NormalWorldBoardAddress(text);
    return address && store.Write(kWorldBoardSection, kAddressValue, *address);
}

std::optional<std::string> PlayerKey(SettingsStore& store)
{
    if (std::optional<std::string> key = StoredKey(store.Read(kWorldBoardSection, kKeyValue))) {
        return key;
    }
    std::string made;
    // Another copy of the program may have made one meanwhile: its key is kept.
    const bool stored = store.Transact([&](SettingsEdit& edit) {
        made = StoredKey(edit.Read(kWorldBoardSection, kKeyValue)).value_or("");
        if (made.empty()) {
            made = NewKey();
            edit.Write(kWorldBoardSection, kKeyValue, made);
        }
    });
    // A key is returned only when the transaction succeeded, even when one was already stored.
    return stored ? std::optional(made) : std::nullopt;
}

} // namespace zp
