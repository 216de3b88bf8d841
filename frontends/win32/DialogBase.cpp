/*
 * Runs every modal dialog from an in-memory template with no controls, so that each subclass can
 * build its controls in layout pixels multiplied by the whole display scale. Run records the
 * owner, scale and client size, then DialogBoxIndirectParamW drives Proc. On WM_INITDIALOG, Proc
 * binds the object to the window, sizes the client area and calls the virtual Create. Later
 * messages go to the virtual Paint, ControlColour, Command and Other hooks. Fonts, image lists and
 * the icon made during a run belong to the object, and Release frees them when the modal loop
 * returns.
 */
#include "frontends/win32/DialogBase.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "assets/EmbeddedAssets.h"
#include "core/BmpFile.h"
#include "frontends/win32/GdiPicture.h"

namespace zp {
namespace {

const Bitmap& Background()
{
    // A function-local static, so the BMP is decoded once and then shared by every dialog. If
    // decoding fails, a plain 320 x 200 bitmap of one grey is used, so painting always has a
    // picture.
    static const Bitmap picture = DecodeBmp(EmbeddedAsset("dialog-background.bmp")).value_or(Bitmap(320, 200, Rgb(212, 208, 200)));
    return picture;
}

// A template with no controls: they are made in pixels once the dialog exists.
struct alignas(4) EmptyTemplate {
    // DLGTEMPLATE must be followed by the menu, class and title words, and must be DWORD-aligned.
    // Zero in each word means no menu, the standard dialog class and an empty title.
    DLGTEMPLATE header;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

} // namespace

std::wstring WindowText(HWND window)
{
    // The extra element holds the terminating null. GetWindowTextW returns the count without it,
    // so the resize trims it off. An empty control gives an empty string.
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

ModalDialog::~ModalDialog() { Release(); }

void ModalDialog::Release()
{
    // Each vector is cleared after its handles are freed, so the call from the destructor after
    // Run deletes nothing twice.
    for (HFONT font : fonts_) {
        DeleteObject(font);
    }
    for (HIMAGELIST list : imageLists_) {
        ImageList_Destroy(list);
    }
    fonts_.clear();
    imageLists_.clear();

    if (icon_ != nullptr) {
        DestroyIcon(icon_);
        icon_ = nullptr;
    }
}

INT_PTR ModalDialog::Run(HWND owner, int scale, int width, int height, Frame frame, bool topmost)
{
    owner_ = owner;
    scale_ = scale;
    width_ = width;
    height_ = height;
    // Value-initialised, so the control count, position and size are all zero. The real size is
    // set in pixels by Resize during WM_INITDIALOG.
    EmptyTemplate dialogTemplate{};
    dialogTemplate.header.style = WS_POPUP | DS_MODALFRAME | (frame == Frame::Caption ? WS_CAPTION | WS_SYSMENU : 0);
    dialogTemplate.header.dwExtendedStyle = topmost ? WS_EX_TOPMOST : 0;
    // Blocks until EndDialog is called. The object pointer travels as the WM_INITDIALOG lParam.
    INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner, &ModalDialog::Proc,
                                             reinterpret_cast<LPARAM>(this));
    // The window no longer exists here. Freeing the fonts and image lists now lets the same object
    // be run again from empty.
    dialog_ = nullptr;
    Release();
    return result;
}

INT_PTR CALLBACK ModalDialog::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<ModalDialog*>(lParam);
        // Messages that arrive before WM_INITDIALOG find DWLP_USER still zero and are turned away
        // at the null check below.
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        self->dialog_ = dialog;
        // The client area in pixels, whatever the dialog units of the template would say.
        self->Resize(self->width_, self->height_);
        HWND focus = self->Create();
        if (focus != nullptr) {
            SetFocus(focus);
            // FALSE tells the dialog manager that focus has already been set. TRUE lets it focus
            // the first tab stop itself.
            return FALSE;
        }
        return TRUE;
    }
    auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (self == nullptr) {
        return FALSE;
    }
    switch (message) {
    case WM_DESTROY:
        self->names_.Clear(); // the names go with their controls
        return FALSE;
    // The whole background is drawn on the erase DC. Returning TRUE marks the area as erased, so
    // the default grey fill never covers the texture.
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(dialog, &client);
        HDC dc = reinterpret_cast<HDC>(wParam);
        self->Paint(dc);
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Drawing is done only at erase time. BeginPaint and EndPaint just validate the region,
        // without which WM_PAINT would keep coming back.
        BeginPaint(dialog, &ps);
        EndPaint(dialog, &ps);
        return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<INT_PTR>(
            self->ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message));
    case WM_COMMAND:
        return self->Command(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    default:
        return self->Other(message, wParam, lParam) ? TRUE : FALSE;
    }
}

HBRUSH ModalDialog::ControlColour(HDC dc, HWND, UINT message)
{
    // A transparent mode and the null brush let the texture show behind static text. Check boxes
    // and radio buttons also send WM_CTLCOLORSTATIC. For other controls, nullptr leaves the
    // default colours.
    if (message == WM_CTLCOLORSTATIC) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    }
    return nullptr;
}

