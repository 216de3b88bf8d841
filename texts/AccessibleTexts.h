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
};

const AccessibleTexts& AccessibleTextsFor(std::int32_t language);

// A tool button as every front end presents it: the plain name a screen reader says, and the hint
// with its key in brackets ("... (F2)"), which is the tooltip and the spoken description.
struct ToolButtonLabel {
    const char* button;
    std::string_view name;
    std::string tip;
};
std::array<ToolButtonLabel, 15> ToolButtonLabels(const MainTexts& hints, std::int32_t language);

// The score display as read out: "Score: 120".
std::string SpokenScore(std::string_view label, std::int32_t score);

} // namespace zp
