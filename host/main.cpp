#include "app-delegate.h"
#include "host-language.h"
#include "host-message.h"
#include "host/services/preferences/preferences.service.h"
#include "logging/logging.h"
#include "embedding/qt-message-route.h"
#include "main-app-window.h"
#include "single-instance.h"
#include "toolkit-warm-up.h"
#include "host/services/backend/backend-host.h"
#include "logging/start-up-trace.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char *argv[])
{
    movara::traceStartUp("host main");
    // From the first message on, Qt's messages (the App's too, as it runs in this process) and the host's
    // loggers print as records of the host's root logger.
    const movara::ConsoleLogging logging("host", stdout);

    QGuiApplication application(argc, argv);
    movara::traceStartUp("application object");
    QGuiApplication::setOrganizationName(QStringLiteral("Movara"));
    QGuiApplication::setApplicationName(QStringLiteral("Movara"));
    QGuiApplication::setApplicationVersion(QStringLiteral(MOVARA_VERSION));
    QGuiApplication::setQuitOnLastWindowClosed(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());

    // A start with a link while the program runs (the desktop opening a "movara:" link) hands the link to it.
    const QString instanceName = SingleInstance::serverName(movara::host::BackendHost::instance().dataDir());
    if (const QStringList links = SingleInstance::appLinks(QCoreApplication::arguments());
        !links.isEmpty() && SingleInstance::handOff(instanceName, links))
        return 0;

    // One program per data folder: a second would write beside the first, unseen by its listeners.
    if (const QString refusal = movara::host::BackendHost::instance().claimDataFolder(); !refusal.isEmpty()) {
        movara::Logger::named("host").severe(refusal.toStdString());
        HostMessage::showAlone(QGuiApplication::applicationName(), refusal);
        return 1;
    }

    movara::traceStartUp("data folder claimed");
    // The window's first views import the controls' style once the App library has loaded: meanwhile a worker
    // loads what that import waits for, while this thread makes the window and loads the library.
    movara::host::warmUpToolkitInBackground();
    // The menus are titled in the language the user chose in the App, and follow a later choice.
    HostLanguage language;
    language.follow(movara::host::PreferencesService::defaultFilePath());
    MainAppWindow window;
    AppDelegate delegate([&window]() { return &window.menuBar(); });

    const QString error = window.setUp(QDir(QCoreApplication::applicationDirPath()).filePath("libApp.so"));
    if (!error.isEmpty()) {
        movara::Logger::named("host").severe(error.toStdString());
        return 1;
    }
    SingleInstance instance;
    QObject::connect(&instance, &SingleInstance::linkReceived, &window, [&window](const QString &link) {
        window.openLink(link);
        window.window().raise();
        window.window().requestActivate();
    });
    if (!instance.listen(instanceName))
        movara::Logger::named("host").warning("Links opened by a later start cannot reach this one");
    window.window().show();
    movara::traceStartUp("window shown");
    delegate.watchActivation();
    return QGuiApplication::exec();
}
