// The strip under the play area: the board's game, level and code, the Copy button and the Boards
// button that opens the menu. Laid out from shell/BoardStrip.h at the window's zoom.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/BoardStrip.h"
#include "shell/BoardsMenu.h"

namespace zp {

class BoardStripPanel : public QFrame {
    Q_OBJECT
public:
    explicit BoardStripPanel(QWidget* parent);

    void SetZoom(int zoom);
    void ShowLine(const BoardLine& line, std::int32_t language);
    // The menu, opened over the Boards button; the entry chosen.
    std::optional<BoardsMenuId> ChooseFromMenu(const std::vector<BoardsMenuEntry>& entries);

    QLabel* Line() const { return line_; }
    QPushButton* CopyButton() const { return copy_; }
    QPushButton* BoardsButton() const { return boards_; }

signals:
    void copyClicked();
    void boardsClicked();

private:
    QFont ZoomedFont() const;

    QLabel* line_;
    QPushButton* copy_;
    QPushButton* boards_;
    int zoom_ = 1;
};

} // namespace zp
