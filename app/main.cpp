// zinkyplok: the program entry. It takes no command-line arguments.
#include <QApplication>

#include "app/MainWindow.h"
#include "settings/IniSettingsStore.h"

int main(int argc, char** argv)
{
    // Whole scale factors only: the pictures are drawn pixel for pixel, and a fractional factor
    // would blur them. A desktop at 1.5 shows the window at 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // KAVUL redraws one cell twenty times a second. Through X shared memory every such frame
    // waits on a round trip to the server before it may paint the cell again; for a window this
    // small a plain image upload is cheaper. A player's own setting of the variable wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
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
