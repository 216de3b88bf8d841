// The about box.
#include "frontends/qt/dialogs/AboutBox.h"

#include <QPainter>

#include "frontends/qt/dialogs/DialogLook.h"
#include "frontends/qt/dialogs/DialogZoom.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

// Passes the view's length explicitly, so the text need not end in a null character and may hold
// any UTF-8.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Places a child label at a fixed 1x rectangle and sets black lettering in its own palette, so the
// label does not use the style's text colour.
QLabel* Label(QWidget* parent, const QRect& at, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setGeometry(at);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* mainWindow) : QDialog(mainWindow)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // These are 1x dimensions: paintEvent divides width and height by the zoom to cut this much
    // from the background texture.
    setFixedSize(280, 164);
    setFont(DialogFont());
    ProgramIcon = Label(this, QRect(16, 16, 32, 32), DialogFont());
    // Without a main window the icon label stays empty.
    if (mainWindow != nullptr) {
        ProgramIcon->setPixmap(mainWindow->windowIcon().pixmap(32, 32));
    }
    ProductName_ = Label(this, QRect(62, 12, 200, 26), MessageFont(20));
    Version_ = Label(this, QRect(62, 38, 200, 16), MessageFont(12));
    QFont plain = DialogFont();
    plain.setPixelSize(12);
    Comments = Label(this, QRect(16, 64, 248, 32), plain);
    Comments->setWordWrap(true);
    Maker = Label(this, QRect(16, 100, 248, 16), plain);
    OKButton = new QPushButton("OK", this);
    OKButton->setGeometry(105, 127, 70, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::Execute(std::int32_t language)
{
    // The texts are fetched on each Execute rather than in the constructor, so one box can show in
    // whichever language is passed.
    AboutTexts texts = AboutBoxTexts(language);
    setWindowTitle(Text(texts.caption));
    ProductName_->setText(Text(texts.product));
    Version_->setText(Text(texts.version));
    Comments->setText(Text(texts.comment));
    Maker->setText(Text(texts.maker));
    // Centred using this box's outer size; before the first showing, OuterSize lends it the main
    // window's frame.
    if (QWidget* main = parentWidget()) {
        move(MessageDialogPosition(main->frameGeometry(), OuterSize(*this, *main)));
    }
    OKButton->setFocus();
    exec();
}

void TAboutBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn at 1x and shown at the window's zoom, pixel for pixel.
    int zoom = DialogZoom(*this);
    painter.scale(zoom, zoom);
    // Integer division gives the 1x extent, so only the texture's top-left 280 x 164 is drawn, and
    // the scale enlarges it.
    painter.drawImage(QPoint(0, 0), DialogBackground(), QRect(0, 0, width() / zoom, height() / zoom));
    painter.setPen(QColor(0, 0, 0, 90));
    // A separator under the icon, name and version, from x 16 to 263 at 1x (280 - 17), which
    // leaves 16 pixels clear on each side.
    painter.drawLine(16, 58, width() / zoom - 17, 58);
}

} // namespace zp
