// The high-score dialog's window: layout, painting and the modal run.
#include "frontends/qt/dialogs/QtHighscoreDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/dialogs/DialogZoom.h"
#include "scores/Cp1252.h"
#include "scores/HighscoreTable.h"
#include "shell/NameFieldHint.h"
#include "texts/AccessibleTexts.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QFont DialogFont()
{
    QFont font("Arial");
    font.setPixelSize(15);
    font.setBold(true);
    return font;
}

QFont SmallFont()
{
    QFont font;
    // Where MS Sans Serif is missing, Arial's stand-in keeps the caption inside its frame.
    font.setFamilies({"MS Sans Serif", "Arial"});
    font.setPixelSize(11);
    font.setBold(false); // a child's font takes what it leaves unset from the dialog's bold one
    return font;
}

QIcon Glyph(const char* name)
{
    QImage image = EmbeddedImage(name);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

} // namespace

void NameValidator::Begin(const QString& text, std::int32_t language)
{
    accepted_ = text;
    language_ = language;
    refusal_.clear();
}

QValidator::State NameValidator::validate(QString& input, int& position) const
{
    std::string hint = NameFieldHint(language_, accepted_.toStdString(), input.toStdString());
    if (!hint.empty()) {
        refusal_ = QString::fromStdString(hint);
        return Invalid;
    }
    // What is too much goes from just before the cursor, which is the end of what was typed or
    // pasted.
    qsizetype excess = input.size() - qsizetype(kNameFieldMaxLength);
    if (excess > 0) {
        qsizetype from = std::max<qsizetype>(0, position - excess);
        input.remove(from, excess);
        position = int(from);
    }
    accepted_ = input;
    return Acceptable;
}

