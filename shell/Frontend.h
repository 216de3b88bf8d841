// What the shell logic needs from the side that shows it: a real window or the headless driver.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/BmpFile.h"
#include "scores/HighscoreView.h"
#include "shell/BoardStrip.h"
#include "shell/BoardsMenu.h"
#include "shell/StatisticsView.h"
#include "shell/WorldBoardPlace.h"
#include "shell/MidiPlayer.h"
#include "texts/MainTexts.h"

namespace zp {

enum class MessageDialog { Done, NoMove, NewGame, EndGame }; // TDoneDlg, TNoMoveDlg, TNewGameDlg, TEndGameDlg

class Frontend {
public:
    virtual ~Frontend() = default;

    // The seed that Randomize takes: the UTC time of day in milliseconds.
    virtual std::uint32_t TimeOfDaySeed() = 0;

    // The current UTC time in seconds since 1970-01-01: which day's daily board is today's.
    virtual std::int64_t UnixTime() = 0;

    // Shows the play area, score and time bar as drawn so far, at once (for Delay).
    virtual void Present() = 0;
    // Waits without handling any event.
    virtual void Sleep(int ms) = 0;

    // Every request to play clip n, whether the sound toggle lets it sound or not.
    virtual void PlayEffect(int n, bool soundOn) = 0;

    // The music device; the shell opens, plays, pauses and closes it (MidiBtn).
    virtual MidiPlayer& MusicPlayer() = 0;

    virtual void SetTimerRunning(bool running) = 0;

    // Modal dialogs. ShowMessageDialog returns 1 (OK / Yes) or 2 (No).
    virtual int ShowMessageDialog(MessageDialog dialog, std::int32_t language) = 0;
    virtual HighscoreAnswer ShowHighscoreDialog(const HighscoreView& view, std::int32_t language) = 0;
    virtual void ShowSplash() = 0;
    // The language question; returns the language chosen, or the one given when closed without a choice.
    virtual std::int32_t ShowTongueDialog(std::int32_t language) = 0;
    virtual void ShowAbout(std::int32_t language) = 0;
    // A modal error box with one OK button.
    virtual void ShowError(const std::string& text) = 0;
    // A message that does not stop the game: it stays up until the player closes it.
    virtual void ShowNotice(const std::string& text) = 0;

    virtual void OpenHelp(const std::string& helpFile, const std::string& topic) = 0;
    virtual void CloseHelp() = 0;
    // Hands an http or https address to the desktop's web browser; false when the desktop has
    // nothing to open it with.
    virtual bool OpenHomePage(const std::string& address) = 0;
    // The same for our own page, given by its file's path: each desktop writes the address of a
    // local file in its own way.
    virtual bool OpenLocalPage(const std::string& path) = 0;

    // The texts of the main window changed (ChangeMessages).
    virtual void ApplyTexts(const MainTexts& texts) = 0;

    // A game picture from the program folder, read afresh; a side that deals many boards one after
    // another (the server's replays) may keep what it has read.
    virtual std::optional<Bitmap> ReadPicture(const std::string& path) { return ReadBmpFile(path); }

    // The board strip: a board was dealt, or the game or the language changed.
    virtual void ShowBoardLine(const BoardLine& line, std::int32_t language) = 0;
    // The Boards menu, opened at its button; the entry chosen, none when it was closed.
    virtual std::optional<BoardsMenuId> ShowBoardsMenu(const std::vector<BoardsMenuEntry>& entries) = 0;
    // The code dialog: a text field with OK and Cancel. The text given, none on Cancel.
    virtual std::optional<std::string> AskBoardCode(std::int32_t language) = 0;
    // Puts text on the desktop's clipboard; false when it would not take it.
    virtual bool CopyText(const std::string& text) = 0;
    // A modal window with the statistics of a game and level: the heading, the rows, the chart at
    // the window's zoom with its caption (also the chart's name for screen readers), and OK.
    virtual void ShowStatistics(const StatisticsView& view) = 0;
    // The world board's address dialog: WorldBoardDialogTexts' title and prompt, a text field
    // holding `address` (empty when off), OK and Cancel. The text given, none on Cancel.
    virtual std::optional<std::string> AskWorldBoardAddress(const std::string& address, std::int32_t language) = 0;
    // A modal window with a daily result's place on the world board: the heading, the place, the
    // day's best as a table (or the view's noRows text) with the player's row marked, and OK.
    virtual void ShowWorldBoardPlace(const WorldBoardPlaceView& view) = 0;
};

} // namespace zp
