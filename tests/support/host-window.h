#pragma once

#include "embedding/qt-message-route.h"
#include "logging/logging.h"
#include "main-app-window.h"
#include "engine-view-controller.h"
#include "host/services/backend/backend-host.h"

#include <QGuiApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickView>

#include <cstdio>
#include <memory>

namespace movara::test_support {

/// The host's own start, as host/main.cpp does it, for programs that watch the App start in a real
/// window: names the application, claims the data folder and opens the main window on the App built
/// beside the program. Exits the process with 1 when any of it fails.
inline std::unique_ptr<MainAppWindow> openHostWindow()
{
    QGuiApplication::setOrganizationName(QStringLiteral("Movara"));
    QGuiApplication::setApplicationName(QStringLiteral("Movara"));
    QGuiApplication::setQuitOnLastWindowClosed(true);
    if (const QString refusal = host::BackendHost::instance().claimDataFolder(); !refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal));
        std::exit(1);
    }
    auto window = std::make_unique<MainAppWindow>();
    const QString error = window->setUp(QDir(QCoreApplication::applicationDirPath()).filePath("libApp.so"));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
    window->window().show();
    return window;
}

/// The object name of what the App's view shows at its root: "macOSSplash", "myApp", or empty.
inline QString shownRoot(MainAppWindow &window)
{
    QQuickItem *root = window.appRoot();
    return root ? root->objectName() : QString();
}

} // namespace movara::test_support
