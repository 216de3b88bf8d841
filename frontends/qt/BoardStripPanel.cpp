// The strip's controls take the dialogs' font, grown with the zoom like everything else.
#include "frontends/qt/BoardStripPanel.h"

#include <QMenu>

#include "frontends/qt/dialogs/DialogLook.h"
#include "texts/AccessibleTexts.h"
#include "texts/BoardTexts.h"

namespace zp {
namespace {

// Builds the QString from the view's pointer and length as UTF-8, so the text need not end in a
// null byte.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Scales a place laid out at zoom 1 by the whole zoom: at zoom 2, a place at (10, 4) sized 80 by
// 12 becomes (20, 8) sized 160 by 24.
QRect Zoomed(const StripPlace& place, int zoom)
{
    return {place.left * zoom, place.top * zoom, place.width * zoom, place.height * zoom};
}

} // namespace

BoardStripPanel::BoardStripPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName("BoardStrip");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    line_ = new QLabel(this);
    line_->setObjectName("BoardLine");
    line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A Tab stop, where a screen reader reads the code out (after the flags, which set their own).
    line_->setFocusPolicy(Qt::TabFocus);
    copy_ = new QPushButton(this);
    copy_->setObjectName("CopyCodeBtn");
    boards_ = new QPushButton(this);
    boards_->setObjectName("BoardsBtn");
    for (QPushButton* button : {copy_, boards_}) {
        // Tab reaches them; a click leaves the keyboard with the board.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(false);
    }
    connect(copy_, &QPushButton::clicked, this, &BoardStripPanel::copyClicked);
    connect(boards_, &QPushButton::clicked, this, &BoardStripPanel::boardsClicked);
    // Lays the controls out at zoom 1 until the window sets its own, and gives them their first
    // font.
    SetZoom(1);
}

QFont BoardStripPanel::ZoomedFont() const
{
    QFont font = DialogFont();
    // Only the pixel size grows: at zoom 3 a 12-pixel dialog font becomes 36 pixels.
    font.setPixelSize(font.pixelSize() * zoom_);
    return font;
}

void BoardStripPanel::SetZoom(int zoom)
{
    // Stored before anything else, since ZoomedFont below reads zoom_.
    zoom_ = zoom;
    // The raised border grows with the controls, so the frame keeps its proportions at every zoom.
    setLineWidth(zoom);
    line_->setGeometry(Zoomed(kBoardLinePlace, zoom));
    copy_->setGeometry(Zoomed(kCopyButtonPlace, zoom));
    boards_->setGeometry(Zoomed(kBoardsButtonPlace, zoom));
    for (QWidget* control : std::initializer_list<QWidget*>{line_, copy_, boards_}) {
        control->setFont(ZoomedFont());
    }
}

void BoardStripPanel::ShowLine(const BoardLine& line, std::int32_t language)
{
    const BoardStripTexts& texts = BoardStripTextsFor(language);
    line_->setText(QString::fromStdString(BoardLineText(line, language)));
    line_->setAccessibleName(QString::fromStdString(SpokenBoardLine(line, language)));
    copy_->setText(Text(texts.copy));
    boards_->setText(Text(texts.boards));
    for (const ToolButtonSpeech& speech : StripButtonSpeechFor(language)) {
        // Any speech entry not named CopyCodeBtn is applied to the Boards button.
        QPushButton* button = speech.button == std::string_view("CopyCodeBtn") ? copy_ : boards_;
        button->setAccessibleName(QString::fromStdString(speech.name));
        button->setToolTip(QString::fromStdString(speech.tip));
        button->setAccessibleDescription(QString::fromStdString(speech.tip));
    }
}

std::optional<BoardsMenuId> BoardStripPanel::ChooseFromMenu(const std::vector<BoardsMenuEntry>& entries)
{
    QMenu menu(this);
    menu.setObjectName("BoardsMenu");
    menu.setFont(ZoomedFont());
    std::optional<BoardsMenuId> chosen;
    for (const BoardsMenuEntry& entry : entries) {
        QAction* action = menu.addAction(QString::fromStdString(entry.label));
        action->setObjectName(Text(entry.key));
        action->setEnabled(entry.enabled);
        // chosen is captured by reference: exec below runs the menu's own event loop and returns
        // only once the menu has closed, so any trigger sets it before this function returns.
        connect(action, &QAction::triggered, this, [&chosen, id = entry.id] { chosen = id; });
    }
    // The strip is the window's bottom edge: the menu opens upwards, over the board.
    QPoint corner = boards_->mapToGlobal(QPoint(0, 0));
    // Moved up by the menu's height so the menu's bottom edge meets the button's top edge.
    menu.exec(corner - QPoint(0, menu.sizeHint().height()));
    // Stays empty when the menu is dismissed without a choice or when entries is empty.
    return chosen;
}

} // namespace zp
