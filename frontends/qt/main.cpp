// zinkyplok: the program entry. It takes no command-line arguments.
#include <QApplication>

#include "frontends/qt/MainWindow.h"
#include "settings/IniSettingsStore.h"

int main(int argc, char** argv)
{
    // Whole scale factors only: the pictures are drawn pixel for pixel, and a fractional factor
    // would blur them. A desktop at 1.5 shows the window at 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    zp::IniSettingsStore settings(zp::IniSettingsStore::DefaultPath());
    std::string programDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    zp::MainWindow window(settings, programDir);
    if (!window.Create()) {
        return 1;
    }
    window.show();
    return app.exec();
}
