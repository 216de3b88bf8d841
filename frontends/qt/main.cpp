// zinkyplok: the program entry. It takes no command-line arguments.
#include <QApplication>

#include <malloc.h>

#include "frontends/qt/MainWindow.h"
#include "settings/IniSettingsStore.h"

int main(int argc, char** argv)
{
    // One heap for every thread. The par's searches take megabytes in a burst on their own
    // thread and give them back when done (ParKeeper trims the heap), but glibc never shrinks
    // the top of a thread's own arena on request, so an idle window would carry the last
    // search's memory for good. Set before the first thread starts: threads pick their arena then.
    mallopt(M_ARENA_MAX, 1);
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
