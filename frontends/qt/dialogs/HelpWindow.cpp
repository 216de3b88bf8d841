// The help window.
#include "frontends/qt/dialogs/HelpWindow.h"

#include <QFileInfo>
#include <QScreen>
#include <QVBoxLayout>

#include "frontends/qt/BitmapImage.h"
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
        return EmbeddedImage(name.path().toUtf8().constData());
    }
    return QTextBrowser::loadResource(type, name);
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
    WindowRect placed = BesideWindow({frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1},
                                     kPreferredSize.width() + border.width(),
                                     kPreferredSize.height() + border.height(),
                                     {room.left(), room.top(), room.right() + 1, room.bottom() + 1},
                                     kLeastWidth + border.width());
    resize(placed.Width() - border.width(), placed.Height() - border.height());
    move(placed.left, placed.top);
}

void THelpWindow::Open(const QString& helpFile, const QString& topic)
{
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
