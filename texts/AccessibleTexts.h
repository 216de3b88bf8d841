// What screen readers say about the controls, in both languages: a plain name for every tool
// button and dialog control, and the keys that do the same.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "texts/MainTexts.h"

namespace zp {

struct ToolButtonWords {
    const char* button;       // the control's object name, e.g. "MixBtn"
    std::string_view name;    // what it is, e.g. "New board"
    std::string_view shortcut; // its key, or empty
};

struct AccessibleTexts {
    ToolButtonWords buttons[15];
    std::string_view playArea;
    std::string_view playAreaKeys; // how the keyboard plays
    // The high-score dialog's name field, which has no caption of its own.
    std::string_view nameField;
    // The strip under the board: its two buttons and the line with the board's game, level and code.
    ToolButtonWords stripButtons[2];
    std::string_view boardLine;
};

const AccessibleTexts& AccessibleTextsFor(std::int32_t language);

// What a tool button says: its plain name, and its hint, which ends with its key, if it has one,
// as the tooltip shows it and a screen reader reads it as the description.
struct ToolButtonSpeech {
    const char* button; // the control's object name, e.g. "MixBtn"
    std::string name;
    std::string tip;
    std::string_view shortcut; // its key, or empty
};

// Every tool button in the tool bar's order (that of AccessibleTexts::buttons).
std::array<ToolButtonSpeech, 15> ToolButtonSpeechFor(const MainTexts& texts, std::int32_t language);

// The strip's buttons (those of AccessibleTexts::stripButtons), their tip the name and its key.
std::array<ToolButtonSpeech, 2> StripButtonSpeechFor(std::int32_t language);

// The score display as read out: "Score: 120".
std::string SpokenScore(std::string_view label, std::int32_t score);

} // namespace zp
