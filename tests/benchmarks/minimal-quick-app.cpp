// The smallest Qt Quick program of the App's kind, which start_up_benchmark starts beside the App: one
// window of the App's size holding one pane. It traces its first frame as the App does and then quits.

#include "logging/start-up-trace.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <utility>

int main(int argc, char *argv[])
{
    movara::traceStartUp("minimal: main");
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "import QtQuick.Controls\n"
                    "Window { width: 1280; height: 800; visible: true; title: \"Minimal\"\n"
                    "  Pane { anchors.fill: parent } }\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [shown = false]() mutable {
        if (std::exchange(shown, true))
            return;
        movara::traceStartUp("first frame");
        QCoreApplication::quit();
    }, Qt::QueuedConnection);
    return QGuiApplication::exec();
}
