// The main window's move logs and its watching of the par line.
#include "shell/MainForm.h"

namespace zp {

MoveLog* MainForm::LogInPlay()
{
    std::uint8_t mode = state_.GameMode;
    // No log is returned for an out-of-range game, while a par line is being watched, or unless
    // the board is Ready or Playing, so watched or ended boards record nothing.
    if (mode >= kGameCount || watch_ || (state_.State() != Ready && state_.State() != Playing)) {
        return nullptr;
    }
    return &moveLogs_[mode];
}

std::vector<std::string> MainForm::CurrentMoveLog() const
{
    return state_.GameMode < kGameCount ? moveLogs_[state_.GameMode].Lines() : std::vector<std::string>{};
}

void MainForm::KeepFinishedBoard()
{
    std::uint8_t mode = state_.GameMode;
    finished_[mode] =
        FinishedBoard{CurrentBoardCode(), state_.CurrentScore(), state_.State(), Hinted(), moveLogs_[mode].Lines()};
}

const FinishedBoard* MainForm::LastFinishedBoard(std::uint8_t mode) const
{
    // Null for an out-of-range game or for a game with no board kept yet by KeepFinishedBoard.
    return mode < kGameCount && finished_[mode] ? &*finished_[mode] : nullptr;
}

// While a par line is watched, the board on show is the watch's own, not the game being played.
Game* MainForm::ShownGame() { return watch_ ? &watch_->Shown() : CurrentGame(); }

bool MainForm::WatchParLine()
{
    std::uint8_t mode = state_.GameMode;
    // Watching needs no watch under way, a valid game, an ended board (Solved or NoMoves) and a
    // final par; because Ready has held, Line below returns at once instead of waiting for the
    // solve.
    if (watch_ || mode >= kGameCount || (state_.State() != Solved && state_.State() != NoMoves) ||
        !par_->Ready(mode)) {
        return false;
    }
    // The flash and any hint asked for are dropped so that neither carries on over the watched
    // line.
    EndFlash();
    askedHint_.reset();
    watch_ = std::make_unique<ParLineWatch>(state_, *this, mode, par_->Line(mode)->moves);
    scoreboxPaint();
    return true;
}

void MainForm::StopWatching()
{
    if (!watch_) {
        return;
    }
    watch_.reset();
    // KAVUL empties the time bar's factor as it paints; the ended board keeps its own.
    float factor = state_.TimeFactor;
    boxPaint();
    state_.TimeFactor = factor;
}

} // namespace zp
