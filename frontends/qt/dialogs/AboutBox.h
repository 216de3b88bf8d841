// TAboutBox: the product, its version and its maker, on the dialogs' paper.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

namespace zp {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* mainWindow);

    // Shows the box modally over the main window in the language.
    void Execute(std::int32_t language);

    QLabel* ProductName() const { return ProductName_; }
    QLabel* Version() const { return Version_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName_ = nullptr;
    QLabel* Version_ = nullptr;
    QLabel* Comments = nullptr;
    QLabel* Maker = nullptr;
    QPushButton* OKButton = nullptr;
};

} // namespace zp
