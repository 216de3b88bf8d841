// Board codes: the text form, its check symbol and the ranges a decoded code must keep.
#include "shell/BoardCode.h"

#include <array>
#include <vector>

namespace zp {
namespace {

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kSeedSymbols = 7; // 35 bits: the top symbol holds only the seed's two highest bits
constexpr int kGroupSymbols = 4;

// A difficulty field reached through a member pointer, with the inclusive range a code may hold.
// Each value is written as one digit, so a range must stay within 0 to 9.
struct LevelSetting {
    std::int32_t Difficulty::*value;
    std::int32_t low, high;
};

// settingCount says how many of the two settings are used; the second entry is only read when it
// is 2.
struct GameCodeForm {
    std::string_view name;
    std::array<LevelSetting, 2> settings;
    int settingCount;
};

// In game-mode order.
constexpr std::array<GameCodeForm, kGameCount> kGames = {{
    {"KAVUL", {{{&Difficulty::tmode, 1, 3}}}, 1},
    {"DROM", {{{&Difficulty::gmode, 1, 4}, {&Difficulty::gcmode, 2, 5}}}, 2},
    {"QUARN", {{{&Difficulty::imode, 4, 7}}}, 1},
    {"LOPRA", {{{&Difficulty::smode, 4, 8}}}, 1},
}};

// The check works in the field of 32 elements (x^5 + x^2 + 1), each symbol weighted by a power of
// x, whose order is 31: a wrong symbol changes the sum by a non-zero multiple, and two swapped
// neighbours by (a + b)(x + 1), non-zero as well.
std::uint8_t TimesX(std::uint8_t v)
{
    // Multiplies by x: a shift left, and when that sets bit 0x20 (x^5) it is replaced by x^2 + 1
    // by xoring 0x25. E.g. 0x10 becomes 0x20, then 0x05.
    v = std::uint8_t(v << 1);
    return v & 0x20 ? std::uint8_t(v ^ 0x25) : v;
}

std::uint8_t CheckSymbol(const std::vector<std::uint8_t>& symbols)
{
    // Horner's rule: each symbol is added and the whole sum is then multiplied by x, so earlier
    // symbols carry higher powers. E.g. symbols {1} give 2, and {1, 2} give 0.
    std::uint8_t sum = 0;
    for (std::uint8_t s : symbols) {
        sum = TimesX(std::uint8_t(sum ^ s));
    }
    return sum;
}

// The game, its level digits and the seed's symbols: everything the check covers.
std::vector<std::uint8_t> CheckedSymbols(const BoardCode& code)
{
    const GameCodeForm& game = kGames[code.mode];
    // The mode itself is the first checked symbol, so the game name is covered by the check too.
    std::vector<std::uint8_t> symbols{code.mode};
    for (int i = 0; i < game.settingCount; ++i) {
        symbols.push_back(std::uint8_t(code.difficulty.*game.settings[i].value));
    }
    // Seed symbols go most significant first, five bits each; the top one (i = 6) holds only bits
    // 30 and 31.
    for (int i = kSeedSymbols - 1; i >= 0; --i) {
        symbols.push_back(std::uint8_t((code.seed >> (5 * i)) & 31));
    }
    return symbols;
}

std::optional<std::uint8_t> SymbolValue(char c)
{
    // Case is folded before the look-alikes are mapped, so o, i and l are accepted as well.
    if (c >= 'a' && c <= 'z') {
        c = char(c - 'a' + 'A');
    }
    if (c == 'O') {
        c = '0';
    } else if (c == 'I' || c == 'L') {
        c = '1';
    }
    std::size_t at = kAlphabet.find(c);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return std::uint8_t(at);
}

bool SameNameIgnoringCase(std::string_view typed, std::string_view name)
{
    // Only the typed text is folded; the names in kGames are already upper case.
    if (typed.size() != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < typed.size(); ++i) {
        char c = typed[i];
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
        if (c != name[i]) {
            return false;
        }
    }
    return true;
}

std::vector<std::string_view> Groups(std::string_view text)
{
    std::vector<std::string_view> groups;
    std::size_t start = 0;
    // Splits at every dash and keeps empty groups: "A--B" gives three groups with an empty middle
    // one, so a stray dash changes the count and fails the decode.
    for (std::size_t dash = text.find('-'); dash != std::string_view::npos; dash = text.find('-', start)) {
        groups.push_back(text.substr(start, dash - start));
        start = dash + 1;
    }
    groups.push_back(text.substr(start));
    return groups;
}

} // namespace

std::string BoardLevelName(std::uint8_t mode, const Difficulty& difficulty)
{
    const GameCodeForm& game = kGames[mode];
    std::string text(game.name);
    text += '-';
    for (int i = 0; i < game.settingCount; ++i) {
        // One character per value, which holds only for values 0 to 9.
        text += char('0' + difficulty.*game.settings[i].value);
    }
    return text;
}

std::vector<std::string> AllBoardLevelNames()
{
    std::vector<std::string> names;
    for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
        const GameCodeForm& game = kGames[mode];
        const LevelSetting& first = game.settings[0];
        const LevelSetting& second = game.settings[1];
        const bool two = game.settingCount == 2;
        for (std::int32_t a = first.low; a <= first.high; ++a) {
            // A one-setting game runs this loop once with b = 0 and never touches the second
            // setting. With the table above this gives 3 + 16 + 4 + 5 = 28 names.
            for (std::int32_t b = two ? second.low : 0; b <= (two ? second.high : 0); ++b) {
                Difficulty difficulty;
                difficulty.*first.value = a;
                if (two) {
                    difficulty.*second.value = b;
                }
                names.push_back(BoardLevelName(mode, difficulty));
            }
        }
    }
    return names;
}

