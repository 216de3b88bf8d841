// Where a daily result stands on the world board: the heading, the place, and the day's best in a
// list view whose player's row is drawn marked, named for screen readers, selected and focused.
#include "frontends/win32/Dialogs.h"

#include "frontends/win32/Wide.h"

namespace zp {
namespace {

constexpr int kWidth = 320;
constexpr int kMargin = 12;
constexpr int kHeadingHeight = 20;
constexpr int kPlaceHeight = 32;
// The table's height before it has measured its rows: its headings and ten rows.
constexpr int kFirstTableHeight = 200;
constexpr int kRankWidth = 64;
constexpr int kScoreWidth = 80;
constexpr int kTableId = 10;
// The player's row: a pale yellow, apart from the selection's colour, with dark text.
constexpr COLORREF kYoursBackground = RGB(255, 236, 150);
constexpr COLORREF kYoursText = RGB(0, 0, 0);

// The dialog's height around a table (or the line said instead of one) `tableHeight` high.
int DialogHeight(int tableHeight)
{
    return kMargin + kHeadingHeight + kPlaceHeight + 4 + tableHeight + 8 + 24 + kMargin;
}

} // namespace

void TWorldBoardPlaceDlg::Execute(HWND owner, int scale, const WorldBoardPlaceView& view)
{
    view_ = &view;
    height_ = DialogHeight(view.noRows.empty() ? kFirstTableHeight : kPlaceHeight);
    Run(owner, scale, kWidth, height_, Frame::Caption);
    table_ = nullptr;
}

HWND TWorldBoardPlaceDlg::Create()
{
    const WorldBoardPlaceView& view = *view_;
    SetWindowTextW(dialog_, Widen(view.title).c_str());
    const int inner = kWidth - 2 * kMargin;
    HFONT font = Font(11, false, kDialogFace);
    yoursFont_ = Font(11, true, kDialogFace);
    int y = kMargin;
    Add(L"STATIC", Widen(view.heading), SS_LEFT | SS_NOPREFIX, kMargin, y, inner, kHeadingHeight, -1,
        Font(13, true, kMessageFace));
    y += kHeadingHeight;
    Add(L"STATIC", Widen(view.place), SS_LEFT | SS_NOPREFIX, kMargin, y, inner, kPlaceHeight, -1, font);
    y += kPlaceHeight + 4;
    int tableHeight = kPlaceHeight;
    if (view.noRows.empty()) {
        tableHeight = AddTable(y, font);
    } else {
        Add(L"STATIC", Widen(view.noRows), SS_LEFT | SS_NOPREFIX, kMargin, y, inner, kPlaceHeight, -1, font);
    }
    y += tableHeight;
    height_ = DialogHeight(tableHeight);
    Resize(kWidth, height_);
    HWND ok = Add(L"BUTTON", Widen(view.ok), BS_DEFPUSHBUTTON | WS_TABSTOP, kWidth - kMargin - 72, y + 8, 72, 24, IDOK,
                  font);
    SIZE outer = OuterSize();
    MoveTo(CentredOnWindow(OwnerFrame(), outer.cx, outer.cy));
    return ok;
}

int TWorldBoardPlaceDlg::AddTable(int y, HFONT font)
{
    const WorldBoardPlaceView& view = *view_;
    const int inner = kWidth - 2 * kMargin;
    table_ = Add(WC_LISTVIEWW, L"", WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                        LVS_NOSORTHEADER,
                 kMargin, y, inner, kFirstTableHeight, kTableId, font);
    ListView_SetExtendedListViewStyle(table_, LVS_EX_FULLROWSELECT);
    Name(table_, Widen(view.title));
    struct Column {
        const std::string& heading;
        int width;
        int align;
    };
    // A list view's first column stands at the left whatever it is asked.
    const Column columns[] = {{view.rankHeading, kRankWidth, LVCFMT_LEFT},
                              {view.nameHeading, inner - kRankWidth - kScoreWidth - 4, LVCFMT_LEFT},
                              {view.scoreHeading, kScoreWidth, LVCFMT_RIGHT}};
    for (int i = 0; i < 3; ++i) {
        std::wstring heading = Widen(columns[i].heading);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
        column.fmt = columns[i].align;
        column.cx = S(columns[i].width);
        column.pszText = heading.data();
        column.iSubItem = i;
        ListView_InsertColumn(table_, i, &column);
    }
    for (int i = 0; i < int(view.rows.size()); ++i) {
        const WorldBoardPlaceRow& row = view.rows[std::size_t(i)];
        std::wstring cells[] = {Widen(row.rank), Widen(row.name), Widen(row.score)};
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = cells[0].data();
        ListView_InsertItem(table_, &item);
        ListView_SetItemText(table_, i, 1, cells[1].data());
        ListView_SetItemText(table_, i, 2, cells[2].data());
        if (row.yours) {
            // Selected and focused, so that the keyboard and a screen reader start at it; the
            // name says whose it is.
            ListView_SetItemState(table_, i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            Name(table_, Widen(view.yoursName) + L": " + cells[0] + L" " + cells[1] + L" " + cells[2], DWORD(i + 1));
        }
    }
    // Just as high as its rows, which the system's font decides: no scroll bar, no empty space.
    RECT first{};
    RECT outer{};
    RECT client{};
    if (view.rows.empty() || !ListView_GetItemRect(table_, 0, &first, LVIR_BOUNDS)) {
        return kFirstTableHeight;
    }
    GetWindowRect(table_, &outer);
    GetClientRect(table_, &client);
    const int pixels = first.top + int(view.rows.size()) * (first.bottom - first.top) + (outer.bottom - outer.top) -
                       (client.bottom - client.top);
    const int height = (pixels + scale_ - 1) / scale_;
    SetWindowPos(table_, nullptr, 0, 0, S(inner), S(height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return height;
}

bool TWorldBoardPlaceDlg::Command(int id, int)
{
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog_, kDialogOk);
        return true;
    }
    return false;
}

void TWorldBoardPlaceDlg::Paint(HDC dc) { PaintBackground(dc, kWidth, height_); }

bool TWorldBoardPlaceDlg::Other(UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_NOTIFY) {
        return false;
    }
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->hwndFrom != table_ || header->code != NM_CUSTOMDRAW) {
        return false;
    }
    SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, DrawTableRow(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam)));
    return true;
}

LRESULT TWorldBoardPlaceDlg::DrawTableRow(NMLVCUSTOMDRAW& draw)
{
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        return CDRF_NOTIFYITEMDRAW;
    }
    const std::size_t row = std::size_t(draw.nmcd.dwItemSpec);
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT || row >= view_->rows.size() || !view_->rows[row].yours) {
        return CDRF_DODEFAULT;
    }
    // The selection's colours would hide the mark: the row is drawn as the player's always.
    draw.nmcd.uItemState &= ~UINT(CDIS_SELECTED | CDIS_FOCUS);
    draw.clrText = kYoursText;
    draw.clrTextBk = kYoursBackground;
    SelectObject(draw.nmcd.hdc, yoursFont_);
    return CDRF_NEWFONT;
}

} // namespace zp
