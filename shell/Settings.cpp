// Reading and writing the common settings.
#include "shell/Settings.h"

#include <algorithm>
#include <charconv>

namespace zp {
namespace {

// A missing value and one that ParseStoredInteger rejects both give the fallback.
std::int32_t ReadInteger(const SettingsStore& store, const char* name, std::int32_t fallback)
{
    std::optional<std::string> text = store.Read(kCommonSection, name);
    if (!text) {
        return fallback;
    }
    return ParseStoredInteger(*text).value_or(fallback);
}

std::int32_t ReadClamped(const SettingsStore& store, const char* name, std::int32_t fallback, std::int32_t low,
                         std::int32_t high)
{
    // Values outside the range are pulled to the nearer bound: a stored tmode of 9 reads as 3, and
    // 0 reads as 1.
    return std::min(std::max(ReadInteger(store, name, fallback), low), high);
}

} // namespace

std::optional<std::int32_t> ParseStoredInteger(const std::string& text)
{
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // Rejects empty text, trailing characters and values outside 32 bits; from_chars also refuses
    // a leading '+' or a space, so "12x", "+5" and " 5" all fail while "-7" gives -7.
    if (error != std::errc() || end != last || first == last) {
        return std::nullopt;
    }
    return value;
}

Settings ReadSettings(const SettingsStore& store)
{
    Settings s;
    s.tongue = ReadInteger(store, "tongue", -1);
    // Only the low 8 bits are kept, so a stored 257 reads as mode 1.
    s.mode = std::uint8_t(ReadInteger(store, "mode", 0) & 0xFF);
    s.difficulty.tmode = ReadClamped(store, "tmode", 2, 1, 3);
    s.difficulty.gmode = ReadClamped(store, "gmode", 2, 1, 4);
    s.difficulty.gcmode = ReadClamped(store, "gcmode", 3, 2, 5);
    s.difficulty.imode = ReadClamped(store, "imode", 6, 4, 7);
    s.difficulty.smode = ReadClamped(store, "smode", 5, 4, 8);
    // Any nonzero value counts as on, so 2 and -1 both read as true.
    s.sound = ReadInteger(store, "sound", 1) != 0;
    s.music = ReadInteger(store, "music", 1) != 0;
    return s;
}

bool WriteSettings(SettingsStore& store, const Settings& s)
{
    const std::pair<const char*, std::int32_t> values[] = {
        {"mode", s.mode},
        {"tmode", s.difficulty.tmode},
        {"gmode", s.difficulty.gmode},
        {"gcmode", s.difficulty.gcmode},
        {"imode", s.difficulty.imode},
        {"smode", s.difficulty.smode},
        {"sound", s.sound ? 1 : 0},
        {"music", s.music ? 1 : 0},
        {"tongue", s.tongue},
    };
    // All together, so that a crash or a full disk never leaves half the new settings stored.
    return store.Transact([&](SettingsEdit& edit) {
        for (const auto& [name, value] : values) {
            // std::to_string writes plain decimal, which is exactly the form ParseStoredInteger
            // accepts when the values are read back.
            edit.Write(kCommonSection, name, std::to_string(value));
        }
    });
}

} // namespace zp
