// The message dialogs' common window and the four members of the family.
#include "frontends/qt/dialogs/MessageDialogs.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "frontends/qt/BitmapImage.h"
#include "core/GameState.h"
#include "frontends/qt/dialogs/DialogLook.h"
#include "frontends/qt/dialogs/DialogZoom.h"

namespace zp {
namespace {

// The 1x size of every message dialog; paintEvent cuts this much from the bottom of the background
// texture.
constexpr int kWidth = 250;
constexpr int kHeight = 125;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Every button shares the row at y 88 with the same 70 x 27 size and a 17 x 17 embedded glyph;
// only the left edge differs.
QPushButton* MakeButton(QWidget* parent, int left, const char* glyph)
{
    auto* button = new QPushButton(parent);
    button->setGeometry(left, 88, 70, 27);
    button->setIcon(QIcon(QPixmap::fromImage(EmbeddedImage(glyph))));
    button->setIconSize({17, 17});
    return button;
}

} // namespace

// texts_ keeps the function itself, so the texts are looked up in the language given at each
// showing.
TMessageDlg::TMessageDlg(QWidget* mainWindow, const Look& look) : QDialog(mainWindow), texts_(look.texts)
{
    // With no platform frame, the dialog draws its own border in paintEvent.
    Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint;
    if (look.onTop) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    setWindowFlags(flags);
    setFixedSize(kWidth, kHeight);
    setFont(DialogFont());

    message_ = new QLabel(this);
    message_->setGeometry(look.label);
    message_->setFont(MessageFont(look.fontPixels));
    message_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message_->setWordWrap(true);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    message_->setPalette(palette);

    // A dialog that asks has Yes at 92 and No at 168. A dialog that only informs has its one
    // button at 168 with the Look's glyph.
    if (look.asks) {
        ok_ = MakeButton(this, 92, "yes.png");
        no_ = MakeButton(this, 168, "no.png");
        // No ends the dialog with the same kResultCancel that reject gives.
        connect(no_, &QPushButton::clicked, this, [this] { done(kResultCancel); });
    } else {
        ok_ = MakeButton(this, 168, look.okGlyph);
    }
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { done(kResultOk); });
    // At creation the dialog stands in the middle of the screen; each showing moves it.
    if (QScreen* screen = this->screen()) {
        move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
    }
}

// The result is whatever value the buttons or reject passed to done.
int TMessageDlg::Execute(std::int32_t language)
{
    FormActivate(language);
    ok_->setFocus();
    return exec();
}

void TMessageDlg::FormActivate(std::int32_t language)
{
    if (QWidget* main = parentWidget()) {
        // Uses size() rather than OuterSize: a frameless window's outer size is its client size.
        move(MessageDialogPosition(main->frameGeometry(), size()));
    }
    MessageDialogTexts texts = texts_(language);
    message_->setText(Text(texts.message));
    ok_->setText(Text(texts.yes));
    if (no_ != nullptr) {
        no_->setText(Text(texts.no));
    }
}

// Any rejection, such as closing the window, ends with kResultCancel instead of QDialog's own
// Rejected.
void TMessageDlg::reject() { done(kResultCancel); }

void TMessageDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn at 1x and shown at the window's zoom, pixel for pixel.
    painter.scale(DialogZoom(*this), DialogZoom(*this));
    // The lower part of the shared texture; the high-score dialog shows its upper part.
    const QImage& background = DialogBackground();
    // The bottom kHeight rows of the texture: a texture 200 rows high gives rows 75 to 199.
    painter.drawImage(QPoint(0, 0), background, QRect(0, background.height() - kHeight, kWidth, kHeight));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // The far edges are at kWidth - 1 and kHeight - 1 because a 1-pixel pen also covers the last
    // pixel, so the border spans 0 to 249 by 0 to 124.
    painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
    // An inner frame from (8, 8) to (240, 52) that encloses the message areas the four dialogs
    // pass (y 13 to 50).
    painter.drawRect(8, 8, 232, 44);
}

void TMessageDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape answers No; a dialog that asks nothing has no No to press, so it keeps waiting.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The event is accepted even when there is no No button. QDialog's default handling of
        // Escape, which would reject, therefore never runs.
        if (no_ != nullptr) {
            no_->click();
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// TDoneDlg and TNoMoveDlg differ only in their glyph and texts.
TDoneDlg::TDoneDlg(QWidget* mainWindow)
    : TMessageDlg(mainWindow, {QRect(32, 20, 185, 21), 16, "smile.png", false, false, DoneDlgTexts})
{
}

TNoMoveDlg::TNoMoveDlg(QWidget* mainWindow)
    : TMessageDlg(mainWindow, {QRect(32, 20, 185, 21), 16, "frown.png", false, false, NoMoveDlgTexts})
{
}

TNewGameDlg::TNewGameDlg(QWidget* mainWindow)
    : TMessageDlg(mainWindow, {QRect(40, 13, 169, 37), 15, nullptr, true, false, NewGameDlgTexts})
{
}

// Compared with TNewGameDlg, this dialog has a wider message area, 13-pixel lettering and true as
// its second flag.
TEndGameDlg::TEndGameDlg(QWidget* mainWindow)
    : TMessageDlg(mainWindow, {QRect(32, 13, 185, 37), 13, nullptr, true, true, EndGameDlgTexts})
{
}

} // namespace zp
