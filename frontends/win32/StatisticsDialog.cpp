// The statistics dialog, laid out as the Linux window's; the chart drawn at the dialog's scale.
#include "frontends/win32/Dialogs.h"

#include "frontends/win32/GdiPicture.h"
#include "frontends/win32/Wide.h"

namespace zp {
namespace {

constexpr int kWidth = 320;
constexpr int kMargin = 12;
constexpr int kRowHeight = 18;

// An empty bitmap in either dimension leaves out the chart, its caption and their rows.
bool HasChart(const StatisticsView& view) { return view.chart.Width() > 0 && view.chart.Height() > 0; }

} // namespace

void TStatisticsDlg::Execute(HWND owner, int scale, const StatisticsView& view)
{
    // Only a pointer is kept, so the view must outlive Run: Create and Paint both read it.
    view_ = &view;
    // Must match the y walk in Create: three rows and no chart give 12 + 36 + 4 + 54 + 8 + 24 + 12
    // = 150.
    height_ = kMargin + 2 * kRowHeight + 4 + int(view.rows.size()) * kRowHeight +
              (HasChart(view) ? 8 + view.chart.Height() + 2 + 2 * kRowHeight : 0) + 8 + 24 + kMargin;
    Run(owner, scale, kWidth, height_, Frame::Caption);
}

HWND TStatisticsDlg::Create()
{
    const StatisticsView& view = *view_;
    SetWindowTextW(dialog_, Widen(view.title).c_str());
    const int inner = kWidth - 2 * kMargin;
    HFONT font = Font(11, false, kDialogFace);
    int y = kMargin;
    Add(L"STATIC", Widen(view.heading), SS_LEFT | SS_NOPREFIX, kMargin, y, inner, 2 * kRowHeight, -1,
        Font(13, true, kMessageFace));
    y += 2 * kRowHeight + 4;
    for (const StatisticsRow& row : view.rows) {
        // Label in the left two thirds, value right-aligned in the last third: inner 296 gives 197
        // for the label and 98 for the value, starting at 209.
        Add(L"STATIC", Widen(row.label), SS_LEFT | SS_NOPREFIX, kMargin, y, inner * 2 / 3, kRowHeight, -1, font);
        Add(L"STATIC", Widen(row.value), SS_RIGHT | SS_NOPREFIX, kMargin + inner * 2 / 3, y, inner / 3, kRowHeight, -1,
            font);
        y += kRowHeight;
    }
    if (HasChart(view)) {
        y += 8;
        // Centred on the whole dialog width, in layout pixels; Paint scales the place with S.
        chartAt_ = {(kWidth - view.chart.Width()) / 2, y};
        // The chart is painted; this empty control stands over it for screen readers.
        HWND chart = Add(L"STATIC", L"", SS_LEFT, chartAt_.x, y, view.chart.Width(), view.chart.Height(), -1, nullptr);
        Name(chart, Widen(view.chartCaption));
        y += view.chart.Height() + 2;
        Add(L"STATIC", Widen(view.chartCaption), SS_CENTER | SS_NOPREFIX, kMargin, y, inner, 2 * kRowHeight, -1, font);
        y += 2 * kRowHeight;
    }
    // The OK button is right-aligned at the margin, 8 below the last row.
    HWND ok = Add(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, kWidth - kMargin - 72, y + 8, 72, 24, IDOK, font);
    SIZE outer = OuterSize();
    MoveTo(CentredOnWindow(OwnerFrame(), outer.cx, outer.cy));
    return ok;
}

bool TStatisticsDlg::Command(int id, int)
{
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog_, kDialogOk);
        return true;
    }
    return false;
}

void TStatisticsDlg::Paint(HDC dc)
{
    PaintBackground(dc, kWidth, height_);
    if (HasChart(*view_)) {
        const Bitmap& chart = view_->chart;
        // The chart is drawn at scale_, matching the controls that Run scaled.
        DrawPicture(dc, chart, {0, 0, chart.Width(), chart.Height()}, S(chartAt_.x), S(chartAt_.y), scale_);
    }
}

} // namespace zp