std::string EncodeBoardCode(const BoardCode& code)
{
    std::string text = BoardLevelName(code.mode, code.difficulty);
    std::vector<std::uint8_t> symbols = CheckedSymbols(code);
    // The check symbol follows the seed symbols, so it ends the last group.
    symbols.push_back(CheckSymbol(symbols));
    // seedAt skips the mode and the level digits, which the name already shows. Dashes fall before
    // symbols 0 and 4 of the eight, giving e.g. DROM-23 then -0938-NKRP.
    const std::size_t seedAt = symbols.size() - kSeedSymbols - 1;
    for (std::size_t i = seedAt; i < symbols.size(); ++i) {
        if ((i - seedAt) % kGroupSymbols == 0) {
            text += '-';
        }
        text += kAlphabet[symbols[i]];
    }
    return text;
}

std::optional<BoardCode> DecodeBoardCode(std::string_view text)
{
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // find_last_not_of cannot fail here, since at least one non-blank was found.
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    std::vector<std::string_view> groups = Groups(text);
    // Name, digits and then two groups of four: seven seed symbols plus the check.
    if (groups.size() != 4 || groups[2].size() != kGroupSymbols || groups[3].size() != kGroupSymbols) {
        return std::nullopt;
    }
    BoardCode code;
    std::uint8_t mode = 0;
    while (mode < kGameCount && !SameNameIgnoringCase(groups[0], kGames[mode].name)) {
        ++mode;
    }
    if (mode == kGameCount) {
        return std::nullopt;
    }
    code.mode = mode;
    const GameCodeForm& game = kGames[mode];
    if (groups[1].size() != std::size_t(game.settingCount)) {
        return std::nullopt;
    }
    for (int i = 0; i < game.settingCount; ++i) {
        const LevelSetting& setting = game.settings[i];
        // A non-digit lands outside every range, because all lows are at least 1 and all highs at
        // most 8, so it is refused here too.
        std::int32_t digit = groups[1][i] - '0';
        if (digit < setting.low || digit > setting.high) {
            return std::nullopt;
        }
        code.difficulty.*setting.value = digit;
    }
    std::string symbolsTyped = std::string(groups[2]) + std::string(groups[3]);
    std::uint64_t seed = 0;
    for (int i = 0; i < kSeedSymbols; ++i) {
        std::optional<std::uint8_t> value = SymbolValue(symbolsTyped[i]);
        if (!value) {
            return std::nullopt;
        }
        // Seven symbols give up to 35 bits, so the seed is built in 64 bits and anything above 32
        // bits is refused below rather than wrapped.
        seed = seed << 5 | *value;
    }
    std::optional<std::uint8_t> check = SymbolValue(symbolsTyped[kSeedSymbols]);
    if (!check || seed > UINT32_MAX) {
        return std::nullopt;
    }
    code.seed = std::uint32_t(seed);
    // The check is recomputed from the decoded values, so lowercase or look-alike input checks the
    // same as its canonical form.
    if (CheckSymbol(CheckedSymbols(code)) != *check) {
        return std::nullopt;
    }
    return code;
}

void ApplyBoardDifficulty(const BoardCode& code, Difficulty& into)
{
    const GameCodeForm& game = kGames[code.mode];
    for (int i = 0; i < game.settingCount; ++i) {
        into.*game.settings[i].value = code.difficulty.*game.settings[i].value;
    }
}

} // namespace zp
