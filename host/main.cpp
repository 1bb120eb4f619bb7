#include "app-delegate.h"
#include "main-app-window.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Movara"));
    QApplication::setApplicationName(QStringLiteral("Movara"));
    QApplication::setApplicationVersion(QStringLiteral(MOVARA_VERSION));
    QApplication::setQuitOnLastWindowClosed(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

    MainAppWindow window;
    AppDelegate delegate([&window]() { return window.menuBar(); });

    const QString error = window.setUp(QDir(QCoreApplication::applicationDirPath()).filePath("libApp.so"));
    if (!error.isEmpty()) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    window.show();
    delegate.watchActivation();
    return QApplication::exec();
}
