// The windows the main window opens: the four message dialogs, the high-score dialog, the splash,
// the language question, the about box, and the notices that do not stop the game.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "frontends/win32/DialogBase.h"
#include "scores/HighscoreView.h"
#include "shell/Frontend.h"
#include "shell/StatisticsView.h"
#include "shell/WorldBoardPlace.h"

namespace zp {

// TDoneDlg, TNoMoveDlg, TNewGameDlg, TEndGameDlg: one family, 250 x 125 over the main window.
class MessageDlg : public ModalDialog {
public:
    // 1 for OK or Yes, 2 for No (Escape).
    int Execute(HWND owner, int scale, MessageDialog which, std::int32_t language);

private:
    HWND Create() override;
    bool Command(int id, int code) override;
    void Paint(HDC dc) override;

    MessageDialog which_ = MessageDialog::Done;
    std::int32_t language_ = 0;
};

class THighscoreDlg : public ModalDialog {
public:
    HighscoreAnswer Execute(HWND owner, int scale, const HighscoreView& view, std::int32_t language);

private:
    HWND Create() override;
    bool Command(int id, int code) override;
    void Paint(HDC dc) override;
    HBRUSH ControlColour(HDC dc, HWND control, UINT message) override;
    bool Other(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AddTableName(const std::wstring& name, HFONT font);
    void NameChanged();
    // Why the name field refused what came in: a hint under the field, gone after a while or at
    // the next edit it takes.
    void ShowHint(const std::wstring& text);
    void HideHint();

    const HighscoreView* view_ = nullptr;
    std::int32_t language_ = 0;
    HighscoreAnswer answer_;
    HWND name_ = nullptr;
    HWND clear_ = nullptr;
    HWND hint_ = nullptr;
    std::wstring hintText_;
    std::wstring accepted_; // the name field's text as it last took it
    HBRUSH nameBrush_ = nullptr;
    bool filtering_ = false;
};

class TSplash : public ModalDialog {
public:
    // Shows the splash until a click on it or until `closeAt` (GetTickCount64 milliseconds).
    void Execute(HWND owner, int scale, ULONGLONG closeAt);

private:
    HWND Create() override;
    bool Command(int id, int code) override;
    void Paint(HDC dc) override;
    bool Other(UINT message, WPARAM wParam, LPARAM lParam) override;

    ULONGLONG closeAt_ = 0;
};

class TTongueDlg : public ModalDialog {
public:
    // The language chosen, or `language` when closed without a choice.
    std::int32_t Execute(HWND owner, int scale, std::int32_t language, int mainClientHeight);

private:
    HWND Create() override;
    bool Command(int id, int code) override;
    void Paint(HDC dc) override;
    bool Other(UINT message, WPARAM wParam, LPARAM lParam) override;

    int mainClientHeight_ = 0;
};

class TAboutBox : public ModalDialog {
public:
    void Execute(HWND owner, int scale, std::int32_t language);

private:
    HWND Create() override;
    bool Command(int id, int code) override;
    void Paint(HDC dc) override;
    bool Other(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::int32_t language_ = 0;
};

// A dialog around one text field (field_, made by Create), ended with OK or Cancel.
class FieldDialog : public ModalDialog {
protected:
    // The text in the field at OK, none on Cancel or Escape.
    std::optional<std::string> RunForText(HWND owner, int scale, int width, int height);
    bool Command(int id, int code) override;

    HWND field_ = nullptr;

private:
    std::wstring text_;
};

// The code dialog: a field for a board code, typed or pasted, with OK and Cancel, 300 x 96.
class TCodeDlg : public FieldDialog {
public:
    std::optional<std::string> Execute(HWND owner, int scale, std::int32_t language);

private:
    HWND Create() override;
    void Paint(HDC dc) override;

    std::int32_t language_ = 0;
};

// The world board's address: the two-line prompt, a field holding the stored address, OK and Cancel.
class TWorldBoardDlg : public FieldDialog {
public:
    std::optional<std::string> Execute(HWND owner, int scale, const std::string& address, std::int32_t language);

private:
    HWND Create() override;
    void Paint(HDC dc) override;

    std::int32_t language_ = 0;
    std::wstring address_;
};

// A daily result's place on the world board: the heading, the place, the day's best as a table
// with the player's row marked (or why there is none), and OK.
class TWorldBoardPlaceDlg : public ModalDialog {
public:
    void Execute(HWND owner, int scale, const WorldBoardPlaceView& view);

private:
    HWND Create() override;
    bool Command(int id, int code) override;
    void Paint(HDC dc) override;
    bool Other(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The table of the day's best at `y`; its height as it has measured it.
    int AddTable(int y, HFONT font);
    // The player's row drawn apart from the others, whatever the selection.
    LRESULT DrawTableRow(NMLVCUSTOMDRAW& draw);

    const WorldBoardPlaceView* view_ = nullptr;
    int height_ = 0;
    HWND table_ = nullptr;
    HFONT yoursFont_ = nullptr;
};

// The statistics of a game and level: the heading, the rows, the chart with its caption, and OK.
class TStatisticsDlg : public ModalDialog {
public:
    void Execute(HWND owner, int scale, const StatisticsView& view);

private:
    HWND Create() override;
    bool Command(int id, int code) override;
    void Paint(HDC dc) override;

    const StatisticsView* view_ = nullptr;
    int height_ = 0;
    POINT chartAt_{}; // in layout pixels
};

// A message with an OK button that stays up while the game goes on, and closes itself.
void ShowNoticeWindow(HWND owner, int scale, const std::wstring& text);
// The same as a modal error box: it returns once OK was pressed.
void ShowErrorWindow(HWND owner, int scale, const std::wstring& text);

} // namespace zp
