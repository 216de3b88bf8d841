// zinkyplok: the program entry. It takes no command-line arguments.
#include <QApplication>

#include "app/MainWindow.h"
#include "settings/IniSettingsStore.h"

int main(int argc, char** argv)
{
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
