#include "app-delegate.h"
#include "embedding/logging.h"
#include "embedding/qt-message-route.h"
#include "main-app-window.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    // From the first message on, Qt's messages (the App's too, as it runs in this process) and the host's
    // loggers print as records of the host's root logger.
    const movara::ConsoleLogging logging("host", stdout);

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Movara"));
    QApplication::setApplicationName(QStringLiteral("Movara"));
    QApplication::setApplicationVersion(QStringLiteral(MOVARA_VERSION));
    QApplication::setQuitOnLastWindowClosed(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

    MainAppWindow window;
    AppDelegate delegate([&window]() { return window.menuBar(); });

    const QString error = window.setUp(QDir(QCoreApplication::applicationDirPath()).filePath("libApp.so"));
    if (!error.isEmpty()) {
        movara::Logger::named("host").severe(error.toStdString());
        return 1;
    }
    window.show();
    delegate.watchActivation();
    return QApplication::exec();
}
