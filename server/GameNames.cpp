/*
 * Takes a game's name from a board code encoded with only its mode set, up to the first '-';
 * GameOfName compares a name against each mode below kGameCount.
 */
#include "server/GameNames.h"

#include "core/GameState.h"
#include "shell/BoardCode.h"

namespace zp::server {

std::string GameName(std::uint8_t mode)
{
    BoardCode code;
    code.mode = mode;
    std::string text = EncodeBoardCode(code);
    return text.substr(0, text.find('-'));
}

std::optional<std::uint8_t> GameOfName(std::string_view name)
{
    for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
        if (name == GameName(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

} // namespace zp::server