bool ModalDialog::Other(UINT, WPARAM, LPARAM) { return false; }

HWND ModalDialog::Add(const wchar_t* windowClass, const std::wstring& text, DWORD style, int x, int y, int width,
                      int height, int id, HFONT font)
{
    // Position and size pass through S, so layout pixels become screen pixels. The id travels in
    // the HMENU slot as the child id.
    HWND control = CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, S(x), S(y), S(width),
                                   S(height), dialog_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   GetModuleHandleW(nullptr), nullptr);
    if (font != nullptr) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return control;
}

HWND ModalDialog::AddButton(const std::wstring& caption, const Glyph& glyph, int x, int y, int width, int height,
                            int id, bool isDefault, HFONT font)
{
    HWND button = Add(L"BUTTON", caption, WS_TABSTOP | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), x, y, width,
                      height, id, font);
    // The glyph sits left of the caption, as an image list of one (common controls 6).
    if (HBITMAP image = glyph.OnBackground(GetSysColor(COLOR_BTNFACE))) {
        // ImageList_Add copies the bitmap, so the image can be deleted straight away. The button
        // does not own the list, so it is kept for Release.
        HIMAGELIST list = ImageList_Create(glyph.Width(), glyph.Height(), ILC_COLOR24, 1, 0);
        ImageList_Add(list, image, nullptr);
        DeleteObject(image);
        imageLists_.push_back(list);
        BUTTON_IMAGELIST images{list, {S(6), 0, 0, 0}, BUTTON_IMAGELIST_ALIGN_LEFT};
        SendMessageW(button, BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
    }
    return button;
}

HFONT ModalDialog::Font(int pixels, bool bold, const wchar_t* face)
{
    // A negative height asks for the character height, not the cell height. For example, 11 at
    // scale 2 gives -22.
    HFONT font = CreateFontW(-S(pixels), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, face);
    fonts_.push_back(font);
    return font;
}

void ModalDialog::Name(HWND control, const std::wstring& name, DWORD child)
{
    names_.Set(control, PROPID_ACC_NAME, name, child);
}

void ModalDialog::Describe(HWND window, const std::wstring& description)
{
    names_.Set(window, PROPID_ACC_DESCRIPTION, description);
}

void ModalDialog::Resize(int width, int height)
{
    width_ = width;
    height_ = height;
    // The scaled client rectangle is grown by the frame of the current style to give the outer
    // size. For example, 300 x 96 at scale 2 makes a 600 x 192 client area plus the caption and
    // borders.
    RECT outer{0, 0, S(width), S(height)};
    AdjustWindowRectEx(&outer, DWORD(GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                       DWORD(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
    SetWindowPos(dialog_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ModalDialog::MoveTo(ScreenPoint at)
{
    SetWindowPos(dialog_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

WindowRect ModalDialog::OwnerFrame() const
{
    RECT r{};
    GetWindowRect(owner_, &r);
    return {r.left, r.top, r.right, r.bottom};
}

SIZE ModalDialog::OuterSize() const
{
    RECT r{};
    GetWindowRect(dialog_, &r);
    return {r.right - r.left, r.bottom - r.top};
}

void ModalDialog::PaintBackground(HDC dc, int width, int height) const
{
    const Bitmap& picture = Background();
    // For a height of 96, rows 104 to 200 of the texture are drawn, which is its bottom part. For
    // a height of 250, the loop draws all 200 rows at top 0, then rows 0 to 50 at top 200.
    if (height <= picture.Height()) {
        DrawPicture(dc, picture, {0, picture.Height() - height, width, picture.Height()}, 0, 0, scale_);
        return;
    }
    // A dialog taller than the texture has it again under itself.
    for (int top = 0; top < height; top += picture.Height()) {
        DrawPicture(dc, picture, {0, 0, width, std::min(picture.Height(), height - top)}, 0, S(top), scale_);
    }
}

void ModalDialog::Outline(HDC dc, int x, int y, int width, int height) const
{
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // Top, bottom, left and right edges, each one layout pixel thick, so scale pixels on screen.
    RECT edges[4] = {{S(x), S(y), S(x + width), S(y + 1)},
                     {S(x), S(y + height - 1), S(x + width), S(y + height)},
                     {S(x), S(y), S(x + 1), S(y + height)},
                     {S(x + width - 1), S(y), S(x + width), S(y + height)}};
    for (const RECT& edge : edges) {
        FillRect(dc, &edge, black);
    }
}

void ModalDialog::DrawProgramIcon(HDC dc, int x, int y)
{
    if (icon_ == nullptr) {
        // Loaded on first use from icon resource 1 at 32 x scale, then kept until Release. If the
        // resource is missing, nothing is drawn.
        icon_ = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, S(32), S(32), 0));
    }
    if (icon_ != nullptr) {
        DrawIconEx(dc, S(x), S(y), icon_, S(32), S(32), 0, nullptr, DI_NORMAL);
    }
}

} // namespace zp
