// zinkyplok: the program entry. It takes no command-line arguments.
#include <QApplication>

#include "frontends/qt/MainWindow.h"
#include "settings/IniSettingsStore.h"

int main(int argc, char** argv)
{
    // The desktop's own scale as it is, fractional too: the pictures are brought to the screen's
    // pixels crisply at any factor (CrispScaler).
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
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
