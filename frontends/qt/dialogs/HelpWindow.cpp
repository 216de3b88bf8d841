// The help window.
#include "frontends/qt/dialogs/HelpWindow.h"

#include <QFileInfo>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <vector>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/dialogs/DialogZoom.h"
#include "shell/WindowPosition.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

constexpr QSize kPreferredSize(520, 560);
// Narrower than this, the help text would wrap after every few words.
constexpr int kLeastWidth = 300;

} // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == "glyph") {
        QImage glyph = EmbeddedImage(name.path().toUtf8().constData());
        return glyph.scaled(glyph.size() * zoom_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QVariant resource = QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource) {
        // Laid out by the time the document is in place: the lettering follows then.
        QMetaObject::invokeMethod(this, &HelpBrowser::ZoomLettering, Qt::QueuedConnection);
    }
    return resource;
}

void HelpBrowser::SetZoom(int zoom)
{
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    if (!source().isEmpty()) {
        reload();
    }
}

void HelpBrowser::ZoomLettering()
{
    // Once per document: a reload brings a fresh one.
    if (zoom_ == 1 || document()->property("zpZoomed").isValid()) {
        return;
    }
    document()->setProperty("zpZoomed", zoom_);
    struct Run {
        int from, length;
        QTextCharFormat format;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            QTextFragment part = it.fragment();
            QTextCharFormat format = part.charFormat();
            QFont font = format.font();
            if (font.pixelSize() > 0) {
                format.setProperty(QTextFormat::FontPixelSize, font.pixelSize() * zoom_);
            } else if (font.pointSizeF() > 0) {
                format.setFontPointSize(font.pointSizeF() * zoom_);
            }
            runs.push_back({part.position(), part.length(), format});
        }
    }
    QTextCursor cursor(document());
    for (const Run& run : runs) {
        cursor.setPosition(run.from);
        cursor.setPosition(run.from + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(run.format);
    }
}

THelpWindow::THelpWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window)
{
    browser_ = new HelpBrowser(this);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kPreferredSize);
}

// Beside the game on the game's screen, so that the board stays in view while the player reads;
// while the window is open it stays where the player put it.
void THelpWindow::PlaceBesideMainWindow()
{
    QWidget* main = parentWidget();
    QScreen* screen = main != nullptr ? main->screen() : nullptr;
    if (screen == nullptr) {
        return;
    }
    QRect room = screen->availableGeometry();
    QRect frame = main->frameGeometry();
    // Before its first showing the window has no frame yet; it will get one like the main window's.
    QSize border = frameGeometry().size() - size();
    if (border.isNull()) {
        border = frame.size() - main->size();
    }
    const int zoom = DialogZoom(*main);
    WindowRect placed = BesideWindow({frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1},
                                     kPreferredSize.width() * zoom + border.width(),
                                     kPreferredSize.height() * zoom + border.height(),
                                     {room.left(), room.top(), room.right() + 1, room.bottom() + 1},
                                     kLeastWidth * zoom + border.width());
    resize(placed.Width() - border.width(), placed.Height() - border.height());
    move(placed.left, placed.top);
}

void THelpWindow::Open(const QString& helpFile, const QString& topic)
{
    if (parentWidget() != nullptr) {
        browser_->SetZoom(DialogZoom(*parentWidget()));
    }
    if (QFileInfo(helpFile).isReadable()) {
        QUrl url = QUrl::fromLocalFile(helpFile);
        url.setFragment(topic);
        // The document is HTML whatever its name says.
        browser_->setSource(url, QTextDocument::HtmlResource);
    } else {
        browser_->setPlainText(QString::fromStdString(HelpMissingText(QFileInfo(helpFile).fileName().toStdString())));
    }
    QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QString("Zinky Plok") : title);
    if (!isVisible()) {
        PlaceBesideMainWindow();
    }
    show();
    raise();
    activateWindow();
}

} // namespace zp
