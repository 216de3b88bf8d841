// The message dialog family: one message in the player's language and one or two buttons.
#include "frontends/win32/Dialogs.h"

#include "frontends/win32/Wide.h"
#include "shell/MessageDialogTexts.h"

namespace zp {
namespace {

// The dialog's client size in layout pixels, before the scale is applied; Paint outlines exactly
// this rectangle.
constexpr int kWidth = 250;
constexpr int kHeight = 125;

struct Layout {
    int left, top, width, height, fontPixels;
};

// Gives the message's box and font size for each dialog. Done and NoMove break out of the switch
// and share the layout after it; NewGame, for example, puts a 169-pixel-wide box at 40 with a
// 15-pixel font.
Layout MessageLayout(MessageDialog which)
{
    switch (which) {
    case MessageDialog::NewGame:
        return {40, 13, 169, 37, 15};
    case MessageDialog::EndGame:
        return {32, 13, 185, 37, 13};
    case MessageDialog::Done:
    case MessageDialog::NoMove:
        break;
    }
    return {32, 20, 185, 21, 16};
}

// Only these two questions get a Yes and a No button; the others get a single button.
bool Asks(MessageDialog which) { return which == MessageDialog::NewGame || which == MessageDialog::EndGame; }

} // namespace

// Stores which_ and language_ before Run, because Create reads them. Any result other than
// kDialogOk, including a cancel, comes back as 2.
int MessageDlg::Execute(HWND owner, int scale, MessageDialog which, std::int32_t language)
{
    which_ = which;
    language_ = language;
    // The end-game question stays above every other window while it is open.
    INT_PTR result = Run(owner, scale, kWidth, kHeight, Frame::None, which == MessageDialog::EndGame);
    return result == kDialogOk ? 1 : 2;
}

HWND MessageDlg::Create()
{
    MessageDialogTexts texts = TextsOf(which_, language_);
    Layout layout = MessageLayout(which_);
    SetWindowTextW(dialog_, L"Zinky Plok V1.1");
    Add(L"STATIC", Widen(texts.message), SS_CENTER | SS_NOPREFIX, layout.left, layout.top, layout.width, layout.height,
        -1, Font(layout.fontPixels, true, kMessageFace));
    HFONT buttons = Font(11, false, kDialogFace);
    HWND focus;
    // A question puts Yes at 92 and No at 168. A one-button dialog puts its button at 168, where
    // No would be. The focus always starts on the first button added.
    if (Asks(which_)) {
        focus = AddButton(Widen(texts.yes), LoadGlyph("yes.png"), 92, 88, 70, 27, IDOK, true, buttons);
        AddButton(Widen(texts.no), LoadGlyph("no.png"), 168, 88, 70, 27, IDCANCEL, false, buttons);
    } else {
        // Done shows the smiling glyph, and NoMove shows the frowning one.
        const char* face = which_ == MessageDialog::Done ? "smile.png" : "frown.png";
        focus = AddButton(Widen(texts.yes), LoadGlyph(face), 168, 88, 70, 27, IDOK, true, buttons);
    }
    // Centring waits until every control is added, and uses the frame's outer size.
    SIZE outer = OuterSize();
    MoveTo(CentredOnWindow(OwnerFrame(), outer.cx, outer.cy));
    return focus;
}

bool MessageDlg::Command(int id, int)
{
    if (id == IDOK) {
        EndDialog(dialog_, kDialogOk);
        return true;
    }
    if (id == IDCANCEL) {
        // Escape is the No button; a dialog with only OK has none, and Escape does nothing.
        if (Asks(which_)) {
            EndDialog(dialog_, kDialogCancel);
        }
        return true;
    }
    return false;
}

void MessageDlg::Paint(HDC dc)
{
    PaintBackground(dc, kWidth, kHeight);
    Outline(dc, 0, 0, kWidth, kHeight);
    // The inner outline frames the message area above the buttons.
    Outline(dc, 8, 8, 233, 45);
}

} // namespace zp
