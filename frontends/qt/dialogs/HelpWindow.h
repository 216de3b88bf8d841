// THelpWindow: the help document in a window of its own, beside the game, never modal.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace zp {

// Reads the help document and the tool bar's glyphs it shows (written "glyph:NAME.png"), both at
// the zoom of the game's window: the lettering larger, the glyphs pixel for pixel.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
    // Shows the document at `zoom` from now on, the one open now included.
    void SetZoom(int zoom);

private:
    // The lettering of the loaded document at the zoom; its sizes are given in pixels.
    void ZoomLettering();

    int zoom_ = 1;
};

class THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* mainWindow);

    // Opens the document at the anchor `topic` and brings the window to the front; returns at once.
    void Open(const QString& helpFile, const QString& topic);

    HelpBrowser* Browser() const { return browser_; }

private:
    void PlaceBesideMainWindow();

    HelpBrowser* browser_ = nullptr;
};

} // namespace zp
