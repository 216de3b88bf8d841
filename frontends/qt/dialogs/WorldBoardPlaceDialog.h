// Where a daily result stands on the world board: the board, the place, the day's best with the
// player's own row marked (or why they are missing), and OK. Made afresh for each showing, at the
// window's zoom.
#pragma once

#include <QWidget>

#include "shell/WorldBoardPlace.h"

namespace zp {

// Shows the view modally over the main window until OK, Enter or Escape.
void RunWorldBoardPlaceDialog(QWidget* mainWindow, const WorldBoardPlaceView& view);

} // namespace zp
