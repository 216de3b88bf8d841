// The help window.
#include "frontends/qt/dialogs/HelpWindow.h"

#include <QFileInfo>
#include <QScreen>
#include <QVBoxLayout>

#include "frontends/qt/BitmapImage.h"
#include "texts/DialogTexts.h"

namespace zp {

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
    resize(520, 560);
}

// The first time, beside the game where the screen has room, so that the board stays in view while
// the player reads; later the window stays where the player left it.
void THelpWindow::PlaceBesideMainWindow()
{
    QWidget* main = parentWidget();
    QScreen* screen = main != nullptr ? main->screen() : this->screen();
    if (main == nullptr || screen == nullptr) {
        return;
    }
    QRect room = screen->availableGeometry();
    QRect beside = main->frameGeometry();
    QPoint right(beside.right() + 1, beside.top());
    QPoint left(beside.left() - frameGeometry().width(), beside.top());
    if (room.contains(QRect(right, frameGeometry().size()))) {
        move(right);
    } else if (room.contains(QRect(left, frameGeometry().size()))) {
        move(left);
    }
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
    if (!placed_) {
        PlaceBesideMainWindow();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

} // namespace zp