THighscoreDlg::THighscoreDlg(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(mainWindow),
      background_(EmbeddedImage("dialog-background.bmp"))
{
    setObjectName("HighscoreDlg");
    setFixedSize(kWidth, kHeight);
    setFont(DialogFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    for (int i = 0; i < 5; ++i) {
        int top = 20 + 21 * i;
        std::string row = std::to_string(i);
        num_[i] = AddLabel(("num" + row).c_str(), 20, top, 40, Qt::AlignRight);
        num_[i]->setText(Text(RankLabelText(i)));
        pla_[i] = AddLabel(("pla" + row).c_str(), 60, top, 140, Qt::AlignLeft);
        sco_[i] = AddLabel(("sco" + row).c_str(), 200, top, 90, Qt::AlignRight);
    }

    clearBox_ = new QCheckBox(this);
    clearBox_->setObjectName("ClearBox");
    clearBox_->setGeometry(175, 139, 13, 13);
    delcheck_ = new QLabel(this);
    delcheck_->setObjectName("delcheck");
    delcheck_->setFont(SmallFont());
    delcheck_->move(196, 140);
    // The caption is a label of its own; a click on it ticks the box as a caption's would.
    delcheck_->installEventFilter(this);

    cancelBtn_ = new QPushButton(Glyph("hs-cancel.png"), QString(), this);
    cancelBtn_->setObjectName("CancelBtn");
    cancelBtn_->setGeometry(168, 164, 70, 27);
    cancelBtn_->setFont(SmallFont());
    cancelBtn_->setAutoDefault(false);
    connect(cancelBtn_, &QPushButton::clicked, this, &QDialog::reject);

    okBtn_ = new QPushButton(Glyph("hs-ok.png"), QString(), this);
    okBtn_->setObjectName("OKBtn");
    okBtn_->setGeometry(244, 164, 70, 27);
    okBtn_->setFont(SmallFont());
    okBtn_->setDefault(true);
    connect(okBtn_, &QPushButton::clicked, this, &QDialog::accept);

    // Which table this is: the dialog has no frame to carry it in a caption, so it stands in the
    // free corner left of the check box and the buttons.
    tableName_ = new QLabel(this);
    tableName_->setObjectName("TableName");
    tableName_->setGeometry(12, 138, 150, 52);
    tableName_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tableName_->setTextFormat(Qt::PlainText);

    edit1_ = new QLineEdit(this);
    edit1_->setObjectName("Edit1");
    edit1_->setFrame(false);
    edit1_->setTextMargins(0, 0, 0, 0);
    edit1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    nameValidator_ = new NameValidator(edit1_); // also keeps it to 25 characters
    edit1_->setValidator(nameValidator_);
    // A refused edit is said at the field, in the player's language; the next edit puts it away.
    connect(edit1_, &QLineEdit::inputRejected, this, [this] { ShowRefusal(nameValidator_->Refusal()); });
    connect(edit1_, &QLineEdit::textEdited, this, [] { QToolTip::hideText(); });
    edit1_->setFocusPolicy(Qt::ClickFocus); // not reachable with Tab
    QPalette pink = edit1_->palette();
    pink.setColor(QPalette::Base, QColor(255, 128, 128));
    pink.setColor(QPalette::Text, Qt::black);
    edit1_->setPalette(pink);
    edit1_->hide();

    setTabOrder(clearBox_, cancelBtn_);
    setTabOrder(cancelBtn_, okBtn_);
}

QLabel* THighscoreDlg::AddLabel(const char* name, int left, int top, int width, Qt::Alignment alignment)
{
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setGeometry(left, top, width, 21);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void THighscoreDlg::ShowRefusal(const QString& hint)
{
    QToolTip::showText(edit1_->mapToGlobal(QPoint(0, edit1_->height() + 2)), hint, edit1_);
}

void THighscoreDlg::ShowName(QLabel& label, const QString& name)
{
    // A name wider than its row ends in an ellipsis; the whole name is the label's hint.
    QString shown = label.fontMetrics().elidedText(name, Qt::ElideRight, label.width());
    label.setText(shown);
    label.setToolTip(shown == name ? QString() : name);
}

THighscoreDlg& THighscoreDlg::Of(QWidget* mainWindow)
{
    auto* dialog = mainWindow->findChild<THighscoreDlg*>(QString(), Qt::FindDirectChildrenOnly);
    return dialog != nullptr ? *dialog : *new THighscoreDlg(mainWindow);
}

void THighscoreDlg::Prepare(const HighscoreView& view, std::int32_t language)
{
    HighscoreTexts texts = HighscoreDialogTexts(language);
    setWindowTitle(Text(texts.title));
    delcheck_->setText(Text(texts.clearLabel));
    delcheck_->adjustSize();
    cancelBtn_->setText(Text(texts.cancel));
    okBtn_->setText(Text(texts.ok));

    tableName_->setText(Text(HighscoreTableName(view.key, language)));
    // A screen reader names the controls whose caption stands apart or is missing.
    setAccessibleName(tableName_->text());
    clearBox_->setAccessibleName(Text(texts.clearLabel));
    std::string_view nameField = AccessibleTextsFor(language).nameField;
    edit1_->setAccessibleName(QString::fromUtf8(nameField.data(), qsizetype(nameField.size())));

    clearBox_->setChecked(false);
    for (int i = 0; i < 5; ++i) {
        ShowName(*pla_[i], Text(view.rows[i].name));
        sco_[i]->setText(Text(ScoreLabelText(view.rows[i].score)));
    }
    if (view.namingRow >= 0 && view.namingRow < 5) {
        // A line of the font and the field's inner margin of one pixel above and below it, so that
        // the descenders of g, j, p, q and y are not cut off; it still fits in its row.
        edit1_->setGeometry(60, 20 + 21 * view.namingRow, 140, std::max(15, edit1_->fontMetrics().height() + 2));
        nameValidator_->Begin(Text(*view.proposedName), language);
        edit1_->setText(Text(*view.proposedName));
        // A stored name the table cannot hold (edited by hand) is said at once, not mended unseen.
        if (std::string hint = NameFieldHint(language, "", *view.proposedName); !hint.empty()) {
            QTimer::singleShot(0, edit1_, [this, hint = Text(hint)] { ShowRefusal(hint); });
        }
        edit1_->setEnabled(true);
        edit1_->show();
        edit1_->setFocus();
        edit1_->selectAll();
    } else {
        edit1_->hide();
        clearBox_->setFocus();
    }

    QRect main = mainWindow_->frameGeometry();
    move(main.left() + (main.width() - kWidth) / 2, main.top() + (main.height() - kHeight) / 2);
}

HighscoreAnswer THighscoreDlg::ShowModal(const HighscoreView& view, std::int32_t language)
{
    Prepare(view, language);
    HighscoreAnswer answer;
    answer.ok = exec() == QDialog::Accepted;
    answer.name = edit1_->text().toStdString();
    answer.clearTable = clearBox_->isChecked();
    edit1_->hide();
    return answer;
}

void THighscoreDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn at 1x and shown at the window's zoom, pixel for pixel.
    painter.scale(DialogZoom(*this), DialogZoom(*this));
    if (background_.isNull()) {
        painter.fillRect(0, 0, kWidth, kHeight, QColor(236, 232, 220));
    } else {
        painter.drawImage(QPoint(0, 0), background_, QRect(0, background_.height() - kHeight, kWidth, kHeight));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // Outlines of w x h pixels: a one-pixel pen covers right and bottom at x + w - 1, y + h - 1.
    painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
    painter.drawRect(8, 8, 305 - 1, 121 - 1);
    painter.drawRect(168, 136, 145 - 1, 21 - 1);
}

bool THighscoreDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == delcheck_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        clearBox_->toggle();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

HighscoreAnswer RunHighscoreDialog(QWidget* mainWindow, const HighscoreView& view, std::int32_t language)
{
    return THighscoreDlg::Of(mainWindow).ShowModal(view, language);
}

} // namespace zp
