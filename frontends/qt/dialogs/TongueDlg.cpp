// The language dialog: two big buttons, each in its own language.
#include "frontends/qt/dialogs/TongueDlg.h"

#include <QKeyEvent>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/dialogs/DialogLook.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Both buttons share one column at x 84, right of the icon at 28 to 65, and differ only in their
// top.
QPushButton* LanguageButton(QWidget* parent, int top, std::string_view caption, const char* glyph, QSize glyphSize)
{
    auto* button = new QPushButton(Text(caption), parent);
    button->setGeometry(84, top, 221, 27);
    button->setIcon(QIcon(QPixmap::fromImage(EmbeddedImage(glyph))));
    // Each flag keeps its own size (53 x 20 and 80 x 20), so the icon size is set per button.
    button->setIconSize(glyphSize);
    return button;
}

} // namespace

TTongueDlg::TTongueDlg(QWidget* mainWindow) : QDialog(mainWindow)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(320, 91);
    setFont(DialogFont());
    setWindowTitle(Text(kTongueCaption));

    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(8, 8, 305, 77);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Image4 = new QLabel(this);
    Image4->setGeometry(28, 28, 37, 37);
    Image4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without a main window there is no icon to show and the label stays empty.
    if (mainWindow != nullptr) {
        Image4->setPixmap(mainWindow->windowIcon().pixmap(32, 32));
    }
    // Created in tab order: English first, so Enter right away answers English.
    EnglishBtn = LanguageButton(this, 16, kEnglishButton, "english.png", {53, 20});
    GermanBtn = LanguageButton(this, 48, kGermanButton, "german.png", {80, 20});
    EnglishBtn->setDefault(true);
    connect(EnglishBtn, &QPushButton::clicked, this, [this] {
        // accept() ends the exec() in Execute, which then returns this value.
        chosen_ = 0;
        accept();
    });
    connect(GermanBtn, &QPushButton::clicked, this, [this] {
        chosen_ = 1;
        accept();
    });
}

std::int32_t TTongueDlg::Execute(std::int32_t language)
{
    // Preset to the caller's language so that closing by the close box returns it unchanged;
    // without this, a later Execute closed that way would return the choice from the run before.
    chosen_ = language;
    // Placed afresh at each showing, because the main window may have moved since.
    FormActivate();
    // Focus goes back to English each time, whichever button had it when the dialog last closed.
    EnglishBtn->setFocus();
    exec();
    return chosen_;
}

void TTongueDlg::FormActivate()
{
    if (QWidget* main = parentWidget()) {
        move(TongueDialogPosition(main->frameGeometry(), main->height(), OuterSize(*this, *main)));
    }
}

// There is no cancel button: Escape leaves the question open, only the close box dismisses it.
void TTongueDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed here; passed on, QDialog would reject and close the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // Other keys keep QDialog's handling, so Enter presses the default button.
    QDialog::keyPressEvent(event);
}

} // namespace zp
