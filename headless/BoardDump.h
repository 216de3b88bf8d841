// The current game's board as the headless dump reports it, every cell array column first.
#pragma once

#include "shell/Json.h"
#include "shell/MainForm.h"

namespace zp {

void DumpKavulBoard(JsonWriter& out, const Kavul& game);
void DumpDromBoard(JsonWriter& out, const Drom& game);
void DumpQuarnBoard(JsonWriter& out, const Quarn& game);
void DumpLopraBoard(JsonWriter& out, const Lopra& game);

} // namespace zp
